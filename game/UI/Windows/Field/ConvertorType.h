// Which currency a purchase ran short of.
#pragma once

namespace Orvelle::UI::Windows
{

enum class ConvertorType
{
    Money = 0,
    Diamond = 1,
};

} // namespace Orvelle::UI::Windows
