// A saved piece of produce lying on a territory (a value record). Its timer and collected flag are not
// kept, and a loaded piece draws a new id.
#pragma once

#include <string>

namespace Orvelle::Model::Data
{
class ResourceData;
}

namespace Orvelle::Components::Session
{

struct SaveResourceData
{
    std::string Id;
    float X = 0.0f;
    float Y = 0.0f;
    int Type = 0;

    SaveResourceData() = default;
    explicit SaveResourceData(const Model::Data::ResourceData& data);

    friend bool operator==(const SaveResourceData&, const SaveResourceData&) = default;
};

} // namespace Orvelle::Components::Session
