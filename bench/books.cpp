// Runs the benchmark's scripts on a new database.
#include "bench/books.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "bench/measure.h"
#include "standin/adapters/databases.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = SOURCE_ROOT "/database";

bool IsCurrent(const fs::path& books, const fs::path& script) {
    if (!exists(books)) return false;
    const auto isOlder = [made = last_write_time(books)](const fs::path& source) { return last_write_time(source) < made; };
    return isOlder(script) && std::ranges::all_of(fs::recursive_directory_iterator{kScripts}, isOlder);
}

fs::path Generate(const fs::path& books, standin::Contents start, const std::string& preamble, const fs::path& script) {
    if (IsCurrent(books, script)) return books;

    std::printf("Generating %s...\n", books.c_str());
    const std::string draft = books.string() + ".draft";
    fs::remove(draft);
    MeasureOnce(script, [&] {
        std::ifstream text{script};
        standin::CreateDatabase(draft, kScripts, start)->Execute(preamble + std::string{std::istreambuf_iterator{text}, {}});
    });
    fs::rename(draft, books);
    return books;
}

}  // namespace

fs::path MillionEntries(const fs::path& folder) {
    return Generate(folder / "books.db", standin::Contents::Schema, "", SOURCE_ROOT "/bench/books.sql");
}

fs::path GrownSample(const fs::path& folder, Size size) {
    const std::string accounts = std::to_string(size.accounts), entries = std::to_string(size.entries);
    return Generate(folder / ("sample-" + accounts + "-" + entries + ".db"), standin::Contents::Sample,
                    "create temporary table SIZE as select " + accounts + " as ACCOUNTS, " + entries + " as ENTRIES;\n",
                    SOURCE_ROOT "/bench/growth.sql");
}

}  // namespace bench
