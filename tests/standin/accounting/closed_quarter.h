// The small books with their first quarter of 2024 closed, for the statements and budgets that must see through a closing.
#pragma once

#include <gmock/gmock.h>

#include "host/modules.h"
#include "host/text.h"
#include "standin/core/session.h"
#include "tests/support/fixture.h"

/// Sales 3500.50, returns 50.50, rent 1000 and depreciation 100 leave a profit of 2350. Capital grows by 500 in March, and 200 are
/// paid out in April.
class ClosedQuarter : public testing::Test {
protected:
    using Inputs = std::vector<std::pair<std::string, std::string>>;
    using Texts = std::vector<std::string>;

    /// Runs the provider for company 1 and, unless the inputs say otherwise, for the quarter. Inputs stay between the runs of a
    /// test.
    TnDMPowerParam& Process(const std::string& provider, const Inputs& inputs = {}) {
        auto& module = modules_[provider];
        if (!module) {
            module = CriarDMNovo<TnDMPowerParam>(provider);
            module->Params().SetValues("pCodigoEmpresa", 1);
            module->Params().SetValues("pDataInicial", "01/01/2024");
            module->Params().SetValues("pDataFinal", "31/03/2024");
        }
        for (const auto& [name, value] : inputs) module->Params().SetValues(name, value);
        module->Processar();
        return *module;
    }

    /// The texts of the columns, which are named like an index, joined by "|".
    static Texts Rows(TnClientDataSet& rows, std::string_view columns) {
        Texts lines;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            Texts cells;
            for (const std::string& column : StrToStrArray(columns)) cells.push_back(rows[column].AsString());
            lines.push_back(Juntar(cells, "|"));
        }
        return lines;
    }

    void Change(const std::string& script) { books_->Execute(script); }

private:
    std::unique_ptr<standin::Database> books_ = support::SmallBooks(R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 25, '2.2.03', 'Reservas', 2, -1), (1, 32, '3.2', 'Devoluções', 2, 1);
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                             CODIGOORIGLCTOCTB, CODIGOHISTCTB) values
            (1, 11, 1, '2024-02-05', 32, 11,   50.50, 'LN', null),
            (1, 12, 1, '2024-03-15', 12, 23,  500.00, 'LN', 7),
            (1, 13, 1, '2024-03-31', 31, 24, 3500.50, 'ZZ', 3),
            (1, 14, 1, '2024-03-31', 24, 32,   50.50, 'ZZ', 3),
            (1, 15, 1, '2024-03-31', 24, 41, 1000.00, 'ZZ', 3),
            (1, 16, 1, '2024-03-31', 24, 42,  100.00, 'ZZ', 3),
            (1, 17, 1, '2024-04-15', 24, 12,  200.00, 'LN', null);
    )");
    standin::Session session_{*books_};
    std::map<std::string, std::unique_ptr<TnDMPowerParam>> modules_;
};
