// A cell of a farm's grid: column X, row Y. Also the stored form of a territory's position.
#pragma once

namespace Orvelle::Model::Data
{

struct TerritoryPosition
{
    int X = 0;
    int Y = 0;

    friend bool operator==(const TerritoryPosition&, const TerritoryPosition&) = default;
};

} // namespace Orvelle::Model::Data
