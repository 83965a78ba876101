// Capital letters for UTF-8 interface texts: ASCII, Latin-1 letters and Cyrillic (Russian) letters. Other
// characters pass unchanged, and so do bytes that are not valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace Orvelle::Utils
{

class TextCase
{
public:
    static std::string ToUpper(std::string_view text);
};

} // namespace Orvelle::Utils
