// The opening balances that were loaded for the cost centres, by branch and by currency or account.
#include "frame/amounts.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "host/format.h"
#include "initial_loads.h"

namespace {

// The numbers go to RepPrintSection and must agree with the layout. One heading section serves the
// blocks of all levels, which only their indent tells apart.
enum TSection : int { scCabecalho = 8, scLinha = 9, scTotal = 10, scSeparador = 11 };

TOpcoesImplantacao LerOpcoes(const TnpqPowerParam& params) {
    // This arrangement also has a line per currency; the further group level that it asks for does not exist.
    constexpr int porContaComMaisUmNivel = 6;
    const auto quebra = InteiroEstrito(params, "pQuebra");
    // Arrangements qbPorConta and 6 both set porConta; another value leaves it false.
    return {.porConta = quebra == qbPorConta || quebra == porContaComMaisUmNivel,
            .ordem = InteiroEstrito(params, "poStep_1"),
            .colunaValor = "ValorSaldoGer",
            .colunaNatureza = "NaturSaldoGer"};
}

class TImplantacaoGerencial final : public TListagemImplantacao {
public:
    explicit TImplantacaoGerencial(TnrwReport& report) : TListagemImplantacao{report, LerOpcoes(report.GetParams())} {
        // R1 is shared: it holds the line level's caption until the first line or total overwrites
        // it, so this has to happen before Imprimir runs.
        FParams.SetValues("R1", FLinha.legenda);
        for (const char* semUso : {"R2", "D2"}) FParams[semUso].Clear();
    }

private:
    // The numeric value of the level sets the indent, three spaces for each step: a level of value
    // 2 is moved 6 spaces. Renumbering TNivel would therefore shift the printed headings and
    // totals.
    static std::string Recuo(const TBloco& bloco) {
        constexpr int porNivel = 3;
        return Espacos(porNivel * bloco.nivel);
    }

    void ImprimirCabecalho(const TBloco& bloco) override {
        FParams.SetValues("pCabecalho", Recuo(bloco) + bloco.legenda + ": " + bloco.descricao);
        FReport.RepPrintSection(scCabecalho);
    }

    void ImprimirLinha(const TLados& valor) override {
        FParams.SetValues("R1", FDados[FLinha.codigo].Value());
        FParams.SetValues("D1", FDados[FLinha.nome].Value());
        ImprimirValores(scLinha, valor);
    }

    void ImprimirTotal(const TBloco& bloco, TNivel quebra) override {
        FParams.SetValues("R1", Recuo(bloco) + "Total da " + bloco.legenda + ": " + bloco.descricao);
        ImprimirValores(scTotal, {FormatarValor(bloco.debito), FormatarValor(bloco.credito)});
        // The separator closes the outermost block that ends. When quebra is nvFilial, the group's
        // total passes without one and the branch's total prints it; when the company itself
        // changes, none is printed.
        if (bloco.nivel == quebra && quebra != nvEmpresa) FReport.RepPrintSection(scSeparador);
    }

    // Shared by lines and totals, so both fill the same columns. Debit goes to R6 and credit to
    // R5, against the order of the numbers, and a caller must give the debit first in the pair.
    void ImprimirValores(int section, const TLados& valor) {
        FParams.SetValues("R6", valor.debito);
        FParams.SetValues("R5", valor.credito);
        FReport.RepPrintSection(section);
    }
};

class TrlInitialBalancesMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        // The listing is a temporary that lives until Imprimir returns; without data it is not
        // even built.
        if (!Dados().IsEmpty()) TImplantacaoGerencial{Report()}.Imprimir();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlInitialBalancesMgmt)
