// The statement of a batch of saves and the taking of turns on the lanes.
#include "server/SaveBatch.h"

#include <algorithm>

namespace Orvelle::Server
{

namespace
{

// The player's row is written only while it holds what the caller remembers and no credit came since; then
// the session goes into its ring slot, and the answer tells each written player's save number and whether a
// purchase waits for it.
std::string StatementFor(int saves)
{
    static const char* const kTypes[SaveBatch::kValues] = {"text",   "bigint", "text",   "text",
                                                           "bigint", "bigint", "bigint", "bigint",
                                                           "bigint", "bigint", "bigint", "bigint"};
    std::string values;
    for (int s = 0; s < saves; ++s)
    {
        values += s == 0 ? "(" : ", (";
        for (std::size_t v = 0; v < SaveBatch::kValues; ++v)
        {
            values += (v == 0 ? "$" : ", $") +
                      std::to_string(s * static_cast<int>(SaveBatch::kValues) + static_cast<int>(v) + 1);
            values += "::";
            values += kTypes[v];
        }
        values += ")";
    }
    return "WITH v (session, now, id, digest, counter, diamonds, history, saves, day, ledger, old_diamonds,"
           " old_saved_at) AS (VALUES " +
           values +
           "),"
           " saved AS (UPDATE players p SET session = NULL, saved_at = v.now, diamonds = v.diamonds,"
           " saves = p.saves + 1 FROM v"
           " WHERE p.id = v.id AND p.hash_digest = v.digest AND p.counter = v.counter AND p.saves = v.saves"
           " AND p.day_number = v.day AND p.ledger_seq = v.ledger"
           " AND p.diamonds IS NOT DISTINCT FROM v.old_diamonds AND p.saved_at = v.old_saved_at"
           " AND NOT EXISTS (SELECT 1 FROM diamond_ledger l WHERE l.player_id = p.id AND l.seq > v.ledger)"
           " RETURNING p.id, p.saves)"
           " INSERT INTO save_history AS h (player_id, slot, save_no, saved_at, session, note)"
           " SELECT s.id, s.saves % v.history, s.saves, v.now, v.session, ''"
           " FROM saved s JOIN v ON v.id = s.id"
           " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no,"
           " saved_at = excluded.saved_at, session = excluded.session, note = excluded.note"
           " RETURNING h.player_id, h.save_no,"
           " EXISTS (SELECT 1 FROM purchases u WHERE u.player_id = h.player_id AND u.credited_at IS NULL)";
}

} // namespace

SaveBatch::SaveBatch(Database& database, int lanes) : _db(database), _lanes(std::max(lanes, 1))
{
    for (int saves = 1; saves <= kMaxSaves; ++saves)
    {
        _statements.push_back(StatementFor(saves));
    }
}

std::optional<SaveBatch::Written> SaveBatch::Write(const std::string& playerId, std::vector<DbValue>& values)
{
    Pending me;
    me.playerId = &playerId;
    me.values = &values;
    std::unique_lock lock(_mutex);
    _queue.push_back(&me);
    while (!me.done)
    {
        // A free lane runs the oldest saves waiting, this one among them or not (another lane may have taken
        // it already).
        if (_running < _lanes && !_queue.empty())
        {
            Lead(lock);
            continue;
        }
        me.wake.wait(lock, [&] { return me.done || me.lead; });
        me.lead = false;
    }
    lock.unlock();
    if (me.error)
    {
        std::rethrow_exception(me.error);
    }
    return me.written;
}

std::size_t SaveBatch::Waiting()
{
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void SaveBatch::Lead(std::unique_lock<std::mutex>& lock)
{
    // The oldest first, one save per player (a statement may write a player's row once).
    std::vector<Pending*> batch;
    for (auto it = _queue.begin(); it != _queue.end() && static_cast<int>(batch.size()) < kMaxSaves;)
    {
        const bool samePlayer = std::any_of(
            batch.begin(), batch.end(), [&](const Pending* p) { return *p->playerId == *(*it)->playerId; });
        if (samePlayer)
        {
            ++it;
            continue;
        }
        batch.push_back(*it);
        it = _queue.erase(it);
    }
    ++_running;
    lock.unlock();
    Execute(batch);
    lock.lock();
    --_running;
    for (Pending* p : batch)
    {
        p->done = true;
        p->wake.notify_one();
    }
    // The lane is free: the oldest waiting save not already called takes it.
    const auto next = std::find_if(_queue.begin(), _queue.end(), [](const Pending* p) { return !p->lead; });
    if (next != _queue.end())
    {
        (*next)->lead = true;
        (*next)->wake.notify_one();
    }
}

void SaveBatch::Execute(std::vector<Pending*>& batch)
{
    // Rows are locked in the order of the players' ids, so two batches never wait on each other in a circle.
    std::sort(batch.begin(), batch.end(),
              [](const Pending* a, const Pending* b) { return *a->playerId < *b->playerId; });
    std::vector<DbValue> all;
    all.reserve(batch.size() * kValues);
    for (Pending* p : batch)
    {
        for (auto& value : *p->values)
        {
            all.push_back(std::move(value));
        }
    }
    std::vector<DbRow> rows;
    std::exception_ptr error;
    try
    {
        const std::string& sql = _statements[batch.size() - 1];
        _db.Autocommit([&](DbConnection& db) { rows = db.Query(sql, all); });
    }
    catch (...)
    {
        error = std::current_exception();
    }
    std::size_t at = 0;
    for (Pending* p : batch)
    {
        for (auto& value : *p->values)
        {
            value = std::move(all[at++]);
        }
    }
    if (error)
    {
        // Alone, the failure is the save's own; with others, each save tries again on its own.
        if (batch.size() == 1)
        {
            batch.front()->error = error;
        }
        return;
    }
    for (const auto& row : rows)
    {
        const std::string id = AsText(row[0]);
        for (Pending* p : batch)
        {
            if (*p->playerId == id)
            {
                p->written = Written{AsInt(row[1]), AsInt(row[2]) != 0};
            }
        }
    }
}

} // namespace Orvelle::Server
