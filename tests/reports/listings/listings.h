// What the tests of the listings share: the small books with a second company, and ways to read a listing's pages.
#pragma once

#include "tests/support/report_test.h"

namespace listings {

using namespace report_test;

inline const std::string kSecondCompany = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB) values (2, 1);
    insert into CFGPLANOESPEC (CODIGOEMPRESA) values (2);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
        (2, 1, '1', 'BENS', 1, 1), (2, 11, '1.1', 'Cofre', 2, 1);
)";

/// Standard charts 1 and 2 with the accounts that the two companies have at this point.
inline const std::string kStandardCopy = R"(
    insert into CFGPLANOPADRAO (CODIGOPADRAO, DESCRPLANO) values (1, 'Geral'), (2, 'Rural');
    insert into PLANOPADRAO (CODIGOPADRAO, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO, EMITIRBALANCO)
    select CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO, EMITIRBALANCO from PLANOESPEC;
)";

inline const ParamValues::value_type kBothCompanies{"pCodigoEmpresa", "1;2"};

inline Printout Print(const std::string& report, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(kSecondCompany + changes), report, params);
}

/// The user cancels when the report shows its progress for that time, counted from 1.
inline Printout PrintAndCancel(int time, const std::string& report, const ParamValues& params, const std::string& changes = {}) {
    const auto progress = [&time](int, int) { return --time <= 0; };
    return support::Print(*support::SmallBooks(kSecondCompany + changes),
                          {.report = report, .params = params, .progress = progress});
}

inline Printout PrintUnchecked(const std::string& report, const ParamValues& params, const std::string& changes = {}) {
    return support::PrintUnchecked(*support::SmallBooks(kSecondCompany + changes), report, params);
}

/// One cell of each such band; negative counts from its end.
inline Texts Column(const Printout& printout, int band, int cell) {
    Texts texts;
    for (const auto& line : printout.Lines({band})) texts.push_back(line.cells.at(cell < 0 ? line.cells.size() + cell : cell));
    return texts;
}

/// All that those bands of one page show.
inline std::string OnPage(const Printout& printout, int page, std::initializer_list<int> bands) {
    std::string text;
    for (const auto& line : printout.Lines(bands))
        if (line.page == page) text += line.Text() + "\n";
    return text;
}

}  // namespace listings
