// Counters and latency histograms of the server, rendered as Prometheus text on /metrics:
// requests by endpoint and status, latency by endpoint, refused answers by endpoint and reason, refused
// saves by reason, purchases by outcome and rate-limited requests by scope.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace Orvelle::Server
{

class Metrics
{
public:
    enum class Endpoint
    {
        CheckUser,
        LoadData,
        AutoSave,
        TakenNewbieReward,
        GetDonate,
        NewDay,
        CallbackPay,
        Healthz,
        Readyz,
        Metrics,
        Other,
        Count
    };
    static constexpr std::array<double, 12> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.02,
                                                     0.05,   0.1,   0.25,   0.5,   1.0,  2.5};

    static Endpoint EndpointOf(std::string_view path);
    static const char* Name(Endpoint endpoint);

    void Observe(Endpoint endpoint, int status, double seconds);
    void Refused(Endpoint endpoint, std::string_view reason);
    void Purchase(std::string_view outcome);
    void RateLimited(std::string_view scope);
    // Connections closed unserved: "address" (too many from one address), "total" (the server is full),
    // "deadline" (a request that did not arrive whole in time).
    void ConnectionRefused(std::string_view why);
    // A save whose diamonds grew faster than the game can award them.
    void DiamondsFlagged();
    // Shown as orvelle_build_info{version,schema}.
    void SetBuild(std::string version, int schema);

    std::string Render() const;
    // One counter's value, for tests: "requests", "refused", "saves_refused", "purchases", "rate_limited",
    // "connections_refused", "diamonds_flagged".
    std::uint64_t Count(std::string_view family, std::string_view label) const;

private:
    struct Histogram
    {
        std::array<std::uint64_t, kBuckets.size()> buckets{};
        std::uint64_t count = 0;
        double sum = 0;
    };

    mutable std::mutex _mutex;
    std::array<Histogram, static_cast<std::size_t>(Endpoint::Count)> _latency{};
    std::map<std::pair<Endpoint, int>, std::uint64_t> _requests;
    std::map<std::pair<Endpoint, std::string>, std::uint64_t> _refused;
    std::map<std::string, std::uint64_t> _savesRefused;
    std::map<std::string, std::uint64_t> _purchases;
    std::map<std::string, std::uint64_t> _rateLimited;
    std::map<std::string, std::uint64_t> _connectionsRefused;
    std::uint64_t _diamondsFlagged = 0;
    std::string _version;
    int _schema = 0;
};

} // namespace Orvelle::Server
