// The options that tell a report what the host knows.
#include "standin/cli/option_values.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// Options are given in loose but accepted forms, so the expectations also fix how each is
// normalised.
TEST(OptionValues, ReachTheRequestAndTheSettings) {
    const PrintJob job = ParsePrintJob({.output = "a.PDF",
                                        .user = "12",
                                        .entryFilter = "01/02/2024-29/02/2024:cp; CR;",
                                        .params = {"pTexto=a=b", "pVazio="},
                                        .books = {"5000000000:2=3,4", "1:2=off"},
                                        .globals = {"gCodigoEmpresaAtiva=1"},
                                        .rights = {"Saldos=8"}});

    // The format is taken from the output's extension whatever its case: "a.PDF" gives Pdf.
    EXPECT_EQ(job.format, OutputFormat::Pdf);
    // Only the first '=' separates the name from the value, so "pTexto=a=b" keeps "a=b", and an
    // empty value is accepted.
    EXPECT_THAT(job.request.params, ElementsAre(Pair("pTexto", "a=b"), Pair("pVazio", "")));
    // 5000000000 does not fit in 32 bits, so the first number of a book must be held in a wider
    // type. "off" leaves both numbers after the '=' at 0 and the flag false.
    EXPECT_THAT(job.request.books, ElementsAre(FieldsAre(5000000000, 2, 3, 4, true), FieldsAre(1, 2, 0, 0, false)));
    EXPECT_EQ(job.settings.user, 12);
    EXPECT_THAT(job.settings.globals, ElementsAre(Pair("gCodigoEmpresaAtiva", "1")));
    EXPECT_THAT(job.settings.rights, ElementsAre(Pair("Saldos", '8')));
    // "cp; CR;" is trimmed, put in upper case and loses its last separator. 29/02/2024 is accepted
    // because 2024 is a leap year.
    EXPECT_THAT(job.settings.entryFilter.value(), FieldsAre(TPeriodo{{2024, 2, 1}, {2024, 2, 29}}, "CP;CR"));
}

TEST(OptionValues, NothingMalformedIsGuessedAt) {
    // Among these are a period that ends before it starts, an empty list after the colon, a number
    // beyond 32 bits, one book given twice and a right of two characters.
    const PrintArguments cases[] = {
        {.user = "12x"},
        {.entryFilter = "01/03/2024-29/02/2024:CP"},
        {.entryFilter = "01/02/2024-29/02/2024:"},
        {.books = {"1:1=1,-1"}},
        {.books = {"1:1=1,99999999999"}},
        {.books = {"1:1=1,1", "1:1=off"}},
        {.rights = {"Saldos=10"}},
    };
    // The loop must bind by reference: the case number in the message is the distance of the
    // element from the start of the array, which a copy would not have.
    for (const auto& arguments : cases) EXPECT_THROW(ParsePrintJob(arguments), UsageError) << "case " << &arguments - cases;
}

// Whatever was read before the mistake must be let go once, whichever option holds it (this ran under the sanitizers).
TEST(OptionValues, EveryMistakeIsRefusedWhateverWasReadBeforeIt) {
    using Mistake = void (*)(PrintArguments&);
    const Mistake mistakes[] = {
        [](PrintArguments& a) { a.params.push_back("pDataFinal"); },
        [](PrintArguments& a) { a.params.push_back("=31/12/2025"); },
        [](PrintArguments& a) {
            // Names that differ only in case are one parameter, so this is a duplicate.
            a.params.insert(a.params.end(), {"pNumeroFolha=1", "PNUMEROFOLHA=2"});
        },
        [](PrintArguments& a) { a.books.push_back("1:1"); },
        [](PrintArguments& a) { a.books.push_back("x:1=1,1"); },
        [](PrintArguments& a) { a.books.push_back("2:1=1,-1"); },
        [](PrintArguments& a) { a.books.push_back("2:1=1,99999999999"); },
        [](PrintArguments& a) {
            // The valid list holds 1:1 and 1:2, so 2:1 clashes only with itself.
            a.books.insert(a.books.end(), {"2:1=1,1", "2:1=off"});
        },
        [](PrintArguments& a) { a.globals.push_back("gCodigoEmpresaAtiva"); },
        [](PrintArguments& a) {
            a.globals.insert(a.globals.end(), {"gA=1", "gA=2"});
        },
        [](PrintArguments& a) { a.rights.push_back("Saldos=10"); },
        [](PrintArguments& a) { a.rights.push_back("Saldos"); },
        [](PrintArguments& a) { a.user = "admin"; },
        [](PrintArguments& a) { a.entryFilter = "01/01/2025:CP"; },
        [](PrintArguments& a) { a.entryFilter = "31/02/2025-31/12/2025:CP"; },
        [](PrintArguments& a) { a.entryFilter = "01/03/2025-28/02/2025:CP"; },
        [](PrintArguments& a) { a.entryFilter = "01/01/2025-31/12/2025:;"; },
        [](PrintArguments& a) { a.output = "x.xyz"; },
    };
    const std::vector<std::string> none, params{"pDataInicial=01/01/2025", "pCodigoEmpresa=1"}, books{"1:1=7,10", "1:2=off"};
    for (const char* report : {"rlLedger", "rlIncomeFiscalYear-landscape"})
        for (const auto* given : {&none, &params, &books})
            for (const auto* alsoBooks : {&none, &books})
                for (const Mistake mistake : mistakes) {
                    // The name is too long for the small buffer inside the usual string
                    // implementations, so it owns heap memory when the parse throws.
                    PrintArguments arguments{.report = report, .database = "a database with a long name.db", .params = *given};
                    // The lists are compared by address. The books stay unset when both are the
                    // same list, so `books` is passed as books or as parameters, never as both.
                    if (given != alsoBooks) arguments.books = *alsoBooks;
                    mistake(arguments);
                    EXPECT_THROW(ParsePrintJob(arguments), UsageError)
                        << report << ", mistake " << std::ranges::find(mistakes, mistake) - std::begin(mistakes);
                }
}

}  // namespace
}  // namespace standin
