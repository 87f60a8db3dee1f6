// The options that tell a report what the host knows.
#include "standin/cli/option_values.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

TEST(OptionValues, ReachTheRequestAndTheSettings) {
    const PrintJob job = ParsePrintJob({.output = "a.PDF",
                                        .user = "12",
                                        .entryFilter = "01/02/2024-29/02/2024:cp; CR;",
                                        .params = {"pTexto=a=b", "pVazio="},
                                        .books = {"5000000000:2=3,4", "1:2=off"},
                                        .globals = {"gCodigoEmpresaAtiva=1"},
                                        .rights = {"Saldos=8"}});

    EXPECT_EQ(job.format, OutputFormat::Pdf);
    EXPECT_THAT(job.request.params, ElementsAre(Pair("pTexto", "a=b"), Pair("pVazio", "")));
    EXPECT_THAT(job.request.books, ElementsAre(FieldsAre(5000000000, 2, 3, 4, true), FieldsAre(1, 2, 0, 0, false)));
    EXPECT_EQ(job.settings.user, 12);
    EXPECT_THAT(job.settings.globals, ElementsAre(Pair("gCodigoEmpresaAtiva", "1")));
    EXPECT_THAT(job.settings.rights, ElementsAre(Pair("Saldos", '8')));
    EXPECT_THAT(job.settings.entryFilter.value(), FieldsAre(TPeriodo{{2024, 2, 1}, {2024, 2, 29}}, "CP;CR"));
}

TEST(OptionValues, NothingMalformedIsGuessedAt) {
    const PrintArguments cases[] = {
        {.user = "12x"},
        {.entryFilter = "01/03/2024-29/02/2024:CP"},
        {.entryFilter = "01/02/2024-29/02/2024:"},
        {.books = {"1:1=1,-1"}},
        {.books = {"1:1=1,99999999999"}},
        {.books = {"1:1=1,1", "1:1=off"}},
        {.rights = {"Saldos=10"}},
    };
    for (const auto& arguments : cases) EXPECT_THROW(ParsePrintJob(arguments), UsageError) << "case " << &arguments - cases;
}

}  // namespace
}  // namespace standin
