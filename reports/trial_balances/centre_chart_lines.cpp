/*
 * Prints the block of one cost centre at a time: a heading or total line, a blank line, then the
 * accounts handed in, each written to the page and to the export in the same step.
 * PaginasDoPlanoPorCentro supplies the page options, and FPaginas does the breaking, the keeping
 * together and the continuation headings with them. The display parameters in FParams are shared
 * state, filled just before the line that shows them prints. IniciarEmpresa has to run before a
 * company's centres, since the export rows carry its code and the page breaks compare with its
 * last key. Filtrar prints nothing; it returns the reduced list for the caller to pass on.
 */
#include "centre_chart_lines.h"

#include "frame/amounts.h"
#include "host/format.h"

namespace {

enum TSection : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scCentro = 10,
    scFimDoCentro = 11,
    scTermo = 12,
    scDataTermo = 13,
    scAssinaturas = 14,
    scMaisAssinaturas = 15,
    scCabecalho = 16,
    scTitulos = 17,
    scFecho = 18,
    scPreenchimento = 19,
    scContinuacaoCentro = 20,
};

/// The values of pQuebraCentro that break pages.
enum TQuebraCentro : int { qcCadaCentro = 1, qcCadaGrupo = 2 };

/// The amounts end in R5, however many they are.
constexpr int UltimaColuna = 5;

}  // namespace

// The zebra takes in the blank lines and both centre headings besides the accounts, so the stripes
// run through a centre's whole block and start again after a break.
TOpcoesPaginas PaginasDoPlanoPorCentro(const TnpqPowerParam& params) {
    // Read before the options are built, so that nothing raises once part of them holds memory.
    const bool grafico = params.Flag("pImprimirModoGrafico");
    TRecParams assinaturas = LerAssinaturasCentros(params, {scAssinaturas, scMaisAssinaturas});
    return {.sectionLinha = scLinha,
            .cabecalho = LerOpcoesCabecalho(params, SemLogotipo, {scCabecalho, scCabecalho}, scTitulos),
            .entrelinhas = {.aplicar = false},
            .paginacao = {.grafico = grafico,
                          .sectionFecho = scFecho,
                          .sectionPreenchimento = scPreenchimento,
                          .espaco = {{scAssinaturas, {{scAssinaturas}, {scFecho, 3}}}},
                          .espacoPadrao = {{scLinha, 2}},
                          .zebradas = {scLinha, scLinhaEmBranco, scCentro, scContinuacaoCentro},
                          .brancas = {scTermo, scDataTermo, scAssinaturas, scMaisAssinaturas},
                          .sectionEspaco = scLinhaEmBranco,
                          .corInicial = clCinzaZebra},
            .encerramento = {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                             .assinaturas = std::move(assinaturas),
                             .espacoTermo = {{scLinhaEmBranco, 2}, {scTermo}, {scDataTermo, 2}}},
            .quebraReiniciaZebra = true,
            .continuacao = {scContinuacaoCentro, {"C1"}}};
}

namespace {

// Called twice while the members are initialised, for FColunas and for the export's fields, so
// that neither depends on the other being built first.
TListaMontantes ColunasDoPlanoPorCentro(const TnpqPowerParam& params) {
    return ListarDebitoCredito(params) ? TListaMontantes{MontantesVerificacao} : MontantesResumo;
}

}  // namespace

TLinhasCentro::TLinhasCentro(TnrwReport& report, const TOpcoesPaginas& paginas)
    : FPaginas{report, paginas},
      FParams{report.GetParams()},
      FColunas{ColunasDoPlanoPorCentro(report.GetParams())},
      FQuebraCentro{report.GetParams().Inteiro("pQuebraCentro")},
      FQuebraPlano{report.GetParams().Flag("pQuebraPlano")},
      FPularLinha{report.GetParams().Flag("pPularLinha", true)},
      FTextoConta{.comCodigo = report.GetParams().Flag("pIncluiCodReduz"), .comClassif = report.GetParams().Flag("pIncluiClassif")},
      FExportacao{report, CamposExportacao(ColunasDoPlanoPorCentro(report.GetParams()))} {
    // Each amount's caption stands over it, in the T of the number before its R; a column left of them stays blank.
    FParams.SetValues("T1", "");
    // With four columns this starts at 5 - 4 = 1 and fills T1 to T4, over R2 to R5. With three it
    // fills T2 to T4, over R3 to R5, and T1 keeps the blank set above.
    int titulo = UltimaColuna - static_cast<int>(FColunas.size());
    for (const auto& montante : FColunas) FParams.SetValues(Numerado("T", titulo++), montante.titulo);
}

// The key is cleared so that the first centre is not compared with the last one of the company
// before.
void TLinhasCentro::IniciarEmpresa(TCodigo empresa) {
    FEmpresa = empresa;
    FUltimaQuebra = {};
}

// Each line is judged against a copy of the whole list, filled before anything is erased, so what
// has already gone does not affect the rest. The copy holds all of MontantesVerificacao, whichever
// columns print.
std::vector<TSaldo> TLinhasCentro::Filtrar(std::vector<TSaldo> linhas) const {
    TFieldDefs campos{{"CLASSIFCONTA", TFieldType::Texto}};
    AcrescentarCampos(campos, MontantesVerificacao);
    TnClientDataSet copia{campos};
    for (const auto& linha : linhas) {
        TValores valores{linha.classif};
        AcrescentarValores(valores, MontantesVerificacao, linha);
        copia.AppendRecord(valores);
    }

    const int nivel = FParams.Inteiro("pImpNivel");
    const bool zeradas = FParams.Flag("pImpSaldoZero"), soAnaliticas = FParams.Flag("pImpSomenteAnalitica");
    // A line goes when it is too deep, when it is a title and only analytic accounts are wanted,
    // or when it has no amounts. With pImpSaldoZero on, that last test is never made.
    std::erase_if(linhas, [&](const TSaldo& linha) {
        return PassaDoNivel(linha.classif, nivel) || (soAnaliticas && linha.Sintetica()) ||
               !(zeradas || TemSaldoOuMovimento(linha, copia));
    });
    return linhas;
}

// The heading is printed by the first line, so an empty list prints none. Groups are told apart by
// comparing neighbours, so the lines must arrive in order of classification.
void TLinhasCentro::ImprimirCentroCusto(const TCentroCusto& centro, const std::optional<TMontantes>& total,
                                        std::span<const TSaldo> linhas) {
    QuebrarPeloCentro(centro);
    std::optional<std::string> grupoImpresso;
    // A blank line comes before each title when asked.
    const auto separada = [&](const TSaldo& linha, const TSaldo* /*acima*/) { return FPularLinha && linha.Sintetica(); };
    for (std::size_t indice = 0; indice < linhas.size(); ++indice) {
        const auto& linha = linhas[indice];
        const auto grupo = PegarGrupoClassif(linha.classif);
        // On the first line grupoImpresso is still empty, so no page ends here. With groups 1, 1
        // and 2 the third line is the one that opens a new page, under a repeated heading.
        const bool outraPagina = FQuebraPlano && grupoImpresso && grupo != grupoImpresso;
        const auto juntas = LinhasEBrancasDoTitulo(
            linhas.subspan(indice), [](const TSaldo&) { return true; }, separada);
        // The centre's heading and a title keep their first line on their page, with the blank lines that set them apart.
        if (outraPagina) {
            FPaginas.FecharContinuacao();  // the heading itself opens the next page
            FPaginas.QuebrarPagina();
        }
        if (outraPagina || !grupoImpresso) {
            // The heading's line and the blank line under it, in place of the first line's own.
            FPaginas.ManterLinhasJuntas({.linhas = 1 + juntas.linhas, .brancas = 1 + juntas.brancas});
            ImprimirCabecalhoCentro(centro, total);
        } else if (separada(linha, nullptr)) {
            // Not reached right after the heading, which already ends in a blank line; a title
            // there would get two.
            FPaginas.ImprimirLinhaEmBranco();
        }
        FPaginas.ManterLinhasJuntas(juntas);
        ImprimirLinha(centro, linha, TextoDaConta(linha, FTextoConta), NegritoSe(linha.Sintetica()));
        grupoImpresso = grupo;
    }
    // Closed before the break below, so that the next page does not open as a continuation of this
    // centre.
    FPaginas.FecharContinuacao();

    if (!FQuebraPlano) return;
    FPaginas.QuebrarPagina();
    if (!FPaginas.Grafico()) FPaginas.Report().RepPrintSection(scFimDoCentro);
}

// By group, centres of groups 1, 1 and 2 change the key at the third; by centre, each new code
// changes it. Other values of pQuebraCentro never touch the key.
void TLinhasCentro::QuebrarPeloCentro(const TCentroCusto& centro) {
    if (FQuebraCentro != qcCadaCentro && FQuebraCentro != qcCadaGrupo) return;
    const auto chave = FQuebraCentro == qcCadaCentro ? std::to_string(centro.codigo) : PegarGrupoClassif(centro.classif);
    if (FUltimaQuebra.Mudou(chave)) FPaginas.QuebrarPagina();
}

// With a total, the heading goes through ImprimirLinha and so is exported too, marked TOTAL in the
// classification; without one it only prints. The continuation opens last, so the heading does not
// repeat on the page where it has just printed.
void TLinhasCentro::ImprimirCabecalhoCentro(const TCentroCusto& centro, const std::optional<TMontantes>& total) {
    const auto texto = centro.Titulo();
    if (total) {
        TSaldo linha{*total};
        linha.classif = "TOTAL";
        ImprimirLinha(centro, linha, texto, fsNegrito);
    } else {
        FParams.SetValues("R6", texto);
        FPaginas.ImprimirLinha(scCentro, fsNegrito);
    }
    FPaginas.ImprimirLinhaEmBranco();
    FPaginas.AbrirContinuacao(texto);
}

void TLinhasCentro::ImprimirLinha(const TCentroCusto& centro, const TSaldo& saldo, const std::string& texto, TFontStyle estilo) {
    FParams.SetValues("R1", texto);
    const TParenteses parenteses{.abertura = FPaginas.Grafico() ? "( " : "("};
    // Starts one short because the loop adds first: three columns give 5 - 3 = 2, then R3, R4 and
    // R5, each with the pParent of the same number.
    int coluna = UltimaColuna - static_cast<int>(FColunas.size());
    for (const auto& montante : FColunas) {
        ++coluna;
        TColunaValor{FParams, Numerado("R", coluna), Numerado("pParent", coluna), parenteses}.Escrever(saldo.*montante.valor);
    }

    // The values follow the order of CamposExportacao, and the amounts go in as numbers, not as
    // the text just written.
    TValores linha{FEmpresa, centro.codigo, saldo.conta, saldo.classif, saldo.descricao};
    AcrescentarValores(linha, FColunas, saldo);
    FExportacao.Dados().AppendRecord(linha);
    FPaginas.ImprimirLinha(estilo);
}

TFieldDefs TLinhasCentro::CamposExportacao(TListaMontantes colunas) {
    TFieldDefs campos{{"CODIGOEMPRESA", TFieldType::Inteiro},
                      {"CENTROCUSTO", TFieldType::Inteiro},
                      {"CONTACTB", TFieldType::Inteiro},
                      {"CLASSIFCONTA", TFieldType::Texto, 30},
                      {"DESCRCONTA", TFieldType::Texto, 50}};
    AcrescentarCampos(campos, colunas);
    return campos;
}
