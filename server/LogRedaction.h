// Settings as they may appear in a log line: the passwords inside a database URL or connection string are
// replaced by "***".
#pragma once

#include <string>
#include <string_view>

namespace Orvelle::Server
{

class LogRedaction
{
public:
    // Cuts the password out of `postgresql://user:password@host/db`, out of `password=` / `sslpassword=`
    // query parameters and out of `key=value` connection strings (`host=db password='x y'`). Over-redacts
    // rather than leak when the text is malformed. A `sqlite:` URL is returned unchanged.
    static std::string DatabaseUrl(std::string_view url);
};

} // namespace Orvelle::Server
