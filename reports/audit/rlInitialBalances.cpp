// The opening balances that were loaded into the books, by branch and by currency or account.
#include "frame/amounts.h"
#include "frame/registration.h"
#include "initial_loads.h"

namespace {

// These numbers are what RepPrintSection receives, so they must stay in step with the sections of
// the report's layout.
enum TSection : int { scFilial = 8, scGrupo = 9, scLinha = 10, scTotal = 11, scSeparador = 12 };

// An order other than ogPorCodigo, whatever its number, is taken as ogPorNome, so the base class
// receives one of these two.
TOpcoesImplantacao LerOpcoes(const TnpqPowerParam& params) {
    return {.porConta = params.Inteiro("pQuebra") == qbPorConta,
            .ordem = params.Inteiro("poStep_1", ogPorCodigo) == ogPorCodigo ? ogPorCodigo : ogPorNome,
            .colunaValor = "ValorSaldo",
            .colunaNatureza = "NaturezaSaldo"};
}

class TImplantacaoContabil final : public TListagemImplantacao {
public:
    // The base is constructed first, so FLinha already describes the line level when its caption
    // becomes the title.
    explicit TImplantacaoContabil(TnrwReport& report) : TListagemImplantacao{report, LerOpcoes(report.GetParams())} {
        FParams.SetValues("pTitulo", FLinha.legenda);
    }

private:
    // A branch has its own parameter and section; a block of another level shares pCabecalho and
    // scGrupo.
    void ImprimirCabecalho(const TBloco& bloco) override {
        const bool filial = bloco.nivel == nvFilial;
        FParams.SetValues(filial ? "pFilial" : "pCabecalho", bloco.legenda + ": " + bloco.descricao);
        FReport.RepPrintSection(filial ? scFilial : scGrupo);
    }

    // Reads the row on which FDados stands, so it must run before the dataset moves on. The
    // amounts arrive as finished text, unlike those of a block, which ImprimirTotal formats
    // itself.
    void ImprimirLinha(const TLados& valor) override {
        FParams.SetValues("R1", FDados[FLinha.codigo].Value());
        FParams.SetValues("R2", FDados[FLinha.nome].Value());
        FParams.SetValues("R3", valor.debito);
        FParams.SetValues("R4", valor.credito);
        FParams.SetValues("R5", FDados["DataSaldo"].Value());
        FReport.RepPrintSection(scLinha);
    }

    // The level in quebra decides where the separator goes. With nvFilial, the group's total
    // prints none and the branch's total, which has that level, prints it; with another value it
    // stands under the group's total and a branch's total gets none.
    void ImprimirTotal(const TBloco& bloco, TNivel quebra) override {
        FParams.SetValues("pTotal", "Total da " + bloco.legenda + (bloco.nivel == nvGrupo ? ":  " : ": ") + bloco.descricao);
        FParams.SetValues("TR3", FormatarValor(bloco.debito));
        FParams.SetValues("TR4", FormatarValor(bloco.credito));
        FReport.RepPrintSection(scTotal);
        // The separator follows the group's total, but waits for the branch's when another branch comes next.
        if (bloco.nivel == (quebra == nvFilial ? nvFilial : nvGrupo)) FReport.RepPrintSection(scSeparador);
    }
};

class TrlInitialBalances final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.20.0]"; }

    void ImprimirInterno() override {
        if (!Dados().IsEmpty()) TImplantacaoContabil{Report()}.Imprimir();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlInitialBalances)
