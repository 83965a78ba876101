// The server's rules for each operation of the game protocol: a request body in, an answer (status and JSON
// body) out. Identity, counters, days, purchases and donations are decided here and stored through the
// GameStore; every time-dependent rule reads the one ServerClock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/JsonCodec.h"
#include "server/DayRule.h"
#include "server/GameStore.h"
#include "server/Metrics.h"
#include "server/PackageCatalog.h"
#include "server/RateLimiter.h"
#include "server/SaveRules.h"
#include "server/ServerClock.h"

namespace Orvelle::Server
{

class GameService
{
public:
    struct Options
    {
        DayRule dayRule;
        Orvelle::Components::Session::Network::Structures::JsonCodec::Limits limits;
        std::string storeKey;
        SaveRules saveRules;
        int history = 20; // saves kept per player besides one a day for a week
    };

    struct Reply
    {
        int status = 200;
        std::string body;
        std::string reason;   // why the request was refused or rejected; empty when it was answered normally
        std::string detail;   // what was wrong with the input, for the log (never a hash or key)
        int retryAfter = 0;   // seconds, with status 429
        nlohmann::json flags; // more members for the log line of detail (never a hash or key)
    };

    // playerLimiter may be null (no per-player limit); metrics may be null.
    GameService(GameStore& store, ServerClock& clock, const PackageCatalog& packs, Options options,
                RateLimiter* playerLimiter, Metrics* metrics);

    Reply Handle(Metrics::Endpoint endpoint, std::string_view body);

    Reply CheckUser(std::string_view body);
    Reply LoadData(std::string_view body);
    Reply AutoSave(std::string_view body);
    Reply TakenNewbieReward(std::string_view body);
    Reply GetDonate(std::string_view body);
    Reply NewDay(std::string_view body);
    Reply CallbackPay(std::string_view body);

    // Newcomer rewards after which the player is no longer marked Newbie.
    static constexpr int kNewbieDays = 7;

private:
    static Reply Refused(std::string reason, std::string detail = {});
    static Reply Invalid(std::string detail);
    // True (with reply set to a 429) when the player is over the per-player limit. Each player has one
    // bucket, keyed by id; callers pass only ids and hashes of the server's own shape.
    bool Limited(const std::string& playerId, Reply& reply);
    bool LimitedByHash(const std::string& hash, Reply& reply);
    static std::string ReasonOf(GameStore::Check check);
    // The request read from body, or nothing with reply set to the 400 that names what was wrong.
    template <typename Request> std::optional<Request> Read(std::string_view body, Reply& reply) const;
    // True when the request's player may go on: its id and hash are of the server's own shape and it is
    // within the per-player limit. Otherwise false, with reply set to the refusal ("unknown_player", with
    // detail for the log) or the 429.
    bool Admitted(const std::string& playerId, const std::string& hash, Reply& reply,
                  std::string detail = {});

    GameStore& _store;
    ServerClock& _clock;
    const PackageCatalog& _packs;
    Options _options;
    RateLimiter* _playerLimiter;
    Metrics* _metrics;
};

} // namespace Orvelle::Server
