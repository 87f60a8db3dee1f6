// The allocation tables: each account's percentages by cost centre, closed by their total.
#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "listing.h"

namespace {

enum TSection : int { scConta = 8, scRateio = 9, scTotal = 10 };

struct TMapRateio {
    // Every field is found in the dataset given, none through another member.
    explicit TMapRateio(const TnClientDataSet& dados)
        : CODIGOEMPRESA{dados["CODIGOEMPRESA"]}, CONTACTB{dados["CONTACTB"]}, PERCRATEIO{dados["PERCRATEIO"]} {}

    TField CODIGOEMPRESA, CONTACTB, PERCRATEIO;
};

class TrlAllocationTables final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    void ImprimirInterno() override {
        const TMapRateio linha{Dados()};
        TPaginasListagem paginas{Report()};
        for (Dados().First(); !Dados().Eof();) {
            paginas.Entrar(linha.CODIGOEMPRESA.AsInteger());
            if (!ImprimirConta(linha)) return;
        }
    }

private:
    /// False when the user has cancelled, which leaves the account without its total.
    bool ImprimirConta(const TMapRateio& linha) {
        // Neither the lines nor the total name their account.
        ManterJuntas(Report(), {{scConta}, {scRateio, ContarRateios(linha)}, {scTotal}});
        Report().RepPrintSection(scConta);
        double total = 0;
        for (const TQuebra conta{Dados(), {linha.CODIGOEMPRESA, linha.CONTACTB}}; conta.Continua(); Dados().Next()) {
            Params().SetValues("pPercent", FormatFloat("#,##0.00######", linha.PERCRATEIO.AsFloat()));
            Report().RepPrintSection(scRateio);
            total += linha.PERCRATEIO.AsFloat();
            if (InformarProgresso(Report(), Dados())) return false;
        }
        Params().SetValues("pTotalPercent", FormatarValor(total));
        Report().RepPrintSection(scTotal);
        return true;
    }

    /// Of the account that starts at the current row.
    int ContarRateios(const TMapRateio& linha) const {
        const auto inicio = Dados().SavePoint();
        int rateios = 0;
        for (const TQuebra conta{Dados(), {linha.CODIGOEMPRESA, linha.CONTACTB}}; conta.Continua(); Dados().Next()) ++rateios;
        Dados().RestoreSavePoint(inicio);
        return rateios;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlAllocationTables)
