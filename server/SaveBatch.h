// Saves that are ready at the same moment go to PostgreSQL together: one statement and one commit for up to
// kMaxSaves players, so the database starts one statement and flushes once for all of them. Each save still
// writes only when its player's row holds what the caller remembers, and is answered after the commit.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace Orvelle::Server
{

class SaveBatch
{
public:
    // Saves in one statement at most.
    static constexpr int kMaxSaves = 16;
    // Values of one save, in this order: session, save time, player id, hash digest, counter, diamonds,
    // ring slots, and what the player's row must still hold: save number, day number, ledger row, diamonds,
    // save time.
    static constexpr std::size_t kValues = 12;

    // `lanes`: statements running at once; saves that come while all are busy wait and go together.
    SaveBatch(Database& database, int lanes);

    struct Written
    {
        std::int64_t saveNo = 0;
        bool donateWaiting = false;
    };
    // Writes the save, alone or with others; nothing when its player's row moved (nothing written) or when
    // the statement it went with failed (the caller reads and saves on its own). The values are lent: they
    // are back in place when this returns. A save that went alone and failed throws.
    std::optional<Written> Write(const std::string& playerId, std::vector<DbValue>& values);
    // Saves waiting for a lane now.
    std::size_t Waiting();

private:
    struct Pending
    {
        const std::string* playerId = nullptr;
        std::vector<DbValue>* values = nullptr;
        std::optional<Written> written;
        std::exception_ptr error;
        bool done = false;
        bool lead = false; // woken to take a free lane
        std::condition_variable wake;
    };
    // Runs the saves at the front of the queue (one per player) on a lane; `lock` is released meanwhile.
    void Lead(std::unique_lock<std::mutex>& lock);
    void Execute(std::vector<Pending*>& batch);

    Database& _db;
    const int _lanes;
    std::vector<std::string> _statements; // by the number of saves, 1 up
    std::mutex _mutex;
    std::deque<Pending*> _queue;
    int _running = 0;
};

} // namespace Orvelle::Server
