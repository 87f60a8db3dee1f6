// The managerial budget: a line for each row that the definition selects, each company on pages of its own.
#include "frame/breaks.h"
#include "frame/companies.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/header_block.h"

namespace {

constexpr int scLinha = 8;

class TrlBudgetMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.4.0]"; }

    void ImprimirInterno() override {
        auto& dados = Dados();
        const TField empresa = dados["CodigoEmpresa"];
        // Without pCentro the field stays empty, and ImprimirLinha then leaves the cost centre's
        // caption alone.
        const TField centro = Params().Flag("pCentro") ? dados["CodigoCentroCusto"] : TField{};
        RepObjCaption(Report(), "data", LegendaDoPeriodo());
        TnCabecalhoRelatorio cabecalho{Report(), CabecalhoSimples()};

        // The header has no step because the inner loop moves the cursor. With rows of companies
        // 1, 1, 2 the outer loop runs twice. Rows of one company must be adjacent, or it would get
        // a second header.
        for (dados.First(); !dados.Eof();) {
            cabecalho.Executar(empresa.AsInteger());
            for (const TQuebra quebra{dados, {empresa}}; quebra.Continua(); dados.Next()) ImprimirLinha(centro);
            // Pages restart only between companies, not after the last one.
            if (dados.Eof()) break;
            ReiniciarPaginas(Report());
        }
    }

private:
    /// In whole months.
    std::string LegendaDoPeriodo() const {
        // With either date missing the caption is blank, and no empty text reaches StrToDate.
        // Otherwise 15/02 to 10/03 shows as 01/02 to 31/03.
        const auto inicial = Params().Texto("pDataInicial"), final = Params().Texto("pDataFinal");
        if (inicial.empty() || final.empty()) return {};
        return "Período: " + DateToStr(StrToDate(inicial).InicioDoMes()) + " a " + DateToStr(StrToDate(final).FimDoMes());
    }

    void ImprimirLinha(const TField& centro) {
        // The caption must be set before the section prints, or the line would show the code of
        // the row before.
        if (centro.Existe()) RepObjCaption(Report(), "Step_1.Codigocentrocusto", FormatFloat("#", centro.AsFloat()));
        Report().RepPrintSection(scLinha);
        InformarProgresso(Report(), Dados());
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetMgmt)
