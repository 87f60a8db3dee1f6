// The relatorio command as a user meets it.
#include "tests/standin/cli/command.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <tuple>

#include "host/date.h"
#include "host/format.h"
#include "standin/adapters/databases.h"
#include "standin/adapters/sqlite.h"

namespace cli {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Ends in a space so that options can be added directly. With none added, the report goes to
// standard output.
constexpr char kPrint[] = "relatorio print rlTrialBalances --db books.db ";

TEST_F(Command, PrintsToStandardOutputAndToFiles) {
    const Result text = Shell(kPrint);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_THAT(text.out, HasSubstr("ATIVO"));

    // The ending of the name given to -o chooses the format: .txt gives the text and .pdf a PDF.
    EXPECT_EQ(Shell(std::string{kPrint} + "-o a.txt").status, 0);
    EXPECT_EQ(Shell(std::string{kPrint} + "-o a.pdf --export a.csv").status, 0);
    EXPECT_THAT(folder_.Read("a.txt"), HasSubstr("ATIVO"));
    EXPECT_THAT(folder_.Read("a.pdf"), AllOf(StartsWith("%PDF"), HasSubstr("%%EOF")));
    EXPECT_THAT(folder_.Read("a.csv"), HasSubstr("CLASSIFCONTA"));
    // The exact list also shows that no temporary file is left beside the results.
    EXPECT_THAT(folder_.Names(), ElementsAre("a.csv", "a.pdf", "a.txt", "books.db"));
}

TEST_F(Command, NumbersEachBranchsBookAndSheetsAsTyped) {
    // Each --book is COMPANY:BRANCH=BOOK,SHEET, so 1:2=8,50 gives branch 2 of company 1 book 8 and
    // starts its sheets at 50, the second being 51. grep prints each match on a line of its own
    // and tr joins them, hence the space at the end of the expected text.
    const Result result = Shell(
        "relatorio print rlFinancialPosition --db books.db -p pImpRelCadaFilial=1 -p pInclLivroFol=1 --book 1:1=7,10 --book "
        "1:2=8,50"
        " -o a.txt && grep -oE '(Filial|Livro|Folha): [0-9]+' a.txt | tr '\\n' ' '");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "Livro: 7 Filial: 1 Folha: 10 Livro: 7 Filial: 1 Folha: 11 "
              "Livro: 8 Filial: 2 Folha: 50 Livro: 8 Filial: 2 Folha: 51 ");
}

TEST_F(Command, NothingToPrintNamesWhatWasAskedAndLeavesNoFile) {
    // The quotes keep the shell from ending the command at the semicolon in 1;3.
    const Result result = Shell(
        "relatorio print rlEntryBatches --db books.db -p 'pCodigoEmpresa=1;3' -p pDataInicial=01/01/2030 -p pDataFinal=31/01/2030 "
        "-o a.pdf --export a.csv");
    // Having nothing to print is no failure: the status is 0, and the sentence goes to standard
    // error, away from the report's own stream.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "relatorio: There is nothing to print for companies 1;3 from 01/01/2030 to 31/01/2030.\n");
    EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));

    // An initial sheet alone is no report, to a file or to standard output.
    const std::string sheetOnly =
        "relatorio print rlCostCenterTracking --db books.db -p pCodigoEmpresa=1 -p pCodigoCentroCusto=100 -p pImpFolhaInicial=1";
    for (const std::string to : {" -o a.pdf", ""}) {
        const Result sheet = Shell(sheetOnly + to);
        EXPECT_EQ(sheet.status, 0) << to;
        EXPECT_EQ(sheet.out, "") << to;
        // No dates are given in this request, so the sentence shows the default period.
        EXPECT_EQ(sheet.err, "relatorio: There is nothing to print for company 1 from 01/01/2025 to 31/12/2025.\n") << to;
        EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));
    }
}

TEST_F(Command, RefusesCompaniesThatTheDatabaseDoesNotHaveBeforeAnyWork) {
    const struct {
        std::string companies;
        std::string refusal;
    } cases[] = {
        {"99", "The database has no company 99 (pCodigoEmpresa)."},
        {"1;98;2;97", "The database has no companies 98, 97 (pCodigoEmpresa)."},
        {"50..60", "The database has no company 50..60 (pCodigoEmpresa)."},
        {"2..60", ""},  // an interval that holds a company
    };
    // An empty refusal marks the case that must print. In the others only the missing companies
    // are named, in the order typed: 1;98;2;97 gives 98, 97. An interval is refused as a whole,
    // and only when no company lies in it.
    for (const auto& [companies, refusal] : cases) {
        const Result result = Shell("relatorio print rlTrialBalances --db books.db -p 'pCodigoEmpresa=" + companies + "' -o a.txt");
        if (refusal.empty()) {
            EXPECT_EQ(result.status, 0) << companies << result.err;
            continue;
        }
        // Status 2 stands for a mistake in the request; a run that fails for another reason ends
        // with 1.
        EXPECT_EQ(result.status, 2) << companies;
        EXPECT_EQ(result.err, "relatorio: " + refusal + "\n") << companies;
        EXPECT_FALSE(fs::exists(folder_.Path() / "a.txt")) << companies;
    }
    // An empty database has not even the default company.
    EXPECT_EQ(Shell("relatorio init empty.db && relatorio print rlTrialBalances --db empty.db").status, 2);
}

TEST_F(Command, SpeaksPortugueseUnlessTheEnvironmentAsksForEnglish) {
    // No locale is generated for these: the catalogue is chosen from the names alone.
    const std::string print = "relatorio print rlTrialBalances --db books.db -p pCodigoEmpresa=99";
    // Company 99 is refused before any work, which makes it a quick way to get a sentence that
    // exists in both languages.
    const std::string portuguese = "relatorio: O banco de dados não tem a empresa 99 (pCodigoEmpresa).\n";
    const std::string english = "relatorio: The database has no company 99 (pCodigoEmpresa).\n";
    // Shell exports LANGUAGE=en, which outranks the other variables, so a case must unset or
    // replace it before LANG or LC_ALL can decide. In fr:pt, fr has no catalogue and pt is taken
    // before LANG is looked at.
    const struct {
        std::string environment;
        std::string said;
    } cases[] = {
        {"unset LANGUAGE;", portuguese},
        {"unset LANGUAGE; export LANG=C;", portuguese},
        {"unset LANGUAGE; export LANG=fr_FR.UTF-8;", portuguese},
        {"unset LANGUAGE; export LANG=pt_BR.UTF-8;", portuguese},
        {"unset LANGUAGE; export LANG=en_US.UTF-8 LC_MESSAGES=pt_PT;", portuguese},
        {"unset LANGUAGE; export LC_ALL=en_GB.UTF-8 LANG=pt_BR.UTF-8;", english},
        {"export LANGUAGE=en_US LANG=pt_BR.UTF-8;", english},
        {"export LANGUAGE=fr:pt LANG=en_US.UTF-8;", portuguese},
    };
    for (const auto& [environment, said] : cases) EXPECT_EQ(Shell(environment + print).err, said) << environment;
    EXPECT_THAT(Shell("unset LANGUAGE; relatorio print --help").out, HasSubstr("Imprime um relatório"));
    // Also the mistakes that the parser finds.
    EXPECT_EQ(Shell("unset LANGUAGE; relatorio print rlTrialBalances --db").err,
              "relatorio: --db precisa de um valor (veja --help).\n");
    EXPECT_EQ(Shell("unset LANGUAGE; relatorio print").err, "relatorio: NOME é obrigatório (veja --help).\n");
}

TEST_F(Command, AnErrorAmongTheMessagesShowsInTheExitStatus) {
    // Without its profit and loss accounts, company 2 cannot be closed.
    const std::string print = "relatorio print rlPreClosingTrialPeriod --db books.db ";
    standin::OpenDatabase(folder_.Path() / "books.db", standin::Access::Write)
        ->Execute("delete from DEFPLANOESPEC where CODIGOEMPRESA = 2");

    // Company 1 still prints while company 2 only gives an error message, so the file is written
    // and the status is 3. When company 2 is asked for alone, nothing is left to print: the status
    // is 1 and no file appears.
    const Result partly = Shell(print + "-p pCodigoEmpresa=1..2 -o partly.txt");
    EXPECT_EQ(partly.status, 3);
    EXPECT_THAT(partly.err, HasSubstr("error: Empresa: 0002"));
    EXPECT_THAT(folder_.Read("partly.txt"), HasSubstr("ATIVO"));

    EXPECT_EQ(Shell(print + "-p pCodigoEmpresa=2 -o nothing.txt").status, 1);
    EXPECT_THAT(folder_.Names(), ElementsAre("books.db", "partly.txt"));
}

TEST_F(Command, AReaderThatLeavesEndsTheRunQuietlyButNotAsASuccess) {
    // Opening a pipe for writing waits for a reader, so descriptor 3 opens it both ways first and
    // is closed once 4 is open. Descriptor 4 then leads to a pipe that nobody reads, and the first
    // write to it fails. The pipe's name is removed so that it does not show in the list of files
    // below.
    const Result result = Shell("mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; rm pipe; " + std::string{kPrint} + "--export a.csv >&4");
    // A process ended by the broken pipe's signal would show 128 plus its number; 1 means that the
    // command met the failed write itself. The export is then dropped with the rest of the run.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));
}

TEST_F(Command, ListsReportsAndParametersEvenBesideABrokenDefinition) {
    Define("rlBroken", "titel = 1");
    // No library is named here, so the list shows the part before the dash, rlSome. pHidden has a
    // value but no caption, and this keeps it out of the parameters that a user sees.
    Define("rlSome-x", R"(
        title = "Título"
        rows = { param = "pDados", columns = ["VALOR:decimal"], sample = "some.csv" }
        [params]
        pB = { caption = "Zerados", kind = "flag", default = "0" }
        pHidden = "1"
        pA = { caption = "Data", kind = "date" }
        pO = { caption = "Origens", kind = "texts" })");

    const Result list = Shell("relatorio list");
    // The broken definition costs the listing its success but not its content: the sound reports
    // still go to standard output and the complaint to standard error.
    EXPECT_EQ(list.status, 1);
    EXPECT_THAT(list.out, AllOf(HasSubstr("rlSome-x\trlSome\tTítulo\n"), Not(HasSubstr("rlBroken"))));
    EXPECT_THAT(list.err, HasSubstr("rlBroken.toml:1"));

    const Result params = Shell("relatorio params rlSome-x");
    // The columns are name, default, kind or choices, and caption. A flag is shown as its two
    // choices, and the order is that of the definition, pB before pA, not the alphabet's.
    EXPECT_EQ(params.out, "pB\t0\t0=Não|1=Sim\tZerados\npA\t\tdate\tData\npO\t\ttext\tOrigens\n");
    EXPECT_THAT(params.err, HasSubstr("database/sample/some.csv"));
}

TEST_F(Command, PrintsACallersRowsAndNamesTheLineAndColumnOfABadOne) {
    const std::string print = "relatorio print rlSupplierMatching --db books.db ";
    // The path of the sample comes from the command's own words: params names it after "A sample
    // is", and sed keeps what follows. If that sentence changes, this line has to change with it.
    const Result sample = Shell(print + "--rows \"$(relatorio params rlSupplierMatching 2>&1 | sed -n 's/.* A sample is //p')\"");
    EXPECT_EQ(sample.status, 0) << sample.err;
    EXPECT_THAT(sample.out, AllOf(HasSubstr("Conciliação de Fornecedores"), HasSubstr("9.653,66C")));
    EXPECT_EQ(Shell(print).status, 2);

    const std::string header = "CLIENTEFORNEC,SEQ,CONTACTB,DATA,CHAVELCTO,HISTORICO,DEBITO,CREDITO";
    // A header without a column is a wrong request; a bad value is bad data.
    const std::tuple<std::string, int, std::string> cases[] = {
        {header + "\n", 2, "rows.csv, line 1: column SALDO"},
        {header + ",SALDO,saldo\n", 2, "rows.csv, line 1: column SALDO"},
        {header + ",SALDO\n1,1,7,,,Conta,,,\n1,2,7,31/01/2025,9,Venda,1,0,1D\n", 1, "rows.csv, line 3: column DATA"},
    };
    for (const auto& [rows, status, named] : cases) {
        folder_.Write("rows.csv", rows);
        const Result result = Shell(print + "--rows rows.csv");
        EXPECT_EQ(result.status, status) << rows;
        EXPECT_THAT(result.err, HasSubstr(named));
    }
}

TEST_F(Command, BadInputGivesOneSentenceAndHarmsNoFile) {
    Define("rlBroken", "\ntitel = 1");
    DefineReportWithRows();
    const std::string books = folder_.Read("books.db");
    folder_.Write("earlier.pdf", "earlier");
    // Four ways of not being a usable database: letter.db has foreign content, blank.db has none,
    // which SQLite by itself accepts as a new database, cut.db starts correctly but ends halfway,
    // and missing.db is never created.
    folder_.Write("letter.db", std::string(2000, 'x'));
    folder_.Write("blank.db", "");
    folder_.Write("cut.db", books.substr(0, books.size() / 2));
    folder_.Write("rows.csv", "VALOR\nmuch\n");
    fs::create_symlink("books.db", folder_.Path() / "link.txt");
    // Taken after all the files are in place; every case below must leave exactly this list.
    const auto names = folder_.Names();

    // One file that exists and one that does not: a refused or failed run must neither replace the
    // first nor create the second.
    const std::string files = " -o earlier.pdf --export new.csv ";
    const std::string print = kPrint + files;
    const std::string from = "relatorio print rlTrialBalances" + files + "--db ";
    const struct {
        std::string script;
        int status;
        std::string named;
    } cases[] = {
        {from + "missing.db", 1, "missing.db"},
        {from + "letter.db", 1, "letter.db"},
        {from + "blank.db", 1, "blank.db"},
        {from + "cut.db", 1, "cut.db"},
        {"relatorio init books.db", 1, "books.db"},
        {"relatorio print rlBroken --db books.db" + files, 1, "rlBroken.toml:2"},
        {"relatorio print rlTakesRows --db books.db --rows rows.csv" + files, 1, "rows.csv"},
        {"ulimit -f 2; " + print, 1, "earlier.pdf"},
        {"ulimit -f 2; " + std::string{kPrint} + "-o new.txt", 1, "new.txt"},
        {"ulimit -f 2; " + std::string{kPrint} + "--export new.csv >/dev/null", 1, "new.csv"},
        {"ulimit -f 2; relatorio print rlJournal --db books.db --export new.csv >/dev/null", 1, "new.csv"},
        // The file fails while the threads that draw the pages write it.
        {"ulimit -f 100; relatorio print rlJournal --db books.db -o earlier.pdf --threads 3", 1, "earlier.pdf: File too large"},
        {"ulimit -f 2; relatorio print rlBankEntryStatement --db books.db --export new.csv >/dev/null", 1, "new.csv"},
        {"ulimit -f 2; relatorio print rlCostCenterLedger --db books.db --export new.csv >/dev/null", 1, "new.csv"},
        // A full disk is named in the user's words, not the system's.
        {std::string{kPrint} + "--export new.csv >/dev/full", 1, "to standard output: the disk is full."},
        {std::string{kPrint} + "--export new.csv >&-", 1, "standard output"},
        {std::string{kPrint} + "-o earlier.pdf --export nowhere/new.csv", 1, "nowhere/new.csv"},
        {print + "-p pTamanhoBanda=2000", 1, "2000"},
        {"relatorio", 2, "list, params, init and print"},
        {"relatorio print rlTrialBalances", 2, "--db"},
        {from + "'postgresql://[::1'", 2, "URI"},
        {"relatorio init 'postgresql://[::1'", 2, "URI"},
        // A typing mistake in any parameter is refused before the run, whichever parameter it is in.
        {print + "-p pFiltroOrigemLcto=1..", 2, "pFiltroOrigemLcto"},
        {print + "-p 'pFiltroOrigemLcto=LN;..ZZ'", 2, "pFiltroOrigemLcto"},
        {"relatorio print rlEntryOrigins --db books.db -o earlier.pdf -p pOrigem=..", 2, "pOrigem"},
        {"relatorio print rlFinancialStatement-dra --db books.db -o earlier.pdf -p pDataFinalPerAnt=", 2, "pDataFinalPerAnt"},
        {"relatorio print rlTrialBalances" + files + "--db", 2, "--db needs a value"},
        {"relatorio print rlTrialBalances" + files + "--db \"$UNSET\"", 2, "--db is given an empty value"},
        {print + "--db books.db", 2, "--db is given more than once"},
        // Without an export of its own, refused before the database is even opened.
        {"relatorio print rlChartBalancesMovements" + files + "--db missing.db", 2, "--export"},
        {"relatorio print rlPartnerAccountChart" + files + "--db missing.db", 2, "--export"},
        {"relatorio print rlNone --db books.db" + files, 2, "rlNone"},
        {print + "-p pNone=1", 2, "pNone"},
        {print + "-p pAssinSocio=9", 2, "pAssinSocio"},
        {print + "-p pDataFinal=30/02/2024", 2, "30/02/2024"},
        {print + "-p pDataFinal=30/06/2024", 2, "ends before it starts"},
        {print + "-p pDataFinal", 2, "NAME=VALUE"},
        {print + "-p pDataFinal=31/01/2024 -p PDATAFINAL=29/02/2024", 2, "twice"},
        {print + "--book 1:1=3", 2, "COMPANY:BRANCH=BOOK,SHEET"},
        {print + "--entry-filter 01/01/2024-31/13/2024:CP", 2, "31/13/2024"},
        {print + "--rows rows.csv", 2, "--rows"},
        {print + "--threads 0", 2, "--threads"},
        {print + "--threads 257", 2, "--threads"},
        {print + "--threads two", 2, "--threads"},
        {std::string{kPrint} + "-o new.doc", 2, "new.doc"},
        {std::string{kPrint} + "-o link.txt", 2, "database"},
        {std::string{kPrint} + "--export ./books.db", 2, "database"},
        {std::string{kPrint} + "-o new.txt --export ./new.txt", 2, "both"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.script);
        const Result result = Shell(bad.script);
        EXPECT_EQ(result.status, bad.status);
        EXPECT_THAT(result.err, AllOf(StartsWith("relatorio: "), HasSubstr(bad.named)));
        // A single newline means a single line of message, without a second error or a usage text
        // after it.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_EQ(folder_.Names(), names);
    }
    EXPECT_EQ(folder_.Read("earlier.pdf"), "earlier");
    // Compared as a plain truth so that a failure does not print the whole binary database.
    EXPECT_TRUE(folder_.Read("books.db") == books);
}

TEST_F(Command, AFolderThatCannotBeWrittenIsTheReasonGiven) {
    // The superuser writes anywhere.
    const std::string as = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // That other user must be able to reach the executable and the folder, so that only the folder
    // shut stands in the way.
    for (const fs::path& path : {installation_.Path(), folder_.Path()}) permissions(path, fs::perms::all);
    create_directory(folder_.Path() / "shut");
    copy_file(folder_.Path() / "books.db", folder_.Path() / "shut/log.db");
    // The journal mode is kept in the database file itself, so the command meets it later when it
    // opens the file. SQLite then needs to create files beside the database, which the folder will
    // not allow.
    standin::ConnectSqlite(folder_.Path() / "shut/log.db", standin::Access::Write)->Run("pragma journal_mode = wal");
    // The file itself is left writable, so the refusal can only come from its folder.
    permissions(folder_.Path() / "shut/log.db", fs::perms::all);
    permissions(folder_.Path() / "shut",
                fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

    const Result init = Shell(as + "relatorio init shut/new.db");
    EXPECT_EQ(init.status, 1);
    EXPECT_THAT(init.err, HasSubstr("shut/new.db cannot be used: Permission denied."));
    const Result print = Shell(as + "relatorio print rlTrialBalances --db shut/log.db");
    EXPECT_EQ(print.status, 1);
    EXPECT_THAT(print.err, HasSubstr("shut/log.db keeps a write-ahead log, so the folder that holds it must be writable."));
    // Deleting what a folder holds needs write permission on it, so this must run before the
    // scratch folder is cleared. The checks above are all EXPECT, because a failed ASSERT would
    // return before reaching this line.
    permissions(folder_.Path() / "shut", fs::perms::all);
}

TEST_F(Command, SheetNumbersNeverWrapRound) {
    const std::string print = "relatorio print rlFinancialPosition --db books.db -p pInclLivroFol=1 -o a.txt ";
    // 2147483647 is the largest 32-bit int. The first sheet can still carry it, but the second
    // would need one more and overflow. The second case reaches the same limit through --book
    // instead of the parameter.
    for (const char* sheets : {"-p pNumeroFolha=2147483647", "-p pImpRelCadaFilial=1 --book 1:1=2147483647,2147483647"}) {
        const Result result = Shell(print + sheets);
        EXPECT_EQ(result.status, 1) << sheets;
        EXPECT_THAT(result.err, HasSubstr("cannot be numbered beyond 2147483647")) << sheets;
        EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));
    }
}

// The rows come through a pipe, which holds the run at a known point: its files are open, and it waits for the pipe to close.
TEST_F(Command, APeriodThatNoPageCanShowIsRefusedBeforeAnyWorkAndTheLimitItNamesPrints) {
    // The parameters of a period of n months, or years, that ends with the sample's entries.
    using Period = std::function<std::string(long)>;
    const auto months = [](const std::string& first, const std::string& last) -> Period {
        // The names are captured by copy because the returned function is called after months has
        // ended.
        return [=](long n) {
            // Months are counted from year 0, with December 2025 as 2025 * 12 + 11 = 24311. For n
            // = 1 the start is that same month; for n = 12 it is 24300, which divides into year
            // 2025 and remainder 0, so January.
            const long start = 2025 * 12 + 11 - (n - 1);
            return " -p " + first + "=" + DateToStr(TData{static_cast<int>(start / 12), static_cast<int>(start % 12 + 1), 1}) +
                   " -p " + last + "=31/12/2025";
        };
    };
    const Period years = [](long n) {
        // The last year counts too: n = 1 starts in 2025 and n = 2 in 2024.
        return " -p pAnoInicial=" + DateToStr(TData{static_cast<int>(2026 - n), 1, 1}) + " -p pAnoFinal=31/12/2025";
    };
    // The first text goes into the command as it stands, so it can carry options that change how
    // many periods fit on a page.
    const std::pair<std::string, Period> cases[] = {
        {"rlMonthlyTracking", months("pDataInicial", "pDataFinal")},
        {"rlMonthlyTracking-landscape", months("pDataInicial", "pDataFinal")},
        {"rlYearlyTracking", years},
        {"rlMonthlyTrackingChart", months("pDataInicial", "pDataFinal")},
        {"rlCostCenterTracking", months("pDataInicial", "pDataFinal")},
        {"rlCostCenterTracking -p pTotalizarPeriodos=1", months("pDataInicial", "pDataFinal")},
        {"rlBudgetActualByPeriods", months("pDataInicialOrcado", "pDataFinalOrcado")},
        {"rlBudgetActualByPeriods-managerial -p pListarSaldo=0", months("pDataInicialOrcado", "pDataFinalOrcado")},
    };
    for (const auto& [report, period] : cases) {
        const std::string print = "relatorio print " + report + " --db books.db -o a.txt";
        // 2000 periods are far too many for these reports, and the refusal tells the limit. The
        // test reads it from there instead of keeping a number for each report, then tries one
        // period more, which must be refused, and the limit itself, which must print.
        const Result refused = Shell(print + period(2000));
        EXPECT_EQ(refused.status, 2) << report;
        std::smatch most;
        // The sentence is matched in Portuguese although Shell asks for English. The match points
        // into refused.err, which must live until the number is read.
        ASSERT_TRUE(std::regex_search(refused.err, most, std::regex{"no máximo ([0-9]+) "})) << report << refused.err;
        EXPECT_FALSE(fs::exists(folder_.Path() / "a.txt")) << report;

        const long limit = std::stol(most[1]);
        EXPECT_EQ(Shell(print + period(limit + 1)).status, 2) << report;
        const Result atLimit = Shell(print + period(limit));
        // Status 3 also counts as printed: the report was written, with an error among its
        // messages.
        EXPECT_THAT(atLimit.status, testing::AnyOf(0, 3)) << report << atLimit.err;
        // remove returns false when there is no file, so this also proves that the report was
        // written. It clears the way for the next report, whose refusal must leave no a.txt.
        EXPECT_TRUE(fs::remove(folder_.Path() / "a.txt")) << report;
    }
}

TEST_F(Command, AnInterruptedRunLeavesNoFile) {
    DefineReportWithRows();
    // Opening the pipe for writing waits until the command opens it for reading, so after exec the
    // run is known to be waiting for its rows. The name can then be removed, as both sides already
    // hold the pipe.
    const std::string start =
        "mkfifo rows; relatorio print rlTakesRows --db books.db --rows rows -o a.pdf --export a.csv &\n"
        "exec 3>rows; rm rows\n";

    // One signal only asks the run to stop. The header and the closed pipe let the reading finish,
    // and the run then ends by itself with status 1 and a message.
    const Result cancelled = Shell(start + "kill -INT $!; echo VALOR >&3; exec 3>&-; wait $!");
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_THAT(cancelled.err, HasSubstr("cancelled"));
    EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));

    // Here the pipe stays open, so the run cannot get past its reading. The signal is repeated
    // until kill finds no process, and the status shows that a signal ended the run: 128 + 2 =
    // 130.
    const Result ended = Shell(start + "while kill -INT $!; do sleep 0.05; done; wait $!");
    EXPECT_EQ(ended.status, kEndedBySignal + SIGINT);
    EXPECT_THAT(folder_.Names(), ElementsAre("books.db"));
}

// The handlers are in place before the command reads anything, here while it waits for its definition: a shell starts a command
// in the background with Ctrl-C ignored, and the run went on to replace the file.
TEST_F(Command, ACtrlCBeforeTheRunEndsIt) {
    folder_.Write("a.pdf", "earlier");
    const std::string definition = (installation_.Path() / "share/relatorio/definitions/extra/rlTrialBalances-late.toml").string();
    // The definition is itself a pipe, so exec returns only once the command has opened it, and
    // the signal arrives before any of it can be read. The echo runs in a subshell because writing
    // to a pipe whose reader is gone would end the whole script. Closing descriptor 3 lets a run
    // that survived the signal read to the end, so that wait cannot hang and the checks below can
    // fail.
    const Result ended = Shell("mkdir -p \"$(dirname '" + definition + "')\" && mkfifo '" + definition +
                               "'\nrelatorio print rlTrialBalances-late --db books.db -o a.pdf &\n"
                               "exec 3>'" +
                               definition +
                               "'; kill -INT $!\n"
                               "(echo 'include = [\"trial_balances/rlTrialBalances\"]' >&3); exec 3>&-\n"
                               "wait $!");
    EXPECT_EQ(ended.status, kEndedBySignal + SIGINT) << ended.err;
    EXPECT_THAT(folder_.Names(), ElementsAre("a.pdf", "books.db"));
    EXPECT_EQ(folder_.Read("a.pdf"), "earlier");
}

}  // namespace
}  // namespace cli
