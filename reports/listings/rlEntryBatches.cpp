// Each company's batches of entries, on request with the sum of each.
#include <map>

#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/layout.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/sql.h"
#include "listing.h"

namespace {

constexpr int scLote = 8;
constexpr char TipoComSoma[] = "2";

using TSomas = std::map<TCodigo, double>;

/// Every entry of a batch counts once, whatever its date and whether it has one side or both. All batches at once: no index leads
/// to the entries of one.
TSomas SomarLotes(TCodigo empresa) {
    auto lotes = ExecutarSQL("select CODIGOLOTECTB, " + SomaEmCentavos("LCTOCTB", "VALORLCTOCTB", "DATALCTOCTB") + R"( / 100.0 SOMA
        from LCTOCTB
        where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOLOTECTB is not null
        group by CODIGOLOTECTB)",
                             {empresa});
    const auto CODIGOLOTECTB = lotes["CODIGOLOTECTB"], SOMA = lotes["SOMA"];
    TSomas somas;
    for (; !lotes.Eof(); lotes.Next()) somas[CODIGOLOTECTB.AsInteger()] = SOMA.AsFloat();
    return somas;
}

class TrlEntryBatches final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.25.1]"; }

    void ImprimirInterno() override {
        // The query reads the batches of the period, and would pass over one whose date is none.
        ConferirDatasGravadas("LOTECTB", "DATALOTECTB");
        const bool comSoma = Params().Texto("pTipo") == TipoComSoma;
        RepObjCaption(Report(), "data", Periodo());
        RepObjCaption(Report(), "valorlctotitulo", comSoma ? "Valor Lcto" : "");

        const auto CODIGOEMPRESA = Dados()["CODIGOEMPRESA"], CODIGOLOTECTB = Dados()["CODIGOLOTECTB"];
        TPaginasListagem paginas{Report()};
        for (Dados().First(); !Dados().Eof();) {
            paginas.Entrar(CODIGOEMPRESA.AsInteger());
            auto somas = comSoma ? SomarLotes(CODIGOEMPRESA.AsInteger()) : TSomas{};
            for (const TQuebra empresa{Dados(), {CODIGOEMPRESA}}; empresa.Continua(); Dados().Next()) {
                RepObjCaption(Report(), "valorlcto", comSoma ? FormatarValor(somas[CODIGOLOTECTB.AsInteger()]) : "");
                Report().RepPrintSection(scLote);
                InformarProgresso(Report(), Dados());
            }
        }
    }

private:
    std::string Periodo() const {
        const auto inicial = Params().Texto("pDataInicial"), final = Params().Texto("pDataFinal");
        return inicial.empty() || final.empty() ? "" : "Período: " + inicial + " a " + final;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryBatches)
