// The players' records: identity, play-session counter, the saved session, days, newcomer rewards and
// purchases. Each operation is one transaction on the Database, and each one that changes a player checks the
// caller's identity inside that same transaction. Players are found by the SHA-256 of their hash, so the
// lookup column never holds the hash itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/Database.h"
#include "server/DayRule.h"
#include "server/SaveBatch.h"

namespace Orvelle::Server
{

class GameStore
{
public:
    explicit GameStore(Database& database);
    ~GameStore();

    // Brings the schema up to the newest version; safe to run from several processes at once.
    void Migrate();
    // Brings the schema up to `version` only (older databases are made this way to test their upgrade).
    void MigrateTo(int version);
    static int SchemaVersion();

    struct NewPlayer
    {
        std::string id;
        std::string hash;
    };
    NewPlayer CreatePlayer(std::int64_t now, const DayRule& rule);
    bool PlayerExists(const std::string& hash);
    // The id of the player with this hash; nothing when the hash names nobody.
    std::optional<std::string> PlayerIdOf(const std::string& hash);

    // True for text shaped like the ids and hashes this server hands out (32 lower-case hex digits); anything
    // else names nobody and need not be looked up.
    static bool IsPlayerToken(std::string_view text);

    struct Play
    {
        std::string id;
        std::int64_t counter = 0;
        std::int64_t daily = 1;
        std::int64_t nextDayAt = 0;
        std::optional<std::string> session;
        std::optional<std::int64_t> savedAt;
        std::int64_t newbieRewards = 0;
    };
    // Starts a play session: the counter goes up by one. Nothing when the hash names nobody.
    std::optional<Play> BeginPlay(const std::string& hash);

    enum class Check
    {
        Ok,
        UnknownPlayer,
        StaleCounter,
        WrongCounter,
        Invalid
    };

    // What the checks of a save may compare it with, read in the save's own transaction.
    struct SaveContext
    {
        std::int64_t dayNumber = 1;               // days the server has granted the player
        std::optional<std::int64_t> lastDiamonds; // of the last save (none before the first)
        std::optional<std::int64_t> savedAt;
        std::int64_t credited = 0; // diamonds the server credited since the last save
    };
    struct SaveOptions
    {
        std::optional<std::int64_t> diamonds; // the save's, remembered for the next one's check
        // Empty to store, else why the save is refused; may set the flag for diamonds growing too fast.
        std::function<std::string(const SaveContext&, bool& flagged)> check;
        int history = 0; // saves kept per player besides one a day for a week (0: none)
    };
    struct SaveResult
    {
        Check check = Check::UnknownPlayer;
        bool donateWaiting = false;
        bool diamondsFlagged = false;
        std::string invalid; // with Check::Invalid
    };
    // The session text is taken over (move it in): a save copies it no further on its way to the database.
    SaveResult Save(const std::string& id, const std::string& hash, std::int64_t counter, std::string session,
                    std::int64_t now, const SaveOptions& options);
    SaveResult Save(const std::string& id, const std::string& hash, std::int64_t counter, std::string session,
                    std::int64_t now);

    // A player's kept saves, newest first, for the operator.
    struct HistoryEntry
    {
        std::int64_t id = 0;
        std::int64_t savedAt = 0;
        std::int64_t bytes = 0;
        std::string note;
    };
    std::vector<HistoryEntry> History(const std::string& playerId);
    std::optional<std::string> HistorySession(const std::string& playerId, std::int64_t saveId);
    // Makes the kept save the player's current one (and a new entry of the history, of `history` slots);
    // false when there is none. Save ids are the player's save numbers, 1 up (0: the copy kept at the
    // upgrade).
    bool Restore(const std::string& playerId, std::int64_t saveId, std::int64_t now, int history);
    // The version the database holds (0 for an empty one), without migrating.
    std::int64_t StoredSchemaVersion();

    struct DayResult
    {
        Check check = Check::UnknownPlayer;
        bool advanced = false;
        std::int64_t daily = 0;
        std::int64_t nextDayAt = 0;
    };
    DayResult NewDay(const std::string& id, const std::string& hash, std::int64_t counter, std::int64_t now,
                     const DayRule& rule);

    // Records the newcomer reward of the player's current day; false when the hash names nobody.
    bool TakeNewbieReward(const std::string& hash, std::int64_t now);

    enum class PurchaseOutcome
    {
        Accepted,
        Replayed,
        OtherPlayer
    };
    struct PurchaseResult
    {
        Check check = Check::UnknownPlayer;
        PurchaseOutcome outcome = PurchaseOutcome::Accepted;
    };
    PurchaseResult RecordPurchase(const std::string& id, const std::string& hash, std::int64_t counter,
                                  const std::string& transactionId, int packId, int diamonds,
                                  std::int64_t purchaseTime, std::int64_t now);

    struct DonationResult
    {
        Check check = Check::UnknownPlayer;
        int diamonds = 0; // 0 when nothing waits
        int packId = 0;
    };
    // Hands out the oldest confirmed purchase not yet credited and marks it credited, in one transaction.
    DonationResult TakeDonation(const std::string& id, const std::string& hash, std::int64_t counter,
                                std::int64_t now);

private:
    Check Authenticate(DbConnection& db, const std::string& id, const std::string& digest,
                       std::int64_t counter, bool lock);
    const char* ForUpdate() const;
    // The session of the player's save number `saves`, from the history (where a save with a history is
    // kept).
    static std::optional<std::string> NewestSession(DbConnection& db, const std::string& id,
                                                    std::int64_t saves);

    // What this process last stored for a player on PostgreSQL. The player's next save is checked against it
    // and written in one round trip, on condition that the row still holds these values and no credit came
    // since; when anything moved (another process, a new play session, a purchase) the save reads and checks
    // as usual. Only a shortcut: nothing is decided on it alone.
    struct SaveMemo
    {
        std::int64_t counter = 0;
        std::int64_t dayNumber = 0;
        std::optional<std::int64_t> diamonds;
        std::int64_t savedAt = 0;
        std::int64_t ledgerSeq = 0;
        std::int64_t slotDay = -1; // the day of the save in that day's history slot (-1: none)
        std::int64_t saves = -1;   // the player's save number after it (-1: not known)
    };
    std::optional<SaveMemo> MemoOf(const std::string& id);
    void Remember(const std::string& id, const SaveMemo& memo);
    void Forget(const std::string& id);
    // The save in one round trip on the memo; false when there is none or the row moved (nothing written).
    bool SaveOnMemo(const std::string& id, std::int64_t counter, std::int64_t now, const SaveOptions& options,
                    std::vector<DbValue>& params, SaveResult& result);
    // The same for the usual save with a history (no day slot or trim due): the row and one ring slot, in one
    // statement with the other saves ready at the same moment.
    bool SaveRingOnMemo(const std::string& id, std::int64_t counter, std::int64_t now,
                        const SaveOptions& options, const SaveMemo& memo, bool flagged,
                        std::vector<DbValue>& params, SaveResult& result);

    Database& _db;
    std::mutex _memoMutex;
    std::unordered_map<std::string, SaveMemo> _memos;
    std::unique_ptr<SaveBatch> _batch; // on PostgreSQL
};

} // namespace Orvelle::Server
