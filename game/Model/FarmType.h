// The three farms of the game. The number is the stored and transmitted value.
#pragma once

#include <string_view>

namespace Orvelle::Model
{

enum class FarmType : int
{
    Sheep = 0,
    Chicken = 1,
    Cow = 2,
};

// The farm's name as the stored-settings keys spell it ("Sheep", "Chicken", "Cow"); "" for other values.
constexpr std::string_view FarmTypeName(FarmType type)
{
    switch (type)
    {
    case FarmType::Sheep:
        return "Sheep";
    case FarmType::Chicken:
        return "Chicken";
    case FarmType::Cow:
        return "Cow";
    }
    return "";
}

} // namespace Orvelle::Model
