// The server tests open PostgreSQL URLs through Database::Open as the server program does: registered once,
// before any test runs.
#include "server/PostgresDatabase.h"

namespace
{

struct PostgresRegistration
{
    PostgresRegistration() { Orvelle::Server::PostgresDatabase::Register(); }
};

const PostgresRegistration registration;

} // namespace
