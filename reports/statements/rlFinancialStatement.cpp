// One accounting statement of the kind that the definition names, per company or branch, perhaps beside an earlier period. Its
// group lines carry their own values, so it prints no totals.
#include "comparison.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "statement_pages.h"

namespace {

// Builds one TDemonstrativo for the whole run and has it print one company after another. Its
// constructor reads the choices, arranges the columns and shows the notices once; after that, each
// company goes through opening, generation, printing and closing. FComparativo drives the
// printing: it calls back to learn which lines each period admits, which ones a blank line
// precedes and how a line prints. Lines reach the paper through report parameters, so the values
// must be written before the section that shows them is printed.
enum TSection : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scAssinaturas = 10,
    scCabecalho = 11,
    scCabecalhoComLogo = 12,
    scTermo = 13,
    scTitulosComparativos = 14,
    scDataTermo = 15,
    scFecho = 17,
    scMaisAssinaturas = 18,
};

// The first code of the table found anywhere in the report's identification wins, so an
// identification containing DFCD gives tdDFCD and pTipoProcesso is not read. The parameter decides
// only when no code is found.
int PegarTipoDemonstrativo(TnrwReport& report) {
    constexpr std::pair<const char*, int> Siglas[] = {{"DRE", tdDRE},   {"DVA", tdDVA},   {"DFCD", tdDFCD},
                                                      {"DFCI", tdDFCI}, {"DLPA", tdDLPA}, {"DRA", tdDRA}};
    for (const auto& [sigla, tipo] : Siglas)
        if (report.Identificacao().find(sigla) != std::string::npos) return tipo;
    return InteiroEstrito(report.GetParams(), "pTipoProcesso");
}

// A null line, one that the period does not have, counts as 0, so callers pass the pointer without
// checking it.
double ValorExibido(const TLinhaDemonstrativo* linha) { return linha ? ValorPelaNatureza(linha->saldo, linha->natureza) : 0; }

TOpcoesPaginas OpcoesPaginas(const TnpqPowerParam& params, bool comparativo, bool livroFolha, bool grafico) {
    // The section of comparative titles is handed over only when there is an earlier period;
    // otherwise SemSection takes its place.
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo),
                                        comparativo ? scTitulosComparativos : SemSection);
    cabecalho.logotipo = FlagEstrito(params, "pIncluirLogo");
    cabecalho.livroFolha = livroFolha;
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.frenteVerso = params.Flag("pFrenteVerso", true);
    const int altura = LerTamanhoBanda(params);
    // Read before the options are built, so that nothing raises once part of them holds memory.
    TRecParams assinaturas = LerAssinaturasComData(params, {scAssinaturas, scMaisAssinaturas, scFecho});
    // The default space depends on the band height: above AlturaLinha it is LinhasComFecho(altura)
    // lines, otherwise two lines plus two blank ones.
    return {.cabecalho = cabecalho,
            .paginacao = {.grafico = grafico,
                          .sectionFecho = scFecho,
                          .espacoPadrao = altura > AlturaLinha ? TEspaco{{scLinha, LinhasComFecho(altura)}}
                                                               : TEspaco{{scLinha, 2}, {scLinhaEmBranco, 2}},
                          .zebradas = {scLinha, scLinhaEmBranco},
                          .corInicial = clCinzaZebra},
            .encerramento = {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                             .assinaturas = std::move(assinaturas),
                             .espacoTermo = {{scLinhaEmBranco, 4}, {scDataTermo, 2}}}};
}

/// The choices that more than one part of the statement follows.
struct TEscolhasDemonstrativo {
    std::string filtroOrigem;
    bool grafico;
    bool inclPerAnt;
    bool livroFolha;
};

TEscolhasDemonstrativo LerEscolhas(const TnpqPowerParam& params) {
    return {.filtroOrigem = params.Texto("pFiltroOrigemLcto"),
            .grafico = params.Flag("pGrafico"),
            .inclPerAnt = params.Flag("pInclPeriodoAnt", true),
            .livroFolha = params.Flag("pInclLivroFol", true)};
}

class TDemonstrativo {
public:
    // Delegates so that the choices are read once and the same values reach every part; the
    // temporary lives until the private constructor ends.
    explicit TDemonstrativo(TnrwReport& report) : TDemonstrativo{report, LerEscolhas(report.GetParams())} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.IniciarEmpresa(empresa);
        // A false result leaves before the notes are looked up, so neither the lines nor the
        // closing below are printed for that company.
        if (!FComparativo.Gerar(empresa, PegarTipoSaldoCtbEmpresa(empresa.codigo, FParams.Inteiro("pTipoSaldoCtb")))) return;

        // The printing callback captures this index by reference, so it may run only while this
        // call lasts.
        const TIndiceNotas notas{empresa.codigo, FParams.Texto("pIndiceNotaExplica")};
        // Separada is handed over here and also asked in ImprimirLinha before the blank section
        // prints; using one function for both keeps the two answers alike.
        FComparativo.Imprimir({.admiteAtual = RegrasEm(empresa, "pDataInicial"),
                               .admiteAnterior = RegrasEm(empresa, "pDataInicialPerAnt"),
                               .imprimir = [&](const TLinhaComparada& comparada) { ImprimirLinha(comparada, notas); },
                               .separada = [&](const TLinhaDemonstrativo& linha) { return Separada(linha); },
                               .manterJuntas = [&](TLinhasJuntas juntas) { FPaginas.ManterJuntas(scLinha, juntas); }});
        FPaginas.Encerrar();
        // Only the chart layout prints this section here, and it has to come after Encerrar.
        if (FGrafico) FReport.RepPrintSection(scFecho);
    }

private:
    // Every part is built from the arguments, none from another member.
    TDemonstrativo(TnrwReport& report, const TEscolhasDemonstrativo& escolhas)
        : FReport{report},
          FParams{report.GetParams()},
          FFiltroOrigem{escolhas.filtroOrigem},
          FGrafico{escolhas.grafico},
          FInclPerAnt{escolhas.inclPerAnt},
          FLivroFolha{escolhas.livroFolha},
          FEspacarTitulos{escolhas.livroFolha && report.GetParams().Flag("ReportFor")},
          FPularLinha{report.GetParams().Flag("pPularLinha")},
          FDescricao{report.GetParams()["pDescriContaDem"]},
          FSaldo{report.GetParams(), "pSaldoContaDem", "pP1"},
          FSaldoAnterior{report.GetParams(), "pSaldoContaDemAnt", "pP2"},
          FTitulo{report.GetParams()["pTituloRelDem"]},
          FComparativo{
              report,
              {.tipo = PegarTipoDemonstrativo(report), .comAnterior = escolhas.inclPerAnt, .filtroOrigem = escolhas.filtroOrigem}},
          FEntrelinhas{report,
                       {.sections = {scLinha, scLinhaEmBranco},
                        .aplicar = escolhas.grafico || report.GetParams().Flag("ReportFor"),
                        .grafico = escolhas.grafico}},
          FPaginas{report, OpcoesPaginas(report.GetParams(), escolhas.inclPerAnt, escolhas.livroFolha, escolhas.grafico)} {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        // Runs in the body because it reads FInclPerAnt, FGrafico and FReport, which must be set
        // by then.
        PosicionarColunas();
        AvisarFiltrosAtivos(report, FParams.Data("pDataFinal"), FFiltroOrigem);
    }

    /// Each period has the rules of the tax regime in which it starts.
    TComparativo::TAdmite RegrasEm(const TEmpresa& empresa, std::string_view data) const {
        // bind_front stores the rules object by value, so the result does not point at the
        // temporary built here.
        return std::bind_front(&TRegrasImpressao::Admite, TRegrasImpressao{empresa.codigo, FParams.Data(data)});
    }

    /// Without an earlier period, the right-hand column shows the period's value.
    void PosicionarColunas() {
        // The second column costs the description 162 units of width: 636 - 474.
        constexpr int MargemModoTexto = 30, LarguraComDuasColunas = 474, LarguraComUmaColuna = 636;
        // A layout without this object gives null and is left as it is.
        if (auto* descricao = FReport.ObjectByName("pDescriContaDem")) {
            descricao->width = FInclPerAnt ? LarguraComDuasColunas : LarguraComUmaColuna;
            // With a chart, the description keeps the left position of its layout.
            if (!FGrafico) descricao->left = MargemModoTexto;
        }
        // Without an earlier period the left-hand pair is hidden below, so the right-hand objects
        // are pointed at the current value and its parenthesis. Changing one of these steps
        // without the other would show a value twice or not at all.
        RepObjCaption(FReport, "pSaldoContaDEMAnt", FInclPerAnt ? "[pSaldoContaDEMAnt]" : "[pSaldoContaDEM]");
        RepObjCaption(FReport, "pP2", FInclPerAnt ? "[pP2]" : "[pP1]");
        MostrarObjetos(FReport, {"pSaldoContaDEM", "pP1"}, FInclPerAnt);
        // These period labels appear only without the comparison, which has its own titles section
        // in the header.
        MostrarObjetos(FReport, {"pPeriodo", "pPeriodoLogo"}, !FInclPerAnt);
        if (!FGrafico) MostrarObjetos(FReport, {"Etiqueta10", "Etiqueta12"}, !FInclPerAnt);
    }

    /// A blank line comes before each group when asked.
    bool Separada(const TLinhaDemonstrativo& linha) const { return FPularLinha && linha.Grupo(); }

    void ImprimirLinha(const TLinhaComparada& comparada, const TIndiceNotas& notas) {
        const auto& [linha, atual, anterior] = comparada;
        FDescricao.SetValue(linha.Texto(FEspacarTitulos, notas));
        // A title line clears both columns. On other lines, a period that lacks the line is
        // written as 0 rather than cleared.
        if (TnUtilDemonstContabil::SomenteTitulo(linha.imprimir)) {
            FSaldo.Limpar();
            FSaldoAnterior.Limpar();
        } else {
            FSaldo.Escrever(ValorExibido(atual));
            FSaldoAnterior.Escrever(ValorExibido(anterior));
        }
        if (Separada(linha)) FReport.RepPrintSection(scLinhaEmBranco);
        // Worked out afresh for each line, since all lines share one section and the bold of a
        // first-level line must not pass to the next.
        AplicarEstiloSection(FReport, scLinha, NegritoSe((FLivroFolha || FGrafico) && linha.PrimeiroNivel()));
        FReport.RepPrintSection(scLinha);
    }

    // Both references point into the report given to the constructor, so that report must outlive
    // this object.
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const std::string FFiltroOrigem;
    const bool FGrafico;
    const bool FInclPerAnt;
    const bool FLivroFolha;
    // Needs both pInclLivroFol and ReportFor; either one alone leaves it false.
    const bool FEspacarTitulos;
    const bool FPularLinha;

    // Refers to the report's own parameter, so setting it in ImprimirLinha changes what the next
    // printed section shows.
    TnpqParamItem& FDescricao;
    const TColunaValor FSaldo;
    const TColunaValor FSaldoAnterior;

    TTituloMaiusculo FTitulo;
    TComparativo FComparativo;
    TEntrelinhas FEntrelinhas;
    TPaginasDemonstrativo FPaginas;
};

class TrlFinancialStatement final : public TRelatorioAssinado<TRelatorioLivroFolha<>> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        // Leaves before TDemonstrativo is built, since its constructor already changes the layout
        // and gives notices.
        if (empresas.empty()) return;
        TDemonstrativo demonstrativo{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            // Asked before each company, so a true answer ends the run without starting that one;
            // the companies already printed stay.
            if (progresso.Avancar()) return;
            demonstrativo.ImprimirEmpresa(empresa);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlFinancialStatement)
