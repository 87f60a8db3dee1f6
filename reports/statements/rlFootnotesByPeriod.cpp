// The explanatory notes that the main dataset selects, as they come: no index, attached block, term or signature. Each company's
// pages are numbered from 1.
#include "frame/breaks.h"
#include "frame/companies.h"
#include "frame/layout.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/header_block.h"
#include "note_printer.h"

namespace {

// Walks the main dataset once and prints the text of each note through one shared section, setting
// the company and the caption before each print. The rows must come grouped by company, because
// every change of company runs the header again and restarts the page count.
class TrlFootnotesByPeriod final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.19.0]"; }

    void ImprimirInterno() override {
        auto& notas = Dados();
        const auto CodigoEmpresa = notas["CodigoEmpresa"], DETALHNOTAEXPLICA = notas["DETALHNOTAEXPLICA"];
        notas.First();
        TnCabecalhoRelatorio cabecalho{Report(), CabecalhoSimples()};
        cabecalho.Executar(CodigoEmpresa.AsInteger());
        const auto planilha = CriarPlanilha(
            Report(), {Params().Texto("pCodigoEmpresa"), "", Params().Texto("pDataNotaExplica"), Params().Texto("pDataNotaFim")});

        while (!notas.Eof()) {
            for (const TQuebra empresa{notas, {CodigoEmpresa}}; empresa.Continua(); notas.Next()) {
                Report().RepVar("ctbVSetEmpresa", {CodigoEmpresa.AsString()});
                RepObjCaption(Report(), "Memo", DETALHNOTAEXPLICA.AsString());
                Report().RepPrintSection(scTexto);
                InformarProgresso(Report(), notas);
            }
            // After the last company there is no row left to read a code from, so the header must
            // not run again.
            if (notas.Eof()) break;
            cabecalho.Executar(CodigoEmpresa.AsInteger());
            // Zero, not one, because the next page to start adds one.
            Report().SetPageNo(0);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlFootnotesByPeriod)
