// Which additional tutorials the player has gone through or skipped. A flag never returns to false.
#pragma once

namespace Orvelle::Model::Models
{

struct AdditionalTutorial
{
    bool Balance = false;
    bool Cave = false;
    bool Boost = false;
    bool Collector = false;

    friend bool operator==(const AdditionalTutorial&, const AdditionalTutorial&) = default;
};

} // namespace Orvelle::Model::Models
