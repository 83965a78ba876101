// Finding the secrets in database URLs and connection strings.
#include "server/LogRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Orvelle::Server
{

namespace
{

constexpr std::string_view kMask = "***";
constexpr std::array<std::string_view, 2> kSecretKeys = {"password", "sslpassword"};

bool IsSecretKey(std::string_view key)
{
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), lower) != kSecretKeys.end();
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// scheme://user:password@host:port/db?key=value&key=value
std::string RedactUrl(std::string url, std::size_t scheme)
{
    // The password runs from the first ':' of the authority to the last '@' (a careless one may hold '@').
    const auto at = url.rfind('@');
    if (at != std::string::npos && at > scheme)
    {
        const auto colon = url.find(':', scheme + 3);
        if (colon != std::string::npos && colon < at)
        {
            url.replace(colon + 1, at - colon - 1, kMask);
        }
    }
    const auto query = url.find('?', scheme + 3);
    if (query == std::string::npos)
    {
        return url;
    }
    for (std::size_t begin = query + 1; begin <= url.size();)
    {
        auto end = url.find_first_of("&#", begin);
        if (end == std::string::npos)
        {
            end = url.size();
        }
        const auto equals = url.find('=', begin);
        const bool secret = equals != std::string::npos && equals < end &&
                            IsSecretKey(std::string_view(url).substr(begin, equals - begin));
        if (secret)
        {
            url.replace(equals + 1, end - equals - 1, kMask);
            end = equals + 1 + kMask.size();
        }
        if (end >= url.size() || url[end] == '#')
        {
            break;
        }
        begin = end + 1;
    }
    return url;
}

// key=value key = 'quoted \' value' ...
std::string RedactConnectionString(std::string text)
{
    std::size_t i = 0;
    const auto skipSpace = [&]
    {
        while (i < text.size() && IsSpace(text[i]))
        {
            ++i;
        }
    };
    while (true)
    {
        skipSpace();
        if (i >= text.size())
        {
            return text;
        }
        const std::size_t keyBegin = i;
        while (i < text.size() && text[i] != '=' && !IsSpace(text[i]))
        {
            ++i;
        }
        const std::string key = text.substr(keyBegin, i - keyBegin);
        skipSpace();
        if (i >= text.size() || text[i] != '=')
        {
            // Not a connection string after all: hide everything after the first word that names a password.
            std::string lower = text;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const auto secret = lower.find("password", keyBegin);
            if (secret != std::string::npos)
            {
                text.replace(secret + 8, std::string::npos, "=" + std::string(kMask));
            }
            return text;
        }
        ++i;
        skipSpace();
        const std::size_t valueBegin = i;
        if (i < text.size() && text[i] == '\'')
        {
            for (++i; i < text.size() && text[i] != '\''; ++i)
            {
                if (text[i] == '\\')
                {
                    ++i;
                }
            }
            i = std::min(text.size(), i + 1); // past the closing quote (an unclosed one runs to the end)
        }
        else
        {
            for (; i < text.size() && !IsSpace(text[i]); ++i)
            {
                if (text[i] == '\\')
                {
                    ++i;
                }
            }
            i = std::min(text.size(), i);
        }
        if (IsSecretKey(key))
        {
            text.replace(valueBegin, i - valueBegin, kMask);
            i = valueBegin + kMask.size();
        }
    }
}

} // namespace

std::string LogRedaction::DatabaseUrl(std::string_view url)
{
    if (url.starts_with("sqlite:"))
    {
        return std::string(url);
    }
    const auto scheme = url.find("://");
    if (scheme != std::string_view::npos)
    {
        return RedactUrl(std::string(url), scheme);
    }
    return RedactConnectionString(std::string(url));
}

} // namespace Orvelle::Server
