// Recording and rendering the server's metrics.
#include "server/Metrics.h"

#include <cstdio>

namespace Orvelle::Server
{

namespace
{

constexpr const char* kNames[] = {
    "checkUser",        "loadDataKelso", "autoSaveKelso", "takenNewbieReward", "getDonate", "newDay",
    "callbackPayKelso", "healthz",       "readyz",        "metrics",           "other"};

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

} // namespace

Metrics::Endpoint Metrics::EndpointOf(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
    {
        path.remove_prefix(1);
    }
    for (int i = 0; i < static_cast<int>(Endpoint::Other); ++i)
    {
        if (path == kNames[i])
        {
            return static_cast<Endpoint>(i);
        }
    }
    return Endpoint::Other;
}

const char* Metrics::Name(Endpoint endpoint)
{
    return kNames[static_cast<int>(endpoint)];
}

void Metrics::Observe(Endpoint endpoint, int status, double seconds)
{
    std::lock_guard lock(_mutex);
    ++_requests[{endpoint, status}];
    auto& histogram = _latency[static_cast<std::size_t>(endpoint)];
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
    {
        if (seconds <= kBuckets[i])
        {
            ++histogram.buckets[i];
        }
    }
    ++histogram.count;
    histogram.sum += seconds;
}

void Metrics::Refused(Endpoint endpoint, std::string_view reason)
{
    std::lock_guard lock(_mutex);
    ++_refused[{endpoint, std::string(reason)}];
    if (endpoint == Endpoint::AutoSave)
    {
        ++_savesRefused[std::string(reason)];
    }
}

void Metrics::Purchase(std::string_view outcome)
{
    std::lock_guard lock(_mutex);
    ++_purchases[std::string(outcome)];
}

void Metrics::RateLimited(std::string_view scope)
{
    std::lock_guard lock(_mutex);
    ++_rateLimited[std::string(scope)];
}

void Metrics::ConnectionRefused(std::string_view why)
{
    std::lock_guard lock(_mutex);
    ++_connectionsRefused[std::string(why)];
}

void Metrics::DiamondsFlagged()
{
    std::lock_guard lock(_mutex);
    ++_diamondsFlagged;
}

void Metrics::SetBuild(std::string version, int schema)
{
    std::lock_guard lock(_mutex);
    _version = std::move(version);
    _schema = schema;
}

std::string Metrics::Render() const
{
    std::lock_guard lock(_mutex);
    std::string out;
    out += "# HELP orvelle_build_info The server's version and the database schema it runs.\n";
    out += "# TYPE orvelle_build_info gauge\n";
    out += "orvelle_build_info{version=\"" + _version + "\",schema=\"" + std::to_string(_schema) + "\"} 1\n";
    out += "# HELP orvelle_schema_version The database schema version.\n";
    out += "# TYPE orvelle_schema_version gauge\n";
    out += "orvelle_schema_version " + std::to_string(_schema) + "\n";
    out += "# HELP orvelle_requests_total HTTP requests answered, by endpoint and status.\n";
    out += "# TYPE orvelle_requests_total counter\n";
    for (const auto& [key, value] : _requests)
    {
        out += "orvelle_requests_total{endpoint=\"" + std::string(Name(key.first)) + "\",code=\"" +
               std::to_string(key.second) + "\"} " + std::to_string(value) + "\n";
    }
    out += "# HELP orvelle_request_duration_seconds Time from request to answer, by endpoint.\n";
    out += "# TYPE orvelle_request_duration_seconds histogram\n";
    for (std::size_t e = 0; e < _latency.size(); ++e)
    {
        const auto& histogram = _latency[e];
        if (histogram.count == 0)
        {
            continue;
        }
        const std::string label = std::string("endpoint=\"") + kNames[e] + "\"";
        for (std::size_t i = 0; i < kBuckets.size(); ++i)
        {
            out += "orvelle_request_duration_seconds_bucket{" + label + ",le=\"" + Number(kBuckets[i]) +
                   "\"} " + std::to_string(histogram.buckets[i]) + "\n";
        }
        out += "orvelle_request_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " +
               std::to_string(histogram.count) + "\n";
        out += "orvelle_request_duration_seconds_sum{" + label + "} " + Number(histogram.sum) + "\n";
        out +=
            "orvelle_request_duration_seconds_count{" + label + "} " + std::to_string(histogram.count) + "\n";
    }
    out += "# HELP orvelle_refused_total Requests answered with error true, by endpoint and reason.\n";
    out += "# TYPE orvelle_refused_total counter\n";
    for (const auto& [key, value] : _refused)
    {
        out += "orvelle_refused_total{endpoint=\"" + std::string(Name(key.first)) + "\",reason=\"" +
               key.second + "\"} " + std::to_string(value) + "\n";
    }
    out += "# HELP orvelle_saves_refused_total Saves refused, by reason.\n";
    out += "# TYPE orvelle_saves_refused_total counter\n";
    for (const auto& [key, value] : _savesRefused)
    {
        out += "orvelle_saves_refused_total{reason=\"" + key + "\"} " + std::to_string(value) + "\n";
    }
    out += "# HELP orvelle_purchases_total Purchase callbacks, by outcome.\n";
    out += "# TYPE orvelle_purchases_total counter\n";
    for (const auto& [key, value] : _purchases)
    {
        out += "orvelle_purchases_total{outcome=\"" + key + "\"} " + std::to_string(value) + "\n";
    }
    out += "# HELP orvelle_rate_limited_total Requests turned away with 429, by limit.\n";
    out += "# TYPE orvelle_rate_limited_total counter\n";
    for (const auto& [key, value] : _rateLimited)
    {
        out += "orvelle_rate_limited_total{scope=\"" + key + "\"} " + std::to_string(value) + "\n";
    }
    out += "# HELP orvelle_connections_refused_total Connections closed unserved, by cause.\n";
    out += "# TYPE orvelle_connections_refused_total counter\n";
    for (const auto& [key, value] : _connectionsRefused)
    {
        out += "orvelle_connections_refused_total{cause=\"" + key + "\"} " + std::to_string(value) + "\n";
    }
    out +=
        "# HELP orvelle_diamonds_flagged_total Saves whose diamonds grew faster than the game awards them.\n";
    out += "# TYPE orvelle_diamonds_flagged_total counter\n";
    out += "orvelle_diamonds_flagged_total " + std::to_string(_diamondsFlagged) + "\n";
    return out;
}

std::uint64_t Metrics::Count(std::string_view family, std::string_view label) const
{
    std::lock_guard lock(_mutex);
    std::uint64_t total = 0;
    if (family == "requests")
    {
        for (const auto& [key, value] : _requests)
        {
            total += Name(key.first) == label ? value : 0;
        }
    }
    else if (family == "refused")
    {
        for (const auto& [key, value] : _refused)
        {
            total += key.second == label ? value : 0;
        }
    }
    else if (family == "saves_refused")
    {
        auto it = _savesRefused.find(std::string(label));
        total = it == _savesRefused.end() ? 0 : it->second;
    }
    else if (family == "purchases")
    {
        auto it = _purchases.find(std::string(label));
        total = it == _purchases.end() ? 0 : it->second;
    }
    else if (family == "connections_refused")
    {
        auto it = _connectionsRefused.find(std::string(label));
        total = it == _connectionsRefused.end() ? 0 : it->second;
    }
    else if (family == "diamonds_flagged")
    {
        total = _diamondsFlagged;
    }
    else if (family == "rate_limited")
    {
        auto it = _rateLimited.find(std::string(label));
        total = it == _rateLimited.end() ? 0 : it->second;
    }
    return total;
}

} // namespace Orvelle::Server
