// Test helper: bytes written out by hand as hex pairs with 'quoted ASCII' runs; spaces are ignored.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Orvelle::Tests
{

inline std::string HandBytes(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|')
        {
            ++i;
        }
        else if (c == '\'')
        {
            const auto end = text.find('\'', i + 1);
            bytes.append(text.substr(i + 1, end - i - 1));
            i = end + 1;
        }
        else
        {
            bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
    }
    return bytes;
}

} // namespace Orvelle::Tests
