// Datasets as RFC 4180 CSV in UTF-8: a header line, numbers with a decimal point, dates as yyyy-mm-dd, null as nothing.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "host/dataset.h"

namespace standin {

/// The rows that the dataset shows, in its order; its position is kept. A stream that fails raises EErro.
void WriteCsv(TnClientDataSet& rows, std::ostream& out);

/// One file from datasets of the same columns that come one after another, as WriteCsv writes them together.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_{out} {}

    /// Writes the header first. A stream that fails stops taking rows, and only Finish tells.
    void Append(TnClientDataSet& rows);
    /// Raises EErro when anything could not be written.
    void Finish();
    bool Started() const { return started_; }

private:
    std::ostream& out_;
    bool started_ = false;
};

/// A dataset of these columns, on its first row. The header may name them in any order and case, among others. The text columns
/// named as `balances` must hold a balance as the pages print it, such as "1.234,56D". Whatever is wrong raises EErro with the
/// file's name, the line and the column; a header that does not name each column once raises UsageError.
TnClientDataSet ReadCsv(std::istream& in, const std::string& fileName, const TFieldDefs& columns,
                        const std::vector<std::string>& balances = {});

}  // namespace standin
