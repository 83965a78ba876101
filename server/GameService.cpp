// The rules of each game operation.
#include "server/GameService.h"

#include <algorithm>
#include <limits>

#include "protocol/BasicRequest.h"
#include "protocol/BasicResponse.h"
#include "protocol/CallbackPayRequest.h"
#include "protocol/CheckUserRequest.h"
#include "protocol/CheckUserResponse.h"
#include "protocol/GetDonateResponse.h"
#include "protocol/LoadDataRequest.h"
#include "protocol/LoadDataResponse.h"
#include "protocol/SaveDataResponse.h"
#include "protocol/TakenNewbieRewardRequest.h"
#include "server/Receipt.h"
#include "server/SessionFields.h"

namespace Orvelle::Server
{

namespace Wire = Orvelle::Components::Session::Network::Structures;
using Wire::JsonCodec;

namespace
{

// Carries out the game's operations on a request body. Handle picks the method for the endpoint;
// it decodes the body, checks the form of the player's tokens, asks the rate limiter, and then
// leaves the counter check and the change itself to the store. Every result is a Reply: the body
// is for the game, while reason and detail say more than a refusal's body does. Helpers that take
// a Reply fill it when they turn a request away, so the caller just returns it.
const std::string kRefusedBody = R"({"error":true})";

// A clock that was set back cannot give a negative time: -5 becomes 0, and 3000000000 becomes
// 2147483647.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

// Nothing passed by reference or pointer is owned here, so it must outlive the service. The
// limiter and the metrics may be null, and each use tests for that.
GameService::GameService(GameStore& store, ServerClock& clock, const PackageCatalog& packs, Options options,
                         RateLimiter* playerLimiter, Metrics* metrics)
    : _store(store), _clock(clock), _packs(packs), _options(std::move(options)),
      _playerLimiter(playerLimiter), _metrics(metrics)
{
}

// The game gets the same body whatever the reason. The status keeps Reply's default; callers that
// need another set it afterwards.
GameService::Reply GameService::Refused(std::string reason, std::string detail)
{
    Reply reply;
    reply.body = kRefusedBody;
    reply.reason = std::move(reason);
    reply.detail = std::move(detail);
    return reply;
}

GameService::Reply GameService::Invalid(std::string detail)
{
    Reply reply;
    reply.status = 400;
    JsonCodec::Json body = JsonCodec::Json::object();
    body["error"] = true;
    // Copied here, since detail is moved into the reply further down.
    body["message"] = detail;
    reply.body = JsonCodec::Dump(body);
    reply.reason = "invalid";
    reply.detail = std::move(detail);
    return reply;
}

// True means turned away, with reply filled in; false leaves reply untouched. Without a limiter
// every player passes.
bool GameService::Limited(const std::string& playerId, Reply& reply)
{
    int retryAfter = 0;
    if (!_playerLimiter || _playerLimiter->Allow(playerId, &retryAfter))
    {
        return false;
    }
    reply = Reply{};
    reply.status = 429;
    reply.body = kRefusedBody;
    reply.reason = "rate_limited";
    reply.retryAfter = retryAfter;
    if (_metrics)
    {
        _metrics->RateLimited("player");
    }
    return true;
}

bool GameService::LimitedByHash(const std::string& hash, Reply& reply)
{
    // Tested before the lookup, so a limiter that is switched off costs no database query.
    if (!_playerLimiter || !_playerLimiter->Enabled())
    {
        return false;
    }
    // The player's one bucket is the id's: look it up, so a hash costs no bucket of its own.
    const auto id = _store.PlayerIdOf(hash);
    // A hash without a player is not limited here; the caller's own store call then finds no
    // player and refuses it.
    return id && Limited(*id, reply);
}

template <typename Request>
std::optional<Request> GameService::Read(std::string_view body, Reply& reply) const
{
    std::string error;
    auto request = JsonCodec::Decode<Request>(body, &error, _options.limits);
    if (!request)
    {
        // The caller can return reply as it is: it already holds the 400 and the decoder's
        // message.
        reply = Invalid(std::move(error));
    }
    return request;
}

bool GameService::Admitted(const std::string& playerId, const std::string& hash, Reply& reply,
                           std::string detail)
{
    // Both tokens are checked for form before the limiter sees the id, so a malformed id never
    // reaches it. Whether id and hash belong together is for the store to find out.
    if (!GameStore::IsPlayerToken(playerId) || !GameStore::IsPlayerToken(hash))
    {
        reply = Refused("unknown_player", std::move(detail));
        return false;
    }
    return !Limited(playerId, reply);
}

std::string GameService::ReasonOf(GameStore::Check check)
{
    switch (check)
    {
    case GameStore::Check::Ok:
        return {};
    case GameStore::Check::UnknownPlayer:
        return "unknown_player";
    case GameStore::Check::StaleCounter:
        return "stale_counter";
    case GameStore::Check::WrongCounter:
        return "wrong_counter";
    case GameStore::Check::Invalid:
        return "invalid_save";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new Check has no reason here.
    return "refused";
}

GameService::Reply GameService::Handle(Metrics::Endpoint endpoint, std::string_view body)
{
    switch (endpoint)
    {
    case Metrics::Endpoint::CheckUser:
        return CheckUser(body);
    case Metrics::Endpoint::LoadData:
        return LoadData(body);
    case Metrics::Endpoint::AutoSave:
        return AutoSave(body);
    case Metrics::Endpoint::TakenNewbieReward:
        return TakenNewbieReward(body);
    case Metrics::Endpoint::GetDonate:
        return GetDonate(body);
    case Metrics::Endpoint::NewDay:
        return NewDay(body);
    case Metrics::Endpoint::CallbackPay:
        return CallbackPay(body);
    // An endpoint that is no game operation ends in the 404 below.
    default:
        break;
    }
    Reply reply;
    reply.status = 404;
    reply.body = kRefusedBody;
    reply.reason = "not_found";
    return reply;
}

GameService::Reply GameService::CheckUser(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::CheckUserRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    Wire::CheckUserResponse response;
    // An unknown play id (a lost database, a forged id) gets a new player rather than someone else's.
    if (GameStore::IsPlayerToken(request->data) && _store.PlayerExists(request->data))
    {
        response.hash = request->data;
        response.status = "ok";
    }
    else
    {
        // The hash given out here is the value a later CheckUser recognises when it comes back as
        // data.
        response.hash = _store.CreatePlayer(_clock.Now(), _options.dayRule).hash;
        response.status = "new";
    }
    reply.body = JsonCodec::Encode(response);
    return reply;
}

GameService::Reply GameService::LoadData(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::LoadDataRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    // A malformed hash skips the limiter and the store alike and ends as an unknown player below.
    if (GameStore::IsPlayerToken(request->hash) && LimitedByHash(request->hash, reply))
    {
        return reply;
    }
    // Comes after the limiter, so a request that is turned away does not begin a play session.
    auto play = GameStore::IsPlayerToken(request->hash) ? _store.BeginPlay(request->hash) : std::nullopt;
    if (!play)
    {
        // The answer has no error member the game could read: an HTTP error makes its start-up fail openly.
        reply.status = 404;
        reply.body = kRefusedBody;
        reply.reason = "unknown_player";
        return reply;
    }
    // Read once, so both durations below are measured from the same moment.
    const std::int64_t now = _clock.Now();
    Wire::LoadDataResponse response;
    // Saved at 1000 and loaded at 4600 gives 3600 seconds; a player who has never saved gets 0.
    response.OfflineTime = play->savedAt ? ClampToInt(now - *play->savedAt) : 0;
    // A boundary that has already passed gives 0, not a negative time.
    response.TimeToNewDay = ClampToInt(play->nextDayAt - now);
    response.Daily = static_cast<int>(std::clamp<std::int64_t>(play->daily, 1, 7));

    JsonCodec::Json session = JsonCodec::Json::object();
    if (play->session)
    {
        // A copy, so only the size limit is lifted and the depth limit still holds. A stored
        // session thus stays readable after maxBytes is lowered.
        JsonCodec::Limits stored = _options.limits;
        stored.maxBytes = std::numeric_limits<std::size_t>::max(); // it passed the limits when it was saved
        std::string why;
        auto parsed = JsonCodec::Parse(*play->session, &why, stored);
        if (parsed && parsed->is_object())
        {
            session = std::move(*parsed);
        }
        else
        {
            // The load still succeeds: session stays the empty object made above, and only detail
            // tells of the failure.
            reply.detail = "the stored session of a player could not be read: " + why;
        }
    }
    // A missing User is created as null here, so the test below covers both a missing and a
    // wrongly typed one. Add no member to session while this reference is in use: an ordered JSON
    // object keeps its members in a vector, which may move them.
    auto& user = session["User"];
    if (!user.is_object())
    {
        user = JsonCodec::Json::object();
    }
    if (!play->session)
    {
        user["Id"] = play->id;
    }
    // The stored text has no hash (older ones may still hold it): the caller's own is the player's.
    user["Hash"] = request->hash;
    // The store's counter replaces whatever the saved text holds, since the store judges the
    // counters of later calls.
    user["Counter"] = play->counter;
    // True while fewer than kNewbieDays rewards were taken; it turns false on reaching that
    // number.
    user["Newbie"] = play->newbieRewards < kNewbieDays;
    response.Session = std::move(session);
    reply.body = JsonCodec::Encode(response);
    return reply;
}

GameService::Reply GameService::AutoSave(std::string_view body)
{
    std::string error;
    // Tested before any parsing; a body of exactly maxBytes still passes.
    if (body.size() > _options.limits.maxBytes)
    {
        return Invalid("JSON text larger than " + std::to_string(_options.limits.maxBytes) + " bytes");
    }
    auto fields = SessionFields::Read(body, _options.limits.maxDepth, &error);
    if (!fields)
    {
        return Invalid(error);
    }
    // Kept apart from the token check below so that a session without a user gets its own detail.
    if (fields->id.empty() || fields->hash.empty())
    {
        return Refused("unknown_player", "the session names no user");
    }
    Reply reply;
    if (!Admitted(fields->id, fields->hash, reply, "the session's user is not one this server made"))
    {
        return reply;
    }
    // The one copy of the body: the text as sent, less the user's hash.
    auto stored = SessionFields::WithoutHash(body, &error);
    if (!stored)
    {
        return Invalid(error);
    }
    const std::int64_t now = _clock.Now();
    const SaveSummary& summary = fields->summary;
    GameStore::SaveOptions options;
    options.history = _options.history;
    // Only a whole number not marked huge is compared. Otherwise options.diamonds stays empty and
    // the growth check below is skipped, leaving the save to the rules alone.
    if (summary.diamonds.present && summary.diamonds.integer && !summary.diamonds.huge)
    {
        options.diamonds = summary.diamonds.value;
    }
    // Declared outside the check because the reply reports both numbers after Save has returned.
    std::int64_t gained = 0;
    std::int64_t allowed = 0;
    // Called by the store during Save with what it knows of the player; a text returned here is
    // the reason to refuse the save. It captures local variables by reference, so it must not be
    // kept beyond this call. It assigns and never adds, so running it again in a retried
    // transaction does no harm.
    options.check = [&](const GameStore::SaveContext& context, bool& flagged)
    {
        std::string why = _options.saveRules.Check(summary, context.dayNumber);
        if (why.empty() && options.diamonds)
        {
            // Diamonds come from the game's awards at a bounded pace and from what the server credited.
            const std::int64_t since = context.savedAt ? now - *context.savedAt : 0;
            // Last save 100, now 160: gained is 60. With 20 credited and an allowance of 30,
            // allowed is 50, so the save is flagged. A first save counts from 0 with no time
            // elapsed.
            gained = *options.diamonds - context.lastDiamonds.value_or(0);
            allowed = context.credited + _options.saveRules.DiamondAllowance(since);
            flagged = gained > allowed;
        }
        return why;
    };
    const auto result =
        _store.Save(fields->id, fields->hash, fields->counter, std::move(*stored), now, options);
    if (result.check == GameStore::Check::Invalid)
    {
        // Refused supplies reason and detail; its status and body are then replaced, because here
        // the game is told what was wrong with the save.
        reply = Refused(ReasonOf(result.check), result.invalid);
        reply.status = 422;
        JsonCodec::Json answer = JsonCodec::Json::object();
        answer["error"] = true;
        answer["message"] = result.invalid;
        reply.body = JsonCodec::Dump(answer);
        return reply;
    }
    if (result.check != GameStore::Check::Ok)
    {
        return Refused(ReasonOf(result.check));
    }
    // A flag does not refuse anything: the save has been accepted, and the answer below is the
    // normal one.
    if (result.diamondsFlagged)
    {
        if (_metrics)
        {
            _metrics->DiamondsFlagged();
        }
        // The player's id, never the hash: enough for an operator to look at the history.
        reply.detail = "diamonds grew faster than the game awards them";
        reply.flags = {{"player", fields->id}, {"gained", gained}, {"allowed", allowed}};
    }
    Wire::SaveDataResponse response;
    // error keeps its default of false. A waiting purchase is only announced here; GetDonate is
    // what takes it.
    response.donate = result.donateWaiting;
    reply.body = JsonCodec::Encode(response);
    return reply;
}

GameService::Reply GameService::TakenNewbieReward(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::TakenNewbieRewardRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    // This request carries no id, so the hash alone is checked and the limiter has to find the id
    // through it.
    if (!GameStore::IsPlayerToken(request->hash))
    {
        return Refused("unknown_player");
    }
    if (LimitedByHash(request->hash, reply))
    {
        return reply;
    }
    if (!_store.TakeNewbieReward(request->hash, _clock.Now()))
    {
        return Refused("unknown_player");
    }
    reply.body = JsonCodec::Encode(Wire::BasicResponse{});
    return reply;
}

GameService::Reply GameService::GetDonate(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::BasicRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    if (!Admitted(request->id, request->hash, reply))
    {
        return reply;
    }
    // The limiter was asked first, so a call it turns away takes no donation.
    const auto result = _store.TakeDonation(request->id, request->hash, request->counter, _clock.Now());
    if (result.check != GameStore::Check::Ok)
    {
        return Refused(ReasonOf(result.check));
    }
    Wire::GetDonateResponse response;
    response.donate = result.diamonds;
    response.package = result.packId;
    reply.body = JsonCodec::Encode(response);
    return reply;
}

GameService::Reply GameService::NewDay(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::BasicRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    if (!Admitted(request->id, request->hash, reply))
    {
        return reply;
    }
    const auto result =
        _store.NewDay(request->id, request->hash, request->counter, _clock.Now(), _options.dayRule);
    if (result.check != GameStore::Check::Ok)
    {
        return Refused(ReasonOf(result.check));
    }
    // Player and counter were in order but the day did not move on, so this gets a reason of its
    // own.
    if (!result.advanced)
    {
        return Refused("too_early");
    }
    reply.body = JsonCodec::Encode(Wire::BasicResponse{});
    return reply;
}

GameService::Reply GameService::CallbackPay(std::string_view body)
{
    Reply reply;
    auto request = Read<Wire::CallbackPayRequest>(body, reply);
    if (!request)
    {
        return reply;
    }
    // Once a body is decoded, each way out except the rate limit counts exactly one outcome; a new
    // return below needs its own call.
    const auto outcome = [&](const char* name)
    {
        if (_metrics)
        {
            _metrics->Purchase(name);
        }
    };
    if (!Admitted(request->id, request->hash, reply))
    {
        if (reply.status != 429)
        {
            outcome("refused"); // a rate-limited payment is counted by the limiter, not as a purchase
        }
        return reply;
    }
    std::string error;
    // Comes before anything in the receipt is used: the product, transaction and purchase time
    // below are read only from a verified one.
    auto receipt = Receipt::Verify(request->receipt, _options.storeKey, &error);
    if (!receipt)
    {
        outcome("forged");
        return Refused("forged_receipt", error);
    }
    // The pack number comes from the request, outside the receipt, so the two must agree. They are
    // compared as text: pack 7 matches "7" but not "07".
    if (receipt->productId != std::to_string(request->packId))
    {
        outcome("wrong_pack");
        return Refused("wrong_pack", "the receipt's product is not the pack named");
    }
    // The number of diamonds comes from the catalog entry, never from the request.
    const auto pack = _packs.Find(request->packId);
    if (!pack)
    {
        outcome("unknown_pack");
        return Refused("unknown_pack", "no pack " + std::to_string(request->packId));
    }
    // The transaction id goes along so that the store can tell a new receipt from one it has
    // already recorded.
    const auto result =
        _store.RecordPurchase(request->id, request->hash, request->counter, receipt->transactionId, pack->id,
                              pack->diamonds, receipt->purchaseTime, _clock.Now());
    if (result.check != GameStore::Check::Ok)
    {
        outcome("refused");
        return Refused(ReasonOf(result.check));
    }
    // Accepted and Replayed both go on to the success answer, so a game that missed the first
    // answer can send the receipt again. Only OtherPlayer returns from inside the switch.
    switch (result.outcome)
    {
    case GameStore::PurchaseOutcome::Accepted:
        outcome("accepted");
        break;
    case GameStore::PurchaseOutcome::Replayed:
        outcome("replayed"); // the same player sending the same receipt again: nothing more is added
        break;
    case GameStore::PurchaseOutcome::OtherPlayer:
        outcome("other_player");
        return Refused("other_player", "the receipt was recorded for another player");
    }
    reply.body = JsonCodec::Encode(Wire::BasicResponse{});
    return reply;
}

} // namespace Orvelle::Server
