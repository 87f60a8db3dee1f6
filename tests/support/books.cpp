// Every test is a process of its own, so the sample is kept as a file in the build tree and made again when a script changes.
#include "tests/support/books.h"

#include <unistd.h>

#include <algorithm>

#include "standin/adapters/sqlite.h"

namespace support {
namespace {

namespace fs = std::filesystem;

/// Folders count too: they change when a script is removed.
fs::file_time_type LastChange(const fs::path& folder) {
    auto last = fs::file_time_type::min();
    for (const auto& entry : fs::recursive_directory_iterator{folder}) last = std::max(last, entry.last_write_time());
    return last;
}

std::string SampleFile() {
    const fs::path file = fs::path{BUILD_ROOT} / "tests" / "sample.db";
    const auto changed = LastChange(Scripts());
    if (!fs::exists(file) || fs::last_write_time(file) < changed) {
        // Tests that run side by side may all get here; none sees another's unfinished file.
        const std::string draft = file.string() + "." + std::to_string(getpid());
        fs::remove(draft);
        standin::CreateDatabase(draft, Scripts(), standin::Contents::Sample);
        fs::rename(draft, file);
    }
    return file;
}

}  // namespace

fs::path Scripts() { return fs::path{BUILD_ROOT} / "share" / "relatorio" / "database"; }

std::unique_ptr<standin::Database> Books(const std::string& script) {
    auto books = standin::CreateDatabase(":memory:", Scripts(), standin::Contents::Schema);
    books->Execute(script);
    return books;
}

standin::Database& Sample() {
    static const auto sample = standin::OpenDatabase(SampleFile());
    return *sample;
}

std::unique_ptr<standin::Database> SampleWith(const std::string& script) {
    auto books = standin::CopySqliteToMemory(SampleFile());
    books->Execute(script);
    return books;
}

std::string FillerAccounts(int count, const std::string& date, int counterpart, const std::string& under) {
    std::string script;
    for (int account = 1; account <= count; ++account) {
        const auto code = std::to_string(100 + account);
        const auto classification = under.empty() ? std::string{"0"} : under + code;
        script += "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values (1, " +
                  code + ", '" + classification + "', 'Outra', 2, 1); " +
                  "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, "
                  "VALORLCTOCTB) values (1, " +
                  code + ", '" + date + "', 1, " + code + ", " + std::to_string(counterpart) + ", 1);";
    }
    return script;
}

}  // namespace support
