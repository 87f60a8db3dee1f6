// A CSV file is refused with its name and line, or gives rows that come through being written and read again.
#include "standin/adapters/csv.h"

#include <sstream>

#include "host/errors.h"
#include "tests/fuzz/target.h"

namespace {

TnClientDataSet Read(std::string_view text) {
    using enum TFieldType;
    std::istringstream file{std::string{text}};
    return standin::ReadCsv(file, "rows.csv", {{"I", Inteiro}, {"R", Real}, {"D", Data}, {"H", DataHora}, {"T", Texto}});
}

std::string Written(TnClientDataSet rows) {
    std::ostringstream file;
    standin::WriteCsv(rows, file);
    return file.str();
}

}  // namespace

void fuzz::Try(std::string_view text) {
    TnClientDataSet rows;
    try {
        rows = Read(text);
    } catch (const EErro& error) {
        return Require(std::string_view{error.what()}.starts_with("rows.csv, line "), "a refusal names the file and the line");
    }
    const std::string written = Written(std::move(rows));
    Require(Written(Read(written)) == written, "what is written reads back");
}
