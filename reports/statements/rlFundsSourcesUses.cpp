// The statement of sources and uses of funds of each company in the main dataset, perhaps beside an earlier period.
#include "comparison.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/registration.h"
#include "host/format.h"
#include "statement_pages.h"

namespace {

// Prints the statement for each entry of the company list, generating the lines, opening the
// header and then letting FComparativo call back for every line. The closing is a separate step,
// taken only after the last entry of a company and only if that entry had a statement. The page
// header is not printed by this flow directly: FEventos calls a handler before each section, and
// that handler prints it when the page header section comes up.
enum TSection : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scCabecalho = 11,
    scCabecalhoComLogo = 12,
    scAssinaturas = 13,
    scTermo = 14,
    scTitulosComparativos = 15,
    scDataTermo = 16,
    scMaisAssinaturas = 18,
    scFimAssinaturas = 19,
};

/// The values of IMPRIMIRCONTADRE that this statement knows. It does not go by the host's rules, nor by the tax regime.
enum TImprimirConta : int { icSempre = 1, icNaoZero, icPositivo, icNaoNegativo, icNegativo, icNaoPositivo };

// Decides by the sign of the balance. A balance of -50 is admitted by codes 1, 2, 5 and 6, and a
// zero balance by 1, 4 and 6. Any code outside 1 to 6, including 0, keeps the line out.
bool Admite(int imprimir, const TLinhaDemonstrativo& linha) {
    switch (imprimir) {
        case icSempre: return true;
        case icNaoZero: return !EhZero(linha.saldo);
        case icPositivo: return EhPositivo(linha.saldo);
        case icNaoNegativo: return !EhNegativo(linha.saldo);
        case icNegativo: return EhNegativo(linha.saldo);
        case icNaoPositivo: return !EhPositivo(linha.saldo);
        default: return false;
    }
}

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo));
    opcoes.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    opcoes.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    // Set after LerOpcoesCabecalho, so it overrides whatever that call put there.
    opcoes.porFilial = false;
    return opcoes;
}

class TOrigensAplicacoes {
public:
    // Every part is built from the arguments, none from another member.
    explicit TOrigensAplicacoes(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FInclPerAnt{report.GetParams().Flag("pInclPeriodoAnt")},
          FEnfase{report.GetParams().Flag("pInclLivroFol")},
          FPularLinha{report.GetParams().Flag("pPularLinha")},
          FDescricao{report.GetParams()["pDescriContaDOAR"]},
          FSaldo{report.GetParams(), "pSaldoContaDOAR", "pP1"},
          FSaldoAnterior{report.GetParams(), "pSaldoContaDOARAnt", "pP2"},
          FComparativo{report, {.tipo = tdDOAR, .comAnterior = report.GetParams().Flag("pInclPeriodoAnt")}},
          FEntrelinhas{report, {.sections = {scLinha, scLinhaEmBranco}, .aplicar = report.GetParams().Flag("ReportFor")}},
          FCabecalho{report, OpcoesCabecalho(report.GetParams())},
          FEncerramento{
              report,
              FCabecalho,
              {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
               .assinaturas = LerAssinaturasComData(report.GetParams(), {scAssinaturas, scMaisAssinaturas, scFimAssinaturas})}},
          FEventos{report, {.antesSection = [this](int section) { DoAntesImprimirSection(section); }}} {
        // The layout is arranged once, in the body, since it depends on FInclPerAnt and FReport;
        // it then holds for all companies.
        PosicionarColunas();
        ExibirMoeda(FParams);
        AvisarFiltrosAtivos(report, FParams.Data("pDataFinal"));
    }

    /// False when the company has no such statement.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        // Comes before the generation, so the differences are checked even for a company that
        // turns out to have no statement.
        VerificarDiferencasLcto(empresa.codigo, FReport);
        // Returns before the header and the closing are started, so the caller has nothing to
        // close when this is false.
        if (!FComparativo.Gerar(empresa)) return false;
        FCabecalho.Executar(empresa.codigo);
        FEncerramento.IniciarEmpresa(empresa);
        // Both periods use the same Admite, each with its own line, so an account may appear for
        // the sake of only one of them.
        FComparativo.Imprimir({.admiteAtual = Admite,
                               .admiteAnterior = Admite,
                               .imprimir = [this](const TLinhaComparada& comparada) { ImprimirLinha(comparada); },
                               .separada = [this](const TLinhaDemonstrativo& linha) { return Separada(linha); },
                               .manterJuntas =
                                   [this](TLinhasJuntas juntas) {
                                       // The space asked for covers the lines and the blank ones
                                       // between them, as they print in two different sections.
                                       ManterJuntas(FReport, {{scLinha, juntas.linhas}, {scLinhaEmBranco, juntas.brancas}});
                                   }});
        return true;
    }

    // Kept apart from ImprimirEmpresa because a company may take several entries in a row and must
    // be closed once, after the last.
    void EncerrarEmpresa() { FEncerramento.Imprimir(); }

private:
    /// The earlier period takes the right-hand column, and pushes the period's to the left.
    void PosicionarColunas() {
        constexpr int Descricao = 30, LarguraDescricao = 606, Valor = 642, Parentese = 780, LarguraColuna = 150;
        // With an earlier period everything on the left gives up one column of 150: the
        // description narrows from 606 to 456, the value moves from 642 to 492 and the parenthesis
        // from 780 to 630. Without it the shift is 0.
        const int recuo = FInclPerAnt ? LarguraColuna : 0;
        PosicionarObjetos(FReport, {"pDescriContaDOAR"}, Descricao, LarguraDescricao - recuo);
        PosicionarObjetos(FReport, {"pSaldoContaDOAR"}, Valor - recuo);
        PosicionarObjetos(FReport, {"pP1"}, Parentese - recuo);
        MostrarObjetos(FReport, {"pSaldoContaDOARAnt", "pP2"}, FInclPerAnt);
        MostrarObjetos(FReport, {"pPeriodoAtual", "pPeriodoLogoAtual", "Etiqueta11", "Etiqueta12"}, !FInclPerAnt);
    }

    /// A blank line comes before each group when asked.
    bool Separada(const TLinhaDemonstrativo& linha) const { return FPularLinha && linha.Grupo(); }

    /// The sign alone decides the parentheses, whatever the line's nature.
    void ImprimirLinha(const TLinhaComparada& comparada) {
        const auto& [linha, atual, anterior] = comparada;
        FDescricao.SetValue(linha.Texto(FEnfase));
        // The balance goes in as it is, with its sign, and a period without the line is written as
        // 0.
        FSaldo.Escrever(atual ? atual->saldo : 0);
        FSaldoAnterior.Escrever(anterior ? anterior->saldo : 0);
        if (Separada(linha)) FReport.RepPrintSection(scLinhaEmBranco);
        // Applied to every line, bold or not, because they all print through the same section.
        AplicarEstiloSection(FReport, scLinha, NegritoSe(FEnfase && linha.PrimeiroNivel()));
        FReport.RepPrintSection(scLinha);
    }

    void DoAntesImprimirSection(int section) {
        // The handler is called for sections of all kinds, and without this test the header would
        // print before each of them.
        if (section != SectionCabecalhoPagina) return;
        FCabecalho.ImpressaoCabecalho();
        // Follows the header, so the column titles stand at the top of each page of a comparison.
        if (FInclPerAnt) FReport.RepPrintSection(scTitulosComparativos);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FInclPerAnt;
    // Read from pInclLivroFol; it affects both the text of the lines and the bold of the first
    // level.
    const bool FEnfase;
    const bool FPularLinha;

    TnpqParamItem& FDescricao;
    const TColunaValor FSaldo;
    const TColunaValor FSaldoAnterior;

    TComparativo FComparativo;
    TEntrelinhas FEntrelinhas;
    // The closing only keeps the header by reference.
    TnCabecalhoRelatorio FCabecalho;
    // Must stay declared after FCabecalho: members are built in declaration order, and its
    // constructor receives the header.
    TEncerramento FEncerramento;
    // Last: its handler prints the header above whenever a page starts, from the moment it is built.
    TEventos FEventos;
};

class TrlFundsSourcesUses final : public TRelatorioAssinado<> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.19.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        // Checked before the statement object is built, since its constructor already reads these
        // parameters and changes the layout.
        ExigirInteiros(Params(), {"pAssinCont", "pIncluirLogo", "pInclLivroFol", "pFrenteVerso"});

        TOrigensAplicacoes demonstracao{Report()};
        const int total = static_cast<int>(empresas.size());
        // Progress is reported as 1 to total, and a true answer ends the loop before that entry
        // prints.
        for (int i = 0; i < total && !Report().CSLShowProgress(i + 1, total); ++i) {
            // The end of the list is tested first, so the next element is never read past it.
            // Codes 1, 1, 2 give false, true, true.
            const bool ultimaDaEmpresa = i + 1 == total || empresas[i + 1].codigo != empresas[i].codigo;
            // The order of the two conditions matters: printing comes first so that it happens for
            // every entry, and the second only decides on the closing.
            if (demonstracao.ImprimirEmpresa(empresas[i]) && ultimaDaEmpresa) demonstracao.EncerrarEmpresa();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlFundsSourcesUses)
