// Datasets as RFC 4180 CSV in UTF-8: a header line, numbers with a decimal point, dates as yyyy-mm-dd, null as nothing.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "host/dataset.h"

namespace standin {

/// The rows that the dataset shows, in its order; its position is kept. A stream that fails raises EErro.
void WriteCsv(TnClientDataSet& rows, std::ostream& out);

/// A dataset of these columns, on its first row. The header may name them in any order and case, among others. The text columns
/// named as `balances` must hold a balance as the pages print it, such as "1.234,56D". Whatever is wrong raises EErro with the
/// file's name, the line and the column.
TnClientDataSet ReadCsv(std::istream& in, const std::string& fileName, const TFieldDefs& columns,
                        const std::vector<std::string>& balances = {});

}  // namespace standin
