/*
 * Supplies tests of the budget reports with a small set of books, usual parameters and a short
 * notation for what was printed. Each print builds a new database from the base rows, the caller's
 * changes and a managerial copy, in that order, so changed entries and budgets reach the
 * managerial tables too. The caller's parameters are laid over the usual ones for January 2025,
 * and the printout can then be folded into a single string to compare.
 */
#include "tests/reports/budget/budget_books.h"

#include <algorithm>

#include "host/text.h"

namespace budget {
namespace {

// Entries on 01/01, 31/01 and 28/02 test the edges of the months: account 31 has 600 + 300 = 900
// in January, against a budget of 500 + 500. Accounts 42, 43 and 44 share the class 4.2, and
// company 2 has a budget but no entries.
constexpr char kBooks[] = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Alfa'), (2, 'Beta');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (1, 1, 'Matriz'), (1, 2, 'Loja'), (2, 1, 'Sede');
    insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, TIPOGRUPO3, TIPOGRUPO4, NATURGRUPO1, NATURGRUPO3, NATURGRUPO4)
    select CODIGOEMPRESA, 1, 3, 3, 1, -1, 1 from EMPRESA;
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select CODIGOEMPRESA, chart.*, 1 from EMPRESA, (values
        (11, '1.1', 'Caixa', 2), (3, '3', 'Receitas', 1), (30, '3.1', 'Vendas', 1), (31, '3.1.01', 'Balcão', 2),
        (32, '3.1.02', 'Site', 2), (4, '4', 'Despesas', 1), (41, '4.1', 'Luz', 2), (42, '4.2', 'Pessoal', 1),
        (43, '4.2', 'Salários', 2), (44, '4.2', 'Prêmios', 2)) chart;
    insert into CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO)
    select CODIGOEMPRESA, centres.*, 2 from EMPRESA, (values (1, '1', 'Comercial'), (2, '2', 'Apoio')) centres;
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
        (1, 1, 1, '2025-01-01', 11, 31, 600), (1, 2, 2, '2025-01-31', 11, 31, 300), (1, 3, 1, '2025-01-10', 11, 32, 100),
        (1, 4, 1, '2025-01-10', 41, 11, 50), (1, 5, 2, '2025-01-10', 43, 11, 400), (1, 6, 2, '2025-01-10', 44, 11, 30),
        (1, 7, 1, '2025-02-28', 11, 31, 200);
    insert into TIPOORCAMENTO (CODIGOEMPRESA, CODIGOTIPOORCAM, DESCRTIPOORCAM) values
        (1, 1, 'Original'), (1, 2, 'Revisado'), (2, 1, 'Anual');
    insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO) values
        (1, 1, 1, 31, '2025-01-01', 500), (1, 1, 2, 31, '2025-01-01', 500), (1, 1, 1, 32, '2025-01-01', 80),
        (1, 1, 1, 41, '2025-01-01', 40), (1, 1, 2, 43, '2025-01-01', 500), (1, 1, 1, 31, '2025-02-01', 250),
        (1, 2, 1, 41, '2025-01-01', 60), (2, 1, 1, 41, '2025-01-01', 7);
)";

// A comparison counts as 0 or 1, so account 41 goes to centre 2 and the others to centre 1. Each
// entry is copied once, for its higher account: 11 to 31 gives account 31 with sign -1, 41 to 11
// gives 41 with sign 1. This relies on cash, 11, being the lower side.
constexpr char kManagerialCopy[] = R"(
    insert into ORCAMENTOGER (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO, CODIGOCENTROCUSTO)
    select CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO, 1 + (CONTACTB = 41) from ORCAMENTOCTB;
    insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, VALORLCTOGER, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO)
    select CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, VALORLCTOCTB, max(CONTACTBDEB, CONTACTBCRED), sign(CONTACTBDEB - CONTACTBCRED),
           1 + (CONTACTBDEB = 41)
    from LCTOCTB;
)";

Texts Months(const std::string& report) {
    if (report == kPeriod) return {"pDataInicial", "pDataFinal", "pDataRealizadoInicial", "pDataRealizadoFinal"};
    if (report == kPeriodMgmt) return {"pDataInicial"};
    return {"pPeriodoOrcado", "pPeriodoRealizado"};
}

std::string Summary(const support::Line& line) {
    if (line.cells.empty()) return "_";
    if (line.band != kLine) return "[" + StringReplace(line.Text(), "Tipo de orçamento: ", "") + "]";
    // A leading "S" cell shifts the rest by one, so the amount is the fourth cell with it and the
    // third without.
    const std::size_t description = line.cells[0] == "S";
    return line.cells[description] + (line.cells.size() > description + 1 ? "=" + line.cells.at(description + 2) : "");
}

}  // namespace

// The three parts run as one script, so changes that are not empty must end with a semicolon.
std::unique_ptr<standin::Database> Books(const std::string& changes) { return support::Books(kBooks + changes + kManagerialCopy); }

ParamValues January(const std::string& report, const ParamValues& params) {
    ParamValues usual{{"pListaCtaOrcZero", "1"}, {"pClassifConta", "3;4"}};
    for (const auto& month : Months(report)) usual.emplace_back(month, "15/01/2025");
    for (const char* flag : {"pIncluiClassif", "pTotalEmBaixo", "pPularLinha", "pQuebraGrupo"}) usual.emplace_back(flag, "0");
    return Over(usual, params);
}

Printout Print(const std::string& report, const ParamValues& params, const std::string& changes) {
    return support::Print(*Books(changes), report, January(report, params));
}

std::string Outline(const Printout& printout) {
    Texts items;
    int page = 1;
    for (const auto& line : printout.Lines({kLine, 9, 10, 11})) {
        // One slash for each page passed, so a page without such lines shows as two in a row.
        // Pages after the last such line leave no trace.
        for (; page < line.page; ++page) items.push_back("/");
        items.push_back(StringReplace(Summary(line), ",00", ""));
    }
    return Juntar(items, " ");
}

}  // namespace budget
