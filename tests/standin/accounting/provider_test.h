// Running providers on test books and reading their rows as texts.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "host/modules.h"
#include "host/text.h"
#include "standin/core/session.h"
#include "tests/support/fixture.h"

class ProviderTest : public testing::Test {
protected:
    using Inputs = std::vector<std::pair<std::string, std::string>>;
    using Texts = std::vector<std::string>;

    ProviderTest(std::unique_ptr<standin::Database> books, TPeriodo period) : books_{std::move(books)}, period_{period} {
        session_.emplace(*books_);
    }

    /// Runs the provider for company 1 and, unless the inputs say otherwise, the period. Inputs stay between the runs of a test.
    TnDMPowerParam& Process(const std::string& provider, const Inputs& inputs = {}) {
        auto& module = modules_[provider];
        if (!module) {
            module = CriarDMNovo<TnDMPowerParam>(provider);
            module->Params().SetValues("pCodigoEmpresa", 1);
            module->Params().SetValues("pDataInicial", period_.inicial);
            module->Params().SetValues("pDataFinal", period_.final);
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

    /// A session takes the books for unchanging, so a new one starts.
    void Change(const std::string& script, standin::Settings settings = {}) {
        books_->Execute(script);
        session_.emplace(*books_, std::move(settings));
    }

    void ForgetInputs() { modules_.clear(); }

private:
    std::unique_ptr<standin::Database> books_;
    TPeriodo period_;
    std::optional<standin::Session> session_;
    std::map<std::string, std::unique_ptr<TnDMPowerParam>> modules_;
};

/// The small books in the first quarter of 2024.
class FirstQuarter : public ProviderTest {
protected:
    static constexpr char accountBalances[] = "TnCtbDPGerarSaldoCtbIndividual";
    static inline const std::string fiveAmounts = "SALDOANTERIOR;DEBITO;CREDITO;MOVIMENTO;SALDOATUAL";

    FirstQuarter() : ProviderTest{support::SmallBooks(), {TData{2024, 1, 1}, TData{2024, 3, 31}}} {}

    /// The result of a run with these inputs alone; it lasts until the next one.
    TnClientDataSet& Result(const std::string& provider, const Inputs& inputs = {}) {
        ForgetInputs();
        return Process(provider, inputs).FindComponent("nClientDataSet");
    }
};
