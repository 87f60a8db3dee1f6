// TnCtbDMPlanilha: the tables of the explanatory notes, which are account balances of stored lists of accounts.
#include "host/spreadsheet.h"

#include <array>
#include <cstdint>
#include <vector>

#include "host/sql.h"
#include "standin/accounting/provider.h"

namespace standin {

namespace {

/// In the order of TIPOSALDO.
constexpr std::array kValueColumns{"SALDOANTERIOR", "MOVIMENTO", "DEBITO", "CREDITO", "SALDOATUAL"};

/// An address comes back as text, so it is looked up here rather than trusted.
std::vector<TnCtbDMPlanilha*> living;

// Each instance keeps its own address in living from construction to destruction, which is what
// lets NoEndereco turn the text from Endereco back into a reference. The setters only store
// parameters on the balance module; the work happens in PegarDS.
class Spreadsheet : public TnCtbDMPlanilha {
public:
    Spreadsheet() { living.push_back(this); }
    ~Spreadsheet() override { std::erase(living, this); }

    std::string Endereco() const override { return std::to_string(reinterpret_cast<std::uintptr_t>(this)); }
    void SetCodigoEmpresa(TCodigo empresa) override { Inputs().SetValues("pCodigoEmpresa", empresa); }
    void SetCodigoEstab(std::string_view filiais) override { Inputs().SetValues("pCodigoEstab", filiais); }
    void SetFiltroOrigemLcto(std::string_view origens) override { Inputs().SetValues("pFiltroOrigemLcto", origens); }
    void SetPeriodo(TPeriodo periodo) override {
        Inputs().SetValues("pDataInicial", periodo.inicial);
        Inputs().SetValues("pDataFinal", periodo.final);
    }

    // The reference is to the one table that this module owns, so the next call empties and
    // refills it for whoever still holds it. The company must be set first, because AccountsOf
    // reads it back from the parameters.
    TnClientDataSet& PegarDS(TCodigo planilha, TCodigo sequencia) override {
        // A filter that a caller left on the table would otherwise hide rows of the new sheet.
        table_.SetFilter("");
        table_.EmptyDataSet();
        // An empty selection would take every account.
        if (const std::string accounts = AccountsOf(planilha, sequencia); !accounts.empty()) {
            Inputs().SetValues("pContaCtb", accounts);
            balances_->Processar();
            CopyDataCDS(balances_->FindComponent("nClientDataSet"), table_);
        }
        // This also runs when no account was selected, so the caller then gets an empty table
        // rather than the rows of the sheet before.
        table_.SetIndexFieldNames("CONTACTB");
        table_.First();
        return table_;
    }

    TField ColunaValor(std::int64_t numero) const override {
        // The number counts from 1: 1 gives SALDOANTERIOR and 5 gives SALDOATUAL, while 0 or 6
        // gives a default field instead of an error.
        if (numero < 1 || numero > std::ssize(kValueColumns)) return {};
        return table_[kValueColumns[numero - 1]];
    }

private:
    TnpqPowerParam& Inputs() { return balances_->Params(); }

    std::string AccountsOf(TCodigo sheet, TCodigo sequence) {
        auto rows = ExecutarSQL(R"(
            select CONTACTB from PLANILHACTB
             where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOPLANILHA = :pPlanilha and SEQPLANILHA = :pSequencia)",
                                {Inputs().Codigo("pCodigoEmpresa"), sheet, sequence});
        TnStringArray codes;
        // The field is fetched once and read again after each Next, as it follows the current row.
        for (const TField account = rows["CONTACTB"]; !rows.Eof(); rows.Next()) codes.push_back(account.AsString());
        return Juntar(codes, ";");
    }

    std::unique_ptr<TnDMPowerParam> balances_ = CriarDMNovo<TnDMPowerParam>("TnCtbDPGerarSaldoCtbIndividual");
    TnClientDataSet table_{
        WithFiveAmounts({{"CONTACTB", TFieldType::Inteiro}, {"CLASSIFCONTA"}, {"TIPOCONTA", TFieldType::Inteiro}, {"DESCRCONTA"}})};
};

const ModuleRegistration registration{"TnCtbDMPlanilha", Make<Spreadsheet>};

}  // namespace

}  // namespace standin

TnCtbDMPlanilha& TnCtbDMPlanilha::NoEndereco(std::string_view endereco) {
    // The text is compared with the addresses of modules that still exist and is never converted
    // to a pointer, so the address of a destroyed module ends in the error below.
    for (TnCtbDMPlanilha* module : standin::living)
        if (module->Endereco() == endereco) return *module;
    throw EErro{"Não há planilha no endereço \"" + std::string{endereco} + "\"."};
}
