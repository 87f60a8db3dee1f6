// Books small enough to add up by hand, closed at the end of every year, whose equity takes every sign.
//
//     31/12  Caixa    Veículos  Depreciação | assets   | Empréstimos | Quotas  Lucros   | equity
//     2020    100                           |  100     |   100       |                  |     0     no equity account has moved
//     2021    500     600       -50         | 1050     |   100       | 1000     -50     |   950
//     2022    700.50  600       -50         | 1250.50  |   100       | 1000     150.50  |  1150.50  the 200.50 is branch 2's
//     2023    700.50  600       -50         | 1250.50  |  1600       | 1000   -1349.50  |  -349.50
//     2024    600.50  600       -50         | 1150.50  |  1600       | 1000   -1449.50  |  -449.50
//     2025   1050     600       -50         | 1600     |  1600       | 1000   -1000     |     0
//     2026   1080     600       -50         | 1630     |  1600       | 1000    -970     |    30
//
// Banco takes and returns 70 in 2022. The codes are not in the order of the chart.
#pragma once

#include <string>
#include <vector>

#include "tests/support/report_test.h"

namespace sheet {

using namespace report_test;

constexpr int kLine = 8, kBlank = 9, kIdentification = 10, kHeading = 11, kSideBySide = 12, kCaptions = 13, kSignatures = 17,
              kTerm = 18, kClosingRule = 22;

inline const std::string kBooks = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Alfa');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB) values (1, 1), (1, 2);
    insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, TIPOGRUPO2, TIPOGRUPO3, NATURGRUPO1, NATURGRUPO2, NATURGRUPO3)
    values (1, 1, 2, 3, 1, -1, -1);
    insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (1, 7, 5);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
        (1, 1, '1', 'Ativo', 1, 1), (1, 10, '1.1', 'Circulante', 1, 1), (1, 11, '1.1.01', 'Caixa', 2, 1),
        (1, 12, '1.1.02', 'Banco', 2, 1), (1, 6, '1.2', 'Imobilizado', 1, 1), (1, 44, '1.2.01', 'Veículos', 2, 1),
        (1, 15, '1.2.02', 'Depreciação', 2, -1),
        (1, 2, '2', 'Passivo', 1, -1), (1, 20, '2.1', 'Exigível', 1, -1), (1, 21, '2.1.01', 'Empréstimos', 2, -1),
        (1, 5, '2.2', 'Patrimônio', 1, -1), (1, 23, '2.2.01', 'Capital', 1, -1), (1, 24, '2.2.01.01', 'Quotas', 2, -1),
        (1, 25, '2.2.02', 'Resultados', 1, -1), (1, 26, '2.2.02.01', 'Lucros', 2, -1),
        (1, 3, '3', 'Resultado', 1, -1), (1, 31, '3.1', 'Vendas', 2, -1);
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
        (1, 1, 1, '2020-05-01', 11, 21, 100), (1, 2, 1, '2021-01-01', 11, 24, 1000), (1, 3, 1, '2021-02-01', 44, 11, 600),
        (1, 4, 1, '2021-12-31', 26, 15, 50), (1, 5, 2, '2022-03-01', 11, 31, 200.50), (1, 6, 2, '2022-12-31', 31, 26, 200.50),
        (1, 7, 1, '2022-04-01', 12, 11, 70), (1, 8, 1, '2022-04-02', 11, 12, 70), (1, 9, 1, '2023-12-31', 26, 21, 1500),
        (1, 10, 1, '2024-12-31', 26, 11, 100), (1, 11, 1, '2025-12-31', 11, 26, 449.50), (1, 12, 1, '2026-12-31', 11, 26, 30);
)";

struct Sheet {
    int model = 1;
    int year = 2022;
    /// Of the comparative column; 0 for none.
    int before = 0;
    ParamValues params;
    /// A script that changes the books.
    std::string changes;

    /// Without the logo unless it is asked for, so that no text is letter-spaced.
    ParamValues AllParams() const {
        const ParamValues all{{"pModeloBalanco", std::to_string(model)},
                              {"pDataFinal", "31/12/" + std::to_string(year)},
                              {"pInclPeriodoAnt", before ? "1" : "0"},
                              {"pDataBalancoAnt", before ? "31/12/" + std::to_string(before) : ""},
                              {"pIncluirLogo", "0"}};
        return Over(all, params);
    }
};

inline Printout Print(const Sheet& sheet) {
    return support::Print(*support::Books(kBooks + sheet.changes), "rlFinancialPosition", sheet.AllParams());
}

/// The headings and lines of one page.
inline Texts Page(const Printout& printout, int page) {
    Texts texts;
    for (const auto& line : printout.Lines({kHeading, kLine, kSideBySide}))
        if (line.page == page) texts.push_back(line.Text());
    return texts;
}

/// The amounts of a page's last line, from the first bar.
inline std::string LastAmounts(const Printout& printout, int page) {
    const std::string last = Page(printout, page).back();
    return last.substr(last.find('|'));
}

}  // namespace sheet
