// What the tests of the books share. They print the first quarter of 2024 of the hand-worked company (tests/support/fixture.h).
#pragma once

#include "tests/support/report_test.h"

namespace books {

using namespace report_test;

inline Printout PrintQuarter(const std::string& report, const ParamValues& params = {}, const std::string& changes = {},
                             const standin::Settings& settings = {}) {
    return support::Print(*support::SmallBooks(changes), report, FirstCompanyQuarter(params), settings);
}

/// Adds entries, given as (key, date, branch, debit, credit, amount, text).
inline std::string Entries(const std::string& rows, int company = 1) {
    return "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, "
           "COMPLHIST) select " +
           std::to_string(company) + ", * from (values " + rows + ");";
}

/// So many cash sales of 1,00 on 01/02/2024.
inline std::string Sales(int count) {
    std::string rows;
    for (int sale = 0; sale < count; ++sale)
        rows += (sale ? ", (" : "(") + std::to_string(100 + sale) + ", '2024-02-01', 1, 11, 31, 1, 'Venda')";
    return count ? Entries(rows) : "";
}

/// Company 2, with one branch, the first one's charts and no entries.
inline const std::string kSecondCompany = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (2, 1, 'Sede');
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select 2, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO from PLANOESPEC;
    insert into CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO)
    select 2, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO from CENTROCUSTO;)";

/// Company 1 folds Caixa's debits under "Venda" and its credits under "Pagamento".
inline const std::string kFoldCash = R"(
    insert into CFGEMPRESACTB (CODIGOEMPRESA, CONSOLIDACONTACAIXA) values (1, 1);
    insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB, CODIGOHISTCTBDEB, CODIGOHISTCTBCRED) values (1, 3, 11, 1, 2);)";

inline const std::string kSigners = R"(
    insert into CONTADOR (CODIGOCONT, NOMECONT) values (1, 'Contadora Clara');
    insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, RESPLEGAL, PERCENTCOTAS) values
        (1, 1, 'Ana', '111', 1, 60), (1, 2, 'Bruno', '222', 0, 40);)";

/// It takes several lines in every book.
inline const std::string kLongText =
    "Pagamento conforme contrato de prestação de serviços de manutenção predial firmado em janeiro, referente à terceira "
    "parcela de doze, com reajuste anual";

}  // namespace books
