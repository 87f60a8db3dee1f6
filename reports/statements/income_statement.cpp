/*
 * Prints one income statement for each company or branch in the list. One or two provider runs are
 * merged into a single ordered list, and a loop over it prints titles and accounts while the
 * groups still open give their totals below. The date parameters are read first and then
 * overwritten with captions, so the order of construction matters. Titles, accounts and totals
 * share the variables of one band, which are cleared after each of them prints. The quarterly
 * model adds the second run, a second value on accounts and totals, and its own spacing and
 * signature bands.
 */
#include "income_statement.h"

#include <algorithm>
#include <span>

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/layout.h"
#include "frame/progress.h"
#include "frame/statement_lines.h"
#include "frame/totals_below.h"
#include "host/format.h"
#include "statement_pages.h"

namespace {

// These numbers go unchanged to RepPrintSection, so they must match the bands of this layout. The
// notes' layout uses some of the same names with other numbers: scTermo is 12 here and 16 there.
enum TSection : int {
    scCabecalho = 8,
    scCabecalhoComLogo = 9,
    scTitulos = 10,
    scLinha = 11,
    scTermo = 12,
    scDataTermo = 13,
    scAssinaturas = 14,
    scMaisAssinaturas = 15,
    scLinhaEmBranco = 16,
    scFecho = 17,
    scPreenchimento = 18,
};

/// `saldo` is the cumulative value.
struct TLinhaResultado : TLinhaDemonstrativo {
    // Value from the quarter's own run. It stays 0 when the statement has one period, and
    // EscreverValores does not read it then.
    double saldoTrimestre = 0;
};

/// A line that only one of the two runs has is 0 in the other.
std::vector<TLinhaResultado> Mesclar(const TLinhasDemonstrativo& acumulado, const TLinhasDemonstrativo& trimestre) {
    // The cumulative list must already be in the order of VemAntes, since the binary search relies
    // on it and each insertion keeps it. With cumulative lines A = 100 and C = 50 and quarter
    // lines B = 7 and C = 20, the result is A 100/0, B 0/7 and C 50/20.
    std::vector<TLinhaResultado> linhas;
    for (const auto& linha : acumulado) linhas.push_back({linha});
    for (const auto& linha : trimestre) {
        auto lugar = std::lower_bound(linhas.begin(), linhas.end(), linha, VemAntes);
        // The search gives the first line that does not come before this one, so it is the same
        // line unless this one comes before it. An inserted copy brings the quarter's value in
        // `saldo`, which is the cumulative field here, hence the reset.
        if (lugar == linhas.end() || VemAntes(linha, *lugar)) {
            lugar = linhas.insert(lugar, {linha});
            lugar->saldo = 0;
        }
        lugar->saldoTrimestre = linha.saldo;
    }
    return linhas;
}

// Widens the two dates to whole months: 15 February to 10 March becomes 1 February to 31 March.
// The parameters must still hold dates, so this has to run before ExibirMeses replaces them with
// text.
TPeriodo LerMeses(const TnpqPowerParam& params, std::string_view inicial, std::string_view final) {
    return {params.Data(inicial).InicioDoMes(), params.Data(final).FimDoMes()};
}

TEspaco EspacoDaLinha(const TnpqPowerParam& params, bool trimestral) {
    const int altura = LerTamanhoBanda(params);
    // The division drops the remainder: a band of exactly one AlturaLinha gives 2, and one of two
    // and a half gives 3.
    const int linhas = altura / AlturaLinha + 1;
    if (!trimestral) return {{scLinha, linhas}};
    // At single height the quarterly model asks for three lines, where the formula would give 2.
    // At any other height it asks for as many blank lines as lines.
    return altura == AlturaLinha ? TEspaco{{scLinha, 3}} : TEspaco{{scLinha, linhas}, {scLinhaEmBranco, linhas}};
}

/// The signatures are dated at the end of the period.
TOpcoesEncerramento OpcoesEncerramento(const TnpqPowerParam& params, bool trimestral, TData fim) {
    TOpcoesEncerramento opcoes{.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                               .assinaturas = LerAssinaturas(params, {scAssinaturas, scMaisAssinaturas}),
                               .espacoTermo = {{scLinhaEmBranco, 4}, {scDataTermo, 2}}};
    // The quarterly model closes with scFecho as a third signature band and replaces the whole set
    // read above. The end date is assigned only afterwards, because this replacement would discard
    // it.
    if (trimestral) {
        opcoes.assinaturas = MontarParamsAssinaturas(params, {scAssinaturas, scMaisAssinaturas, scFecho});
        opcoes.espacoTermoRodape = TEspaco{{scLinhaEmBranco, 4}, {scDataTermo}, {scFecho}};
    }
    opcoes.assinaturas.dataFinal = fim;
    return opcoes;
}

TOpcoesPaginas OpcoesPaginas(const TnpqPowerParam& params, bool trimestral, bool grafico, TData fim) {
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scTitulos);
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    // Read before the options are built, so that nothing raises once part of them holds memory.
    TOpcoesEncerramento encerramento = OpcoesEncerramento(params, trimestral, fim);
    return {.cabecalho = cabecalho,
            .paginacao = {.grafico = grafico,
                          .sectionFecho = scFecho,
                          .sectionPreenchimento = scPreenchimento,
                          .espacoPadrao = EspacoDaLinha(params, trimestral),
                          .zebradas = {scLinha, scLinhaEmBranco},
                          .corInicial = clCinzaZebra},
            .encerramento = std::move(encerramento)};
}

class TDemonstracaoResultado {
public:
    // Delegates so that the months are read before any member is built, and before the private
    // constructor's body turns the same parameters into captions.
    TDemonstracaoResultado(TnrwReport& report, TModeloResultado modelo)
        : TDemonstracaoResultado{report, modelo == TModeloResultado::Trimestral,
                                 LerMeses(report.GetParams(), "pDataInicial", "pDataFinal")} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.IniciarEmpresa(empresa);
        // Declared outside the lambda because `gerar` fills it and the loop below reads it.
        decltype(Mesclar({}, {})) linhas;
        const auto gerar = [&] {
            const auto acumulado = FProvedor.Gerar(empresa);
            // Without a quarterly provider the second list is empty, so the merge just copies the
            // cumulative lines.
            linhas = Mesclar(acumulado, FProvedorTrimestre ? FProvedorTrimestre->Gerar(empresa) : TLinhasDemonstrativo{});
        };
        // On false the company ends without lines, totals or closing, and the caller goes on to
        // the next one.
        if (!LerEmMoeda(FReport, empresa, gerar)) return;
        const TRegrasImpressao regras{empresa.codigo, FPeriodo.inicial};
        const TIndiceNotas notas{empresa.codigo, FParams.Texto("pIndiceNotaExplica")};

        // A hidden line is not offered: the next line that prints closes what it would have closed, and a hidden group has no
        // total.
        TTotaisEmBaixo<TLinhaResultado> grupos;
        const auto imprimirTotal = [&](const TLinhaResultado& grupo, bool primeiro) { ImprimirTotal(grupo, primeiro); };
        // The same test decides what prints and what ManterComOsTotais counts ahead. If the two
        // differed, the space asked for would not match the lines that follow. With pImpSintetica,
        // accounts are left out whatever their print code.
        const auto imprime = [&](const TLinhaResultado& linha) {
            return !(FImpSintetica && linha.Conta()) && regras.Admite(linha.imprimir, linha);
        };
        // The span shrinks from the front: its first element is the current line, and the rest is
        // what ManterComOsTotais can look ahead to.
        for (auto restantes = std::span{linhas}; !restantes.empty(); restantes = restantes.subspan(1)) {
            const auto& linha = restantes.front();
            if (!imprime(linha)) continue;
            // The order matters. Totals of groups that end before this line print first, then the
            // line is stored if it opens a group, and the page fit is asked for with the open
            // groups already up to date.
            grupos.FecharAntesDe(linha.classif, imprimirTotal);
            if (linha.Grupo()) grupos.Guardar(linha);
            ManterComOsTotais(restantes, grupos, imprime);
            ImprimirLinha(linha, notas);
        }
        // With nothing printed there is no total, term or signature. Otherwise the groups still
        // open close first, so that their totals stand above the closing, and the page is filled
        // last.
        if (!FPaginas.Imprimiu()) return;
        grupos.FecharTodos(imprimirTotal);
        FPaginas.Encerrar();
        FPaginas.PreencherFimPagina();
    }

private:
    // Every part is built from the arguments, none from another member.
    TDemonstracaoResultado(TnrwReport& report, bool trimestral, const TPeriodo& periodo)
        : FReport{report},
          FTrimestral{trimestral},
          FParams{report.GetParams()},
          FPeriodo{periodo},
          FFiltroOrigem{report.GetParams().Texto("pFiltroOrigemLcto")},
          FImpSintetica{report.GetParams().Flag("pImpSintetica")},
          FPularLinha{report.GetParams().Flag("pPularLinha", true)},
          FGrafico{report.GetParams().Flag("pImprimirModoGrafico")},
          FLivroFolha{report.GetParams().Flag("pInclLivroFol")},
          FEnfase{report.GetParams().Flag("pInclLivroFol") || report.GetParams().Flag("pImprimirModoGrafico")},
          FTexto{report.GetParams()["R1"]},
          FPrimeiraColuna{report.GetParams(), "R2", "p1"},
          FSegundaColuna{report.GetParams(), "R3", "p2"},
          FVariaveis{report.GetParams(), {{"R", 12}, {"p", 2}}},
          FTitulo{report.GetParams()["pTituloRelDRE"]},
          FEntrelinhas{report,
                       {.sections = {scLinha, scLinhaEmBranco},
                        .aplicar = report.GetParams().Flag("pReportFor", true),
                        .grafico = report.GetParams().Flag("pImprimirModoGrafico")}},
          FPaginas{report,
                   OpcoesPaginas(report.GetParams(), trimestral, report.GetParams().Flag("pImprimirModoGrafico"), periodo.final)},
          FProvedor{report.GetParams(), tdDRE, periodo, report.GetParams().Texto("pFiltroOrigemLcto")} {
        ExibirUsuario(FParams);
        ExibirMoeda(FParams);
        ExibirMeses("pDataInicial", "pDataFinal", FPeriodo);
        if (FTrimestral) {
            // Read before the next statement overwrites these two parameters with captions.
            const auto trimestre = LerMeses(FParams, "pDataInicialPer", "pDataFinalPer");
            ExibirMeses("pDataInicialPer", "pDataFinalPer", trimestre);
            FProvedorTrimestre.emplace(FParams, tdDRE, trimestre, FFiltroOrigem);
        }
        AvisarFiltrosAtivos(report, FPeriodo.final, FFiltroOrigem);
    }

    void ExibirMeses(std::string_view inicial, std::string_view final, TPeriodo periodo) {
        // A quarter shows months as 03/2024. A single period shows the full month name, and the
        // quotes in its mask keep the slash literal instead of the locale's date separator.
        const auto* mascara = FTrimestral ? "mm/yyyy" : R"(mmmm "/" yyyy)";
        FParams.SetValues(inicial, CapitalizeCaption(FormatDateTime(mascara, periodo.inicial)));
        FParams.SetValues(final, CapitalizeCaption(FormatDateTime(mascara, periodo.final)));
    }

    void ImprimirLinha(const TLinhaResultado& linha, const TIndiceNotas& notas) {
        FTexto.SetValue(linha.Texto(FLivroFolha, notas));
        // A group's title gets no values here, since they come with its total.
        if (linha.Conta()) EscreverValores(linha, FPrimeiraColuna);
        // ManterComOsTotais ran before this and has already counted the blank line.
        if (Separada(linha)) FReport.RepPrintSection(scLinhaEmBranco);
        ImprimirSection(FEnfase && linha.PrimeiroNivel());
    }

    /// A blank line comes before each group when asked.
    bool Separada(const TLinhaResultado& linha) const { return FPularLinha && linha.Grupo(); }

    /// A group keeps its first line on its page, and the totals that close after the last line of these keep it on theirs: each
    /// total after a blank line but the first, as each group may be.
    void ManterComOsTotais(std::span<const TLinhaResultado> aPartir, const TTotaisEmBaixo<TLinhaResultado>& grupos,
                           auto&& imprime) {
        const auto juntas = grupos.Juntas(
            aPartir, /*emBaixo=*/true, imprime, [](const TLinhaResultado& linha) { return linha.Grupo(); },
            [](const TLinhaResultado& linha, const TLinhaResultado& grupo) { return EstaSob(linha.classif, grupo.classif); },
            [&](const TLinhaResultado& linha, const TLinhaResultado* /*acima*/) { return Separada(linha); });
        // A line that holds no other line and closes no group needs no fit of its own.
        if (juntas.linhas == 1 && juntas.totais == 0) return;
        auto pedidas = juntas.ComTotais();
        // The first line's own blank line prints after the fit.
        if (Separada(aPartir.front())) ++pedidas.brancas;
        FPaginas.ManterJuntas(scLinha, pedidas);
    }

    /// Consecutive totals are set apart by a blank line.
    void ImprimirTotal(const TLinhaResultado& grupo, bool primeiro) {
        if (!primeiro) FReport.RepPrintSection(scLinhaEmBranco);
        FTexto.SetValue(grupo.Recuo() + "*** Total " +
                        (FLivroFolha ? " " + PorEspacosEntreLetras(grupo.descricao) : grupo.descricao));
        EscreverValores(grupo, FSegundaColuna);
        ImprimirSection(FEnfase);
    }

    /// A statement of one period writes only the given column.
    void EscreverValores(const TLinhaResultado& linha, const TColunaValor& colunaUnica) {
        // In the quarterly model the first column holds the quarter and the second the cumulative
        // value, for accounts and totals alike. Otherwise the caller chooses: accounts go to the
        // first column and totals to the second.
        if (FTrimestral) FPrimeiraColuna.Escrever(ValorPelaNatureza(linha.saldoTrimestre, linha.natureza));
        (FTrimestral ? FSegundaColuna : colunaUnica).Escrever(ValorPelaNatureza(linha.saldo, linha.natureza));
    }

    void ImprimirSection(bool negrito) {
        // Titles, accounts and totals share this band, so its style is set before every print,
        // bold or not, and none inherits the style of the line before.
        AplicarEstiloSection(FReport, scLinha, NegritoSe(negrito));
        FReport.RepPrintSection(scLinha);
        // A group's title writes no values, so without this it would show those of the account
        // printed before it.
        FVariaveis.Limpar();
    }

    TnrwReport& FReport;
    const bool FTrimestral;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const std::string FFiltroOrigem;
    const bool FImpSintetica;
    const bool FPularLinha;
    const bool FGrafico;
    const bool FLivroFolha;
    // Sets totals and first-level lines in bold, for the book or for graphic mode.
    const bool FEnfase;

    TnpqParamItem& FTexto;
    const TColunaValor FPrimeiraColuna;
    const TColunaValor FSegundaColuna;
    const TVariaveisLinha FVariaveis;

    TTituloMaiusculo FTitulo;
    TEntrelinhas FEntrelinhas;
    TPaginasDemonstrativo FPaginas;
    TProvedorDemonstrativo FProvedor;
    // Empty for a single period. ImprimirEmpresa tests its presence to decide whether there is a
    // second run.
    std::optional<TProvedorDemonstrativo> FProvedorTrimestre;
};

}  // namespace

void ImprimirResultado(TnrwReport& report, const TConfiguracaoLivroFolha& livroFolha, TModeloResultado modelo) {
    const auto empresas = EmpresasOuFiliais(report, livroFolha);
    if (empresas.empty()) return;
    // One object serves the whole list, because its constructor replaces the date parameters with
    // captions and a second one would no longer find the dates there. An empty list returns before
    // anything is replaced.
    TDemonstracaoResultado demonstracao{report, modelo};
    TProgresso progresso{report, empresas.size()};
    for (const auto& empresa : empresas) {
        progresso.Avancar();
        demonstracao.ImprimirEmpresa(empresa);
    }
}
