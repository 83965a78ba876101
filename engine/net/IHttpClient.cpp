#include "engine/net/IHttpClient.h"

#include <algorithm>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
std::vector<IHttpClient*>& LiveClients()
{
    static std::vector<IHttpClient*> clients;
    return clients;
}
} // namespace

IHttpClient::IHttpClient()
{
    LiveClients().push_back(this);
}

IHttpClient::~IHttpClient()
{
    auto& live = LiveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

IHttpClient* IHttpClient::Current()
{
    auto& live = LiveClients();
    return live.empty() ? nullptr : live.back();
}

} // namespace Orvelle::Engine
