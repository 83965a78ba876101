// Opening the storage named by a database URL.
#include "server/Database.h"

#include "server/DatabaseError.h"
#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

namespace Orvelle::Server
{

std::unique_ptr<Database> Database::Open(const std::string& url, int connections)
{
    if (url.rfind("sqlite:", 0) == 0)
    {
        return std::make_unique<SqliteDatabase>(url.substr(7));
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
    {
        return std::make_unique<PostgresDatabase>(url, connections);
    }
    throw DatabaseError("unknown database URL scheme (use sqlite:PATH or postgresql://...)");
}

} // namespace Orvelle::Server
