// A company whose year 2023 is closed, small enough to work out its statements and budgets by hand.
#pragma once

#include <gmock/gmock.h>

#include "host/modules.h"
#include "host/text.h"
#include "standin/core/session.h"
#include "tests/support/books.h"

/// 2023: sales 1.000, returns 50, wages 300, rent 120 and interest 30 (an IFRS adjustment) leave a profit of 500.
class ClosedYear : public testing::Test {
protected:
    using Inputs = std::vector<std::pair<std::string, std::string>>;
    using Texts = std::vector<std::string>;

    /// Runs the provider for company 1 and, unless the inputs say otherwise, for 2023. Inputs stay between the runs of a test.
    TnDMPowerParam& Process(const std::string& provider, const Inputs& inputs = {}) {
        // The first use of a provider puts an empty pointer in the map, which the next lines fill.
        // Later uses find the same module, with the inputs it was given before.
        auto& module = modules_[provider];
        if (!module) {
            module = CriarDMNovo<TnDMPowerParam>(provider);
            module->Params().SetValues("pCodigoEmpresa", 1);
            module->Params().SetValues("pDataInicial", "01/01/2023");
            module->Params().SetValues("pDataFinal", "31/12/2023");
        }
        // The inputs come after the defaults, so a test can replace the company or the dates as
        // well.
        for (const auto& [name, value] : inputs) module->Params().SetValues(name, value);
        module->Processar();
        return *module;
    }

    /// The texts of the columns, which are named like an index, joined by "|".
    static Texts Rows(TnClientDataSet& rows, std::string_view columns) {
        Texts lines;
        // The walk starts at the first row wherever the cursor was, and leaves it behind the last
        // one. A filter set beforehand still holds, so only the rows it lets through are listed.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            Texts cells;
            for (const std::string& column : StrToStrArray(columns)) cells.push_back(rows[column].AsString());
            lines.push_back(Juntar(cells, "|"));
        }
        return lines;
    }

    // The script runs on the database that the session was opened on, so a provider must be run
    // again to take the change in.
    void Change(const std::string& script) { books_->Execute(script); }

private:
    // Entries 8 to 12 close the result into account 22: 1000 - 50 - 300 - 120 - 30 = 500. Cash
    // then ends the year at 1000 + 1000 - 50 - 300 - 120 + 500 - 30 = 2000, which equals capital
    // of 1500 plus the profit of 500. Entries 13 and 14 are of 2024, outside the default period.
    // Accounts 41 and 42 share the classification 4.1, and 43 has 4.10, which starts with the same
    // characters without lying beneath it.
    std::unique_ptr<standin::Database> books_ = support::Books(R"(
        insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Loja');
        insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (1, 1, 'Matriz'), (1, 2, 'Filial');
        insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, NATURGRUPO1, TIPOGRUPO2, NATURGRUPO2, TIPOGRUPO3, NATURGRUPO3,
                                   TIPOGRUPO4, NATURGRUPO4) values (1, 1, 1, 2, -1, 3, -1, 3, 1);
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 1, '1', 'Ativo', 1, 1), (1, 11, '1.1', 'Caixa', 2, 1),
            (1, 2, '2', 'Passivo', 1, -1), (1, 20, '2.1', 'Patrimônio', 1, -1), (1, 21, '2.1.1', 'Capital', 2, -1),
            (1, 22, '2.1.2', 'Lucros', 2, -1), (1, 23, '2.1.3', 'Reservas', 2, -1),
            (1, 3, '3', 'Receitas', 1, -1), (1, 31, '3.1', 'Vendas', 2, -1), (1, 32, '3.2', 'Devoluções', 2, 1),
            (1, 4, '4', 'Despesas', 1, 1), (1, 41, '4.1', 'Salários', 2, 1), (1, 42, '4.1', 'Aluguel', 2, 1),
            (1, 43, '4.10', 'Juros', 2, 1);
        insert into IMPLSALDOCTB (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO) values
            (1, 1, 11, 0, '2022-12-31', 1000, 1), (1, 1, 21, 0, '2022-12-31', 1000, -1);
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                             CODIGOORIGLCTOCTB, CODIGOHISTCTB, CODIGOATIVDIF) values
            (1,  1, 1, '2023-01-10', 11, 31,  600, 'LN', null, 1),
            (1,  2, 2, '2023-01-20', 11, 31,  400, 'LN', null, 2),
            (1,  3, 1, '2023-02-05', 32, 11,   50, 'LN', null, 1),
            (1,  4, 1, '2023-01-10', 41, 11,  300, 'LN', null, 1),
            (1,  5, 2, '2023-02-28', 42, 11,  120, 'LN', null, null),
            (1,  6, 1, '2023-03-15', 11, 21,  500, 'LN', 7,    null),
            (1,  7, 1, '2023-06-30', 43, 11,   30, 'AI', null, null),
            (1,  8, 1, '2023-12-31', 31, 22, 1000, 'ZZ', 9,    1),
            (1,  9, 1, '2023-12-31', 22, 32,   50, 'ZZ', 9,    null),
            (1, 10, 1, '2023-12-31', 22, 41,  300, 'ZZ', 9,    null),
            (1, 11, 1, '2023-12-31', 22, 42,  120, 'ZZ', 9,    null),
            (1, 12, 1, '2023-12-31', 22, 43,   30, 'ZZ', 9,    null),
            (1, 13, 1, '2024-01-15', 22, 11,  200, 'LN', null, null),
            (1, 14, 1, '2024-01-20', 11, 31,   70, 'LN', null, null);
        insert into MOEDA (CODIGOMOEDA, NOMEMOEDA) values (5, 'Dólar');
        insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (5, '2023-01-01', 2), (5, '2023-12-31', 5);
    )");
    // The session is built from the database, so it has to be declared after it. Members are
    // destroyed in reverse order: the modules go first, then the session, then the database.
    standin::Session session_{*books_};
    // The map owns the modules, so a reference from Process stays valid until the test ends, but
    // the next run of that provider changes what it shows.
    std::map<std::string, std::unique_ptr<TnDMPowerParam>> modules_;
};
