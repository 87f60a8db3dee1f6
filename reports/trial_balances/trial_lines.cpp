/*
 * Walks one company's rows in order and prints those that the filter accepts, with group breaks,
 * blank lines and totals around them. With totals below, a heading prints without amounts and its
 * row is held until a printing row falls outside it, or the company ends. The layout's parameters
 * are the shared state: the lines and the columns object fill them, and they are emptied after
 * each printed line. Held totals and branch state are dropped at the start of each company.
 */
#include "trial_lines.h"

#include <algorithm>

#include "frame/account_text.h"
#include "frame/progress.h"
#include "host/format.h"

TLinhasBalancete::TLinhasBalancete(TnrwReport& report, const TOpcoesPaginas& paginas, TColunasBalancete& colunas,
                                   const TOpcoesLinhas& opcoes)
    : FPaginas{report, paginas},
      FColunas{colunas},
      FParams{report.GetParams()},
      FOpcoes{opcoes},
      FRelacionarFiliais{opcoes.filtro.relacionarFiliais},
      FQuebraGrupo{report.GetParams().Flag("pQuebraGrupo")},
      FPularLinha{report.GetParams().Flag("pPularLinha")},
      FIncluiClassif{report.GetParams().Flag("pIncluiClassif")},
      FTotalEmBaixo{report.GetParams().Flag("pTotalEmBaixo")},
      FUltMovim{report.GetParams().Flag("pUltMovim")},
      FVariaveis{report.GetParams(), opcoes.layout.Parametros()},
      FContaDetalhada{opcoes.filtro.relacionarFiliais} {}

void TLinhasBalancete::ImprimirEmpresa(const TEmpresa& empresa, std::span<const TSaldo> saldos) {
    const TFiltroContas filtro{FOpcoes.filtro, empresa.codigo};
    VerificarDiferencasLcto(empresa.codigo, FPaginas.Report());
    FPaginas.IniciarEmpresa(empresa);
    // The nicknames are needed only when branches are listed, as Descricao returns before using
    // them otherwise.
    if (FRelacionarFiliais != rfNao) FApelidoEstab.Refresh(empresa.codigo);
    FTotais.Descartar();
    FContaDetalhada.Descartar();

    // One follows every row and the other only the printed ones. If the first row of group 2 does
    // not print, grupoImpresso still holds group 1 at the next row, so only that one still yields
    // the break. Both start empty, so a company's first line never asks for one.
    std::optional<std::string> grupoAnterior, grupoImpresso;
    TProgresso progresso{FPaginas.Report(), saldos.size()};
    for (std::size_t indice = 0; indice < saldos.size(); ++indice) {
        const auto& saldo = saldos[indice];
        progresso.Avancar();
        const auto grupo = PegarGrupoClassif(saldo.classif);
        if (grupo != grupoAnterior) FColunas.IniciarGrupo(saldo);
        if (filtro.Imprime(saldo)) {
            const auto& antes = FOpcoes.quebrarPelasImpressas ? grupoImpresso : grupoAnterior;
            ImprimirConta(saldos.subspan(indice), filtro, antes && grupo != antes);
            grupoImpresso = grupo;
        }
        grupoAnterior = grupo;
    }

    // No later row will close these totals, so they print here, before the company is ended.
    FTotais.FecharTodos([&](const TSaldo& total, bool primeiro) {
        ImprimirTotal(total, total.descricao, primeiro, FOpcoes.estiloTotaisRestantes);
    });
    FPaginas.EncerrarEmpresa();
}

TLinhasJuntas TLinhasBalancete::LinhasJuntas(std::span<const TSaldo> aPartir, const TFiltroContas& filtro) const {
    const auto imprime = [&](const TSaldo& saldo) { return filtro.Imprime(saldo); };
    // Every line but the last that a heading keeps is a total line, and a line prints just under each.
    const auto separada = [&](const TSaldo& saldo, const TSaldo* acima) {
        // This repeats the blank-line choice that ImprimirConta makes when it prints. The two must
        // change together, or the space kept would differ from the lines printed.
        return Separada(saldo, FContaDetalhada.TerminaAbaixoDe(acima->conta, SomaFiliais(*acima), saldo.conta));
    };
    return FTotais
        .Juntas(
            aPartir, FTotalEmBaixo, imprime, [&](const TSaldo& saldo) { return Totalizadora(saldo); }, EstaSobTotal<TSaldo>,
            separada)
        .ComTotais();
}

void TLinhasBalancete::ImprimirConta(std::span<const TSaldo> aPartir, const TFiltroContas& filtro, bool abreGrupo) {
    const TSaldo& saldo = aPartir.front();
    const bool totalizadora = Totalizadora(saldo);
    const bool outraConta = FContaDetalhada.TerminaAntesDe(saldo.conta, SomaFiliais(saldo));

    // Totals that do not contain this row print before the page break, so they stay with the group
    // they sum. Only then is the row's own total held.
    if (FTotalEmBaixo) FecharTotais(saldo);
    if (FTotalEmBaixo && totalizadora) FTotais.Guardar(saldo);
    if (FQuebraGrupo && abreGrupo) FPaginas.QuebrarPagina();
    if (Separada(saldo, outraConta)) FPaginas.ImprimirLinhaEmBranco();
    // A heading keeps its first line on its page, and the totals below keep the last line above them.
    FPaginas.ManterLinhasJuntas(LinhasJuntas(aPartir, filtro));

    FParams[ParametrosConta.conta].SetAsInteger(saldo.conta);
    FParams.SetValues(ParametrosConta.marcaTitulo, totalizadora ? "S" : "");
    FParams.SetValues(ParametrosConta.descricao, ClassifOuRecuo(saldo.classif, FIncluiClassif) + Descricao(saldo));
    // Without a date the parameter stays empty, because the previous line's values were cleared.
    if (FUltMovim && !totalizadora)
        if (const auto data = FColunas.UltimoMovimento(saldo))
            FParams.SetValues(ParametrosConta.ultimoMovimento, FormatDateTime("dd/mm/yy", *data));
    // A line whose amounts wait for its total is exported once, as that total.
    const bool aguardaTotal = FTotalEmBaixo && totalizadora;
    if (!aguardaTotal) FColunas.PreencherValoresLinha(saldo);
    // If totals are exported, a waiting heading is skipped here and ImprimirTotal exports it; if
    // they are not, the heading is exported here and its total is skipped. Either way the row goes
    // out once.
    if (!(aguardaTotal && FOpcoes.exportarTotais)) FColunas.GravarLinhaExportacao(saldo);
    ImprimirLinha(NegritoSe(totalizadora));
}

void TLinhasBalancete::FecharTotais(const TSaldo& saldo) {
    const auto contem = [&](const TSaldo& total) { return EstaSobTotal(saldo, total); };
    FTotais.FecharForaDe(contem, [&](const TSaldo& total, bool primeiro) {
        // Before a title it stands one level further in, apart from the total of a title with the same classification.
        const bool recuar = !total.Sintetica() && saldo.Sintetica() && FRelacionarFiliais == rfTotalEFiliais;
        // The total of an account's branches prints in upper case, and a title's total keeps its
        // own case.
        ImprimirTotal(total, total.Sintetica() ? total.descricao : AnsiUpperCase(total.descricao), primeiro, fsNegrito,
                      recuar ? Length(".1") : 0);
    });
}

void TLinhasBalancete::ImprimirTotal(const TSaldo& total, const std::string& descricao, bool primeiro, TFontStyle estilo,
                                     int recuoExtra) {
    if (!primeiro) FPaginas.ImprimirLinhaEmBranco();
    // Spaces take the place of the classification: 1.1.02 gives six, or eight with the extra
    // indent of two.
    const auto recuo = Espacos(Length(total.classif) + recuoExtra) + (FIncluiClassif ? AposClassificacao : "");
    FParams.SetValues(ParametrosConta.descricao, recuo + "*** Total " + descricao);
    FColunas.PreencherValoresLinha(total);
    if (FOpcoes.exportarTotais) FColunas.GravarLinhaExportacao(total);
    ImprimirLinha(estilo);
}

// Clearing after the print matters because some parameters are set only on certain lines. Without
// it, a total line would repeat the account code of the line above.
void TLinhasBalancete::ImprimirLinha(TFontStyle estilo) {
    FPaginas.ImprimirLinha(estilo);
    FVariaveis.Limpar();
}

bool TLinhasBalancete::SomaFiliais(const TSaldo& saldo) const { return Totalizadora(saldo) && !saldo.Sintetica(); }

// For a title or company line only the user's option counts, even when it follows an account's
// branches.
bool TLinhasBalancete::Separada(const TSaldo& saldo, bool outraConta) const {
    return Totalizadora(saldo) ? FPularLinha : outraConta;
}

// A line that sums those after it: a title, or the company row of an account whose branches are listed.
bool TLinhasBalancete::Totalizadora(const TSaldo& saldo) const {
    return saldo.Sintetica() || (ComTotalDasFiliais(FRelacionarFiliais) && saldo.DaEmpresa());
}

std::string TLinhasBalancete::Descricao(const TSaldo& saldo) const {
    if (FRelacionarFiliais == rfNao) return saldo.descricao;
    // Picks the row that sums the branches: a title or a plain account row, depending on how the
    // caller delivers it. That row prints in upper case without a nickname when branch totals are
    // on.
    const bool somaFiliais = saldo.DaEmpresa() && (FOpcoes.totalDasFiliaisEhTitulo ? saldo.Sintetica() : !saldo.Sintetica());
    if (ComTotalDasFiliais(FRelacionarFiliais) && somaFiliais) return AnsiUpperCase(saldo.descricao);
    return ComApelidoEstab(saldo.descricao, FApelidoEstab.PegarApelidoEstab(saldo.estab));
}
