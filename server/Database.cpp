// Opening the storage named by a database URL.
#include "server/Database.h"

#include <atomic>

#include "server/DatabaseError.h"
#include "server/SqliteDatabase.h"

namespace Orvelle::Server
{

namespace
{
// Picks the storage by the URL's prefix. SQLite is built right here, while a PostgreSQL URL goes
// to the opener held in this atomic pointer, so RegisterPostgres has to run before the first Open
// of such a URL.
std::atomic<Database::Opener> postgresOpener{nullptr};
} // namespace

void Database::RegisterPostgres(Opener opener)
{
    postgresOpener.store(opener);
}

std::unique_ptr<Database> Database::Open(const std::string& url, int connections)
{
    if (url.rfind("sqlite:", 0) == 0)
    {
        // Drops the seven characters of "sqlite:", so "sqlite:data/a.db" opens "data/a.db";
        // connections plays no part here.
        return std::make_unique<SqliteDatabase>(url.substr(7));
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
    {
        const Opener opener = postgresOpener.load();
        if (opener == nullptr)
        {
            throw DatabaseError("this program has no PostgreSQL storage (use sqlite:PATH)");
        }
        return opener(url, connections);
    }
    throw DatabaseError("unknown database URL scheme (use sqlite:PATH or postgresql://...)");
}

} // namespace Orvelle::Server
