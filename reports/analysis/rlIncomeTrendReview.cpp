// The horizontal or vertical analysis of the income statement: each company's or branch's lines in three consecutive periods.
#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "analysis_pages.h"
#include "analysis_report.h"
#include "analysis_table.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "frame/statement_lines.h"
#include "host/sql.h"

namespace {

enum TSection : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scCabecalho = 11,
    scCabecalhoComLogo = 12,
    scTermo = 13,
    scDataTermo = 15,
    scFecho = 17,
};

TOpcoesPaginasAnalise OpcoesPaginas(const TnpqPowerParam& params) {
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", {scCabecalho, scCabecalho, scCabecalhoComLogo});
    // Overrides the user's choice in pIncluirLogo when livroFolha is set.
    if (cabecalho.livroFolha) cabecalho.logotipo = false;
    const int tamanhoBanda = LerTamanhoBanda(params);
    // Two lines and two blank lines: the reserve for a section without one of its own, and the
    // room that must remain for the page fill to go on.
    const TEspaco folga{{scLinha, 2}, {scLinhaEmBranco, 2}};
    // A band taller than AlturaLinha reserves the lines that LinhasComFecho gives for its height;
    // at AlturaLinha or below, the common reserve serves.
    const TEspaco linha = tamanhoBanda > AlturaLinha ? TEspaco{{scLinha, LinhasComFecho(tamanhoBanda)}} : folga;
    return {.sectionLinha = scLinha,
            .cabecalho = cabecalho,
            .entrelinhas = {.sections = {scLinha, scLinhaEmBranco}, .aplicar = params.Flag("ReportFor"), .grafico = true},
            .paginacao = {.grafico = true,
                          .sectionFecho = scFecho,
                          .espaco = {{scLinha, linha}, {scLinhaEmBranco, linha}},
                          .espacoPadrao = folga,
                          .zebradas = {scLinha, scLinhaEmBranco},
                          .brancas = {scTermo, scDataTermo},
                          .sectionEspaco = scLinhaEmBranco,
                          .corInicial = clCinzaZebra},
            .espacoPreenchimento = folga,
            .termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
            .preencherNaQuebra = true};
}

/// What printing needs of the analysis dataset's current row.
struct TMapLinhaAnalisada {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLinhaAnalisada(const TnClientDataSet& dados)
        : ClassifContaDRE{dados["ClassifContaDRE"]},
          TipoClassifDRE{dados["TipoClassifDRE"]},
          DESCRCONTADRE{dados["DESCRCONTADRE"]},
          NaturezaContaDRE{dados["NaturezaContaDRE"]} {}

    // Bound once, these read whichever row the dataset stands on, so Ler has to be called during
    // the walk.
    TField ClassifContaDRE, TipoClassifDRE;
    TField DESCRCONTADRE, NaturezaContaDRE;

    // Fills four members and leaves the others at their defaults, the account code among them.
    // What printing asks of a line can rest only on these four.
    TLinhaDemonstrativo Ler() const {
        return {.classif = ClassifContaDRE.AsString(),
                .tipo = static_cast<int>(TipoClassifDRE.AsInteger()),
                .descricao = DESCRCONTADRE.AsString(),
                .natureza = static_cast<int>(NaturezaContaDRE.AsInteger())};
    }
};

// One run over the selected companies. The constructor reads the options and sets up the page, so
// the analysis must already have its kind and periods; ImprimirEmpresa then sums, totals and
// prints one company at a time with the same parts.
class TAnaliseResultado {
public:
    // Every part is built from the arguments, none from another member.
    explicit TAnaliseResultado(TnrwBaseAnaliseDll& analise)
        : FAnalise{analise},
          FReport{analise.Report()},
          FParams{analise.Params()},
          FFiltroOrigem{analise.Params().Texto("pFiltroOrigemLcto")},
          FImpSintetica{analise.Params().Flag("pImpSintetica")},
          FPularLinha{analise.Params().Flag("pPularLinha")},
          FInclLivroFolha{analise.Params().Flag("pInclLivroFol")},
          FColunas{analise, {.valor = "C", .percentual = "D"}},
          FTitulo{analise.Params()["pTituloRelDRE"]},
          FDemonstrativo{analise.Params(), tdDRE, analise.Periodo(), analise.Params().Texto("pFiltroOrigemLcto")},
          FPaginas{analise.Report(), OpcoesPaginas(analise.Params())} {
        FParams.SetValues("pTipoMovim", LegendaDemonstracao(analise));
        FDemonstrativo.Provedor().Definir({{"pIgnorarSaldoAnt", true}});
        AvisarFiltrosAtivos(FReport, analise.Periodo().final, FFiltroOrigem);
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FVerificacao.Verificar(FReport, empresa.codigo);

        // An account row carries its account's code, which may also be that of a line of the layout, and an account that feeds
        // two lines has a row under each.
        TQuadroAnalise quadro{FAnalise, "TipoClassifDRE;ClassifContaDRE;ContaDRE"};
        // One set of rules, dated at the start of the whole period, judges the lines of all three
        // columns.
        const TRegrasImpressao regras{empresa.codigo, FAnalise.Periodo().inicial};
        const auto somar = [&] {
            for (const int coluna : ColunasAnalise) {
                // The same provider serves every column, so its period has to be set before each
                // Gerar.
                FDemonstrativo.Provedor().DefinirPeriodo(FAnalise.PeriodoColuna(coluna));
                SomarColuna(quadro, coluna, FDemonstrativo.Gerar(empresa), regras);
            }
        };
        // When this gives false the company ends before anything of it is printed.
        if (!LerEmMoeda(FReport, empresa, somar)) return;
        // Comes after all three columns are summed and before ImprimirLinhas reads values and
        // percentages back.
        FAnalise.TotalizarAnalise(FParams.Codigo("pContaDRE"), "ContaDRE");
        FPaginas.IniciarEmpresa(empresa);

        // Without a printed line the term and the fill are skipped too, or they would make a page
        // with no analysis on it.
        if (!ImprimirLinhas(quadro)) return;
        FPaginas.ImprimirTermo(FAnalise.Periodo().final);
        FPaginas.CompletarEFecharPagina();
    }

private:
    // Adds one period's lines to its column. A line that an earlier column already brought finds
    // its row again by the key, so its three values end up side by side.
    static void SomarColuna(TQuadroAnalise& quadro, int coluna, const TLinhasDemonstrativo& linhas,
                            const TRegrasImpressao& regras) {
        const TLinhaDemonstrativo* anterior = nullptr;
        for (const auto& l : linhas) {
            // Catches only repeats that stand next to each other, and compares with the line just
            // before even if that one was left out. Two neighbours with the same type,
            // classification and code and a balance of 300 add 300, not 600.
            const bool repetida =
                anterior && anterior->tipo == l.tipo && anterior->classif == l.classif && anterior->codigo == l.codigo;
            anterior = &l;
            if (repetida || !regras.Admite(l.imprimir, l)) continue;
            // The values follow the field order of CriarCursorDeDados; type, classification and
            // code, at positions 4, 5 and 0, make the key.
            quadro.Somar({l.codigo, l.regime, l.movimento, l.descricao, l.tipo, l.classif, l.classifConta, l.imprimir, l.natureza},
                         coluna, l.saldo);
        }
    }

    /// False when there was none to print.
    bool ImprimirLinhas(TQuadroAnalise& quadro) {
        using TLinha = std::pair<TLinhaDemonstrativo, TFiguras>;
        const TMapLinhaAnalisada campos{FAnalise.DadosAnalise()};
        // Classification leads this order, so the rows that share one stand together, first by
        // type and then by the account's own classification. It also replaces the key order, which
        // is why the sums must be finished.
        const auto linhas = quadro.Linhas<TLinhaDemonstrativo>("ClassifContaDRE;TipoClassifDRE;ClassifConta;DESCRCONTADRE;ContaDRE",
                                                               [&] { return campos.Ler(); });
        // Used both to skip a row and to count the lines kept together, so account rows hidden by
        // pImpSintetica reserve no room.
        const auto imprime = [&](const TLinha& linha) { return !(FImpSintetica && linha.first.Conta()); };
        bool imprimiu = false;
        for (std::size_t indice = 0; indice < linhas.size(); ++indice) {
            const auto& [linha, figuras] = linhas[indice];
            if (!imprime(linhas[indice])) continue;
            // Each group after its blank line.
            const auto juntas = LinhasEBrancasDoGrupo(
                std::span<const TLinha>{linhas}.subspan(indice), nullptr, imprime,
                [&](const TLinha& abaixo, const TLinha* /*acima*/) { return Separada(abaixo.first); }, &TLinha::first);
            // A single line needs no company on its page; the test made before every section is
            // enough for it.
            if (juntas.linhas > 1) FPaginas.ManterLinhasJuntas(juntas);
            ImprimirLinha(linha, figuras);
            imprimiu = true;
        }
        // Stays false when there are no rows, and also when every row was an account hidden by
        // pImpSintetica.
        return imprimiu;
    }

    /// A blank line comes before each group when asked.
    bool Separada(const TLinhaDemonstrativo& linha) const { return FPularLinha && linha.Grupo(); }

    // The parameters are written first because the line's section prints what they hold at that
    // moment.
    void ImprimirLinha(const TLinhaDemonstrativo& linha, const TFiguras& figuras) {
        FColunas.Escrever(figuras, [&](double valor) { return ValorPelaNatureza(valor, linha.natureza); });
        FParams.SetValues("pDescriContaDRE", linha.Texto(FInclLivroFolha));
        // The same test that ImprimirLinhas counts blank lines with; if the two differed, the room
        // reserved would not match what prints.
        if (Separada(linha)) FPaginas.ImprimirLinhaEmBranco();
        FPaginas.ImprimirLinha(NegritoSe(linha.PrimeiroNivel()));
    }

    TnrwBaseAnaliseDll& FAnalise;
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const std::string FFiltroOrigem;
    const bool FImpSintetica;
    const bool FPularLinha;
    const bool FInclLivroFolha;

    // The members are built in the order of their declaration, whatever the order of the
    // initialiser list.
    const TColunasAnalise FColunas;
    const TTituloMaiusculo FTitulo;
    TProvedorDemonstrativo FDemonstrativo;
    TPaginasAnalise FPaginas;
    TVerificacaoEmpresa FVerificacao;
};

/// 0 for a company without an income statement layout.
TCodigo BuscarCodigoDRE(TCodigo empresa) {
    // Without a row, or with a null code in it, the value is null, which AsInteger reads as 0.
    return PegarValorCampo("CFGPLANOESPEC", "CODIGODRE", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa}).AsInteger();
}

// Joins the form's behaviour to the run: in a vertical analysis it keeps pCodigoDRE in step with
// the chosen company, and ImprimirInterno does the printing.
class TrlIncomeTrendReview final : public TRelatorioAnalise<TRelatorioLivroFolha<TnrwBaseAnaliseDll>> {
public:
    using TRelatorioAnalise::TRelatorioAnalise;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    // The order is a contract with SomarColuna, which passes its values by position: a field
    // added, removed or moved here needs the same change there.
    TFieldDefs CriarCursorDeDados() const override {
        return {{"ContaDRE", TFieldType::Real},           {"ImpDRERegime", TFieldType::Inteiro},
                {"Movimento", TFieldType::Inteiro},       {"DESCRCONTADRE", TFieldType::Texto, 50},
                {"TipoClassifDRE", TFieldType::Inteiro},  {"ClassifContaDRE", TFieldType::Texto, 30},
                {"ClassifConta", TFieldType::Texto, 30},  {"ImprimirContaDRE", TFieldType::Inteiro},
                {"NaturezaContaDRE", TFieldType::Inteiro}};
    }

    void DepoisConfigurar(TnForm& form) override {
        TRelatorioAnalise::DepoisConfigurar(form);
        // Sets the kind from pTipoAnalise, so it must come before the test of Analise() below.
        ConfigurarAnalise();
        if (Analise() != TAnalise::Vertical) return;
        // Covers the company the form opens with; later choices come through DoParamChange.
        AtualizarCodigoDRE();
        // The hidden controls still hold their values, which AtualizarCodigoDRE goes on reading
        // and writing.
        for (const auto* nome : {"pCodigoEmpresa", "pCodigoDRE"}) Report().EdFindFieldControl(nome).Visible = false;
    }

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioAnalise::DoParamChange(param);
        if (Analise() == TAnalise::Vertical && param.Is("pCodigoEmpresa")) AtualizarCodigoDRE();
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        // An empty selection ends the run before the analysis dataset is made; without a base date
        // it ends before any page is set up.
        if (empresas.empty() || !IniciarAnalise()) return;
        ExigirInteiros(Params(), {"pIncluirLogo", "pInclLivroFol", "pFrenteVerso", "pImpSintetica"});
        // Built only now because its constructor reads the periods and column titles that
        // IniciarAnalise prepares. It lasts for all the companies, and the page setup is taken
        // back when it goes.
        TAnaliseResultado analise{*this};
        for (const auto& empresa : empresas) analise.ImprimirEmpresa(empresa);
    }

private:
    /// The form offers the base line of a vertical analysis out of the company's own layout.
    void AtualizarCodigoDRE() {
        // Text that is no number counts as company 0 instead of raising while the user is still
        // typing.
        const auto empresa = StrToIntDef(Report().EdFindFieldControl("pCodigoEmpresa").GetAsString(), 0);
        Report().EdFindFieldControl("pCodigoDRE").SetValue(BuscarCodigoDRE(empresa));
    }
};

}  // namespace

// The class lives in an unnamed namespace and cannot be named from other sources, so the
// registration has to stand in this one.
REGISTRAR_RELATORIO(TrlIncomeTrendReview)
