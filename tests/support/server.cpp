// Each database is a schema of the server's one, which is far quicker to make.
#include "tests/support/server.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "standin/adapters/databases.h"
#include "tests/support/books.h"

namespace support {
namespace {

using standin::Access;

const char* ServerUri() { return std::getenv("RELATORIO_TEST_POSTGRES"); }

std::string Location(const std::string& schema) {
    const std::string uri = ServerUri();
    return uri + (uri.find('?') == uri.npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

std::unique_ptr<standin::Database> OpenSample(const std::string& schema = "sample", const std::string& script = {}) {
    // The first test process to hold the lock fills it; the lock goes with the connection. The others wait for it as long as a
    // statement may run, not only as long as a connection waits for a lock: on a busy machine the filling takes longer.
    const auto lock = standin::OpenDatabase(ServerUri(), Access::Write);
    lock->Execute("set lock_timeout = 0");
    lock->Execute("select pg_advisory_lock(1)");
    lock->Execute("create schema if not exists " + schema);
    const std::string location = Location(schema);
    try {
        return standin::OpenDatabase(location);
    } catch (const standin::DatabaseError&) {
        const auto books = standin::CreateDatabase(location, Scripts(), standin::Contents::Sample);
        if (!script.empty()) books->Execute(script);
        books->Execute("analyze");
        return standin::OpenDatabase(location);
    }
}

}  // namespace

bool HasServer() {
    // make test leaves out by their names the tests that need a server; one whose name does not say so would be skipped there.
    if (const auto* test = testing::UnitTest::GetInstance()->current_test_info()) {
        EXPECT_THAT(std::string{test->test_suite_name()} + "." + test->name(), testing::ContainsRegex("[Pp]ostgres"))
            << "needs a PostgreSQL server, so its name says postgres";
    }
    return ServerUri() != nullptr;
}

std::string NewServerDatabase() {
    static int count = 0;
    const std::string schema = "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    standin::OpenDatabase(ServerUri(), Access::Write)
        ->Execute("drop schema if exists " + schema + " cascade; create schema " + schema);
    return Location(schema);
}

standin::Database& ServerSample() {
    static const auto sample = OpenSample();
    return *sample;
}

std::unique_ptr<standin::Database> ServerSampleWith(const std::string& name, const std::string& script) {
    return OpenSample(name, script);
}

}  // namespace support
