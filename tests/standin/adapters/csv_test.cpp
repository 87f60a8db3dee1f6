// CSV in both directions.
#include "standin/adapters/csv.h"

#include <gmock/gmock.h>

#include <sstream>

#include "host/errors.h"

namespace standin {
namespace {

const TFieldDefs kColumns{{"CONTA", TFieldType::Inteiro}, {"NOME"}, {"VALOR", TFieldType::Real}, {"DATA", TFieldType::Data}};

TnClientDataSet Read(const std::string& text) {
    std::istringstream in{text};
    return ReadCsv(in, "rows.csv", kColumns);
}

std::string Written(TnClientDataSet& rows) {
    std::ostringstream out;
    WriteCsv(rows, out);
    return out.str();
}

TEST(Csv, WritesWhatItCanReadBack) {
    TnClientDataSet rows{kColumns};
    rows.AppendRecord({5'000'000'000, "Ações, \"ON\"\nnovas", -1234567.89, TData{2024, 2, 29}});
    rows.AppendRecord({2, {}, 0.1 + 0.2});
    const std::string expected =
        "CONTA,NOME,VALOR,DATA\r\n"
        "5000000000,\"Ações, \"\"ON\"\"\nnovas\",-1234567.89,2024-02-29\r\n"
        "2,,0.3,\r\n";
    EXPECT_EQ(Written(rows), expected);
    EXPECT_EQ(rows.RecNo(), 2);

    TnClientDataSet read = Read(expected);
    EXPECT_EQ(Written(read), expected);
}

TEST(Csv, FindsColumnsInAnyOrderAndCase) {
    TnClientDataSet rows = Read(
        "\xEF\xBB\xBF"
        "data,Valor,OUTRA,nome,conta\n\n2023-12-31,1.5,x,\"\"\"a\"\"\",7");
    EXPECT_EQ(Written(rows), "CONTA,NOME,VALOR,DATA\r\n7,\"\"\"a\"\"\",1.5,2023-12-31\r\n");
}

TEST(Csv, SaysWhereAFileIsWrong) {
    const std::string header = "CONTA,NOME,VALOR,DATA\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: column CONTA is missing"},
        {"CONTA,NOME,DATA\n", "line 1: column VALOR is missing"},
        {"nome," + header, "line 1: column NOME appears more than once"},
        {header + "1,\"a\nb\",,\n1.5,,,", "line 4: column CONTA holds \"1.5\""},
        {header + "1,a,\"1,50\",", "line 2: column VALOR holds \"1,50\""},
        {header + "1,a,nan,", "line 2: column VALOR"},
        {header + "1,a,1e308,", "line 2: column VALOR holds \"1e308\", which is more than an amount can be"},
        {header + "1,a,-90071992547409.93,", "line 2: column VALOR holds \"-90071992547409.93\""},
        {header + "1,a,1,2023-02-29", "line 2: column DATA"},
        {header + "1,a,1,50,", "line 2: 5 fields, where the header has 4"},
        {header + "1,\"a,1,", "line 2: a quote is never closed"},
        {header + "1,\"a\"b,1,", "line 2: text follows the closing quote"},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { Read(wrong.first); }, testing::ThrowsMessage<EErro>(testing::StartsWith("rows.csv, " + wrong.second)));
}

TEST(Csv, ReadsBalancesAsThePagesPrintThem) {
    const auto read = [](const std::string& balance) {
        std::istringstream in{"SALDO\n\"" + balance + "\"\n"};
        return ReadCsv(in, "rows.csv", {{"SALDO"}}, {"saldo"});
    };
    for (const char* balance : {"1.234,56D", "0,00C", "-5C", ""}) EXPECT_NO_THROW(read(balance)) << balance;
    for (const char* balance : {"X", "D", "1.234,56", "1e308D", "1,2,3C"})
        EXPECT_THAT([&] { read(balance); },
                    testing::ThrowsMessage<EErro>("rows.csv, line 2: column SALDO holds \"" + std::string{balance} +
                                                  "\", which is not a balance such as 1.234,56D."))
            << balance;
}

}  // namespace
}  // namespace standin
