#include "period_listing.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "frame/breaks.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"

namespace {

TOpcoesOrcamento LerOpcoes(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesOrcamento(params, TFlagInvalida::Desligada, TFlagInvalida::Desligada);
    opcoes.incluiClassif = FlagEstrito(params, "pIncluiClassif");
    return opcoes;
}

void AbaterRealizado(TLinhaOrcamento& linha, double valor) {
    linha.realizado = RoundValor(linha.realizado - valor);
    linha.saldo = RoundValor(linha.saldo - valor);
    linha.percentual = PercentualRealizado(linha.orcado, linha.realizado);
}

/// Takes the actual of each account without a budget out of the account and of the titles over it, in the same budget type and
/// branch, so that each title is the sum of the lines under it. A credit to an expense account (a refund, a contra-account) is
/// taken out as well as a debit.
void RemoverRealizadoSemOrcamento(TLinhasOrcamento& linhas) {
    std::map<std::tuple<TCodigo, TCodigo, std::string>, std::vector<TLinhaOrcamento*>> titulos;
    for (auto& linha : linhas)
        if (linha.Sintetica()) titulos[{linha.tipoOrcamento, linha.estab, linha.classif}].push_back(&linha);

    for (auto& linha : linhas) {
        if (linha.Sintetica() || !EhZero(linha.orcado) || EhZero(linha.realizado)) continue;
        const double valor = linha.realizado;
        AbaterRealizado(linha, valor);
        // The climb starts at the account's own classification, which its title may share.
        for (auto classif = linha.classif; !classif.empty(); classif = RetirarUltimoNivelClassificacao(classif))
            for (auto* titulo : titulos[{linha.tipoOrcamento, linha.estab, classif}]) AbaterRealizado(*titulo, valor);
    }
}

}  // namespace

TListagemPeriodo::TListagemPeriodo(TnrwReport& report) : TListagemPeriodo{report, LerOpcoes(report.GetParams())} {}

// Every part is built from the arguments, none from another member.
TListagemPeriodo::TListagemPeriodo(TnrwReport& report, const TOpcoesOrcamento& opcoes)
    : FReport{report},
      FParams{report.GetParams()},
      FOpcoes{opcoes},
      FContas{LerContas(report.GetParams(), opcoes.soSinteticas)},
      FListaReal{report.GetParams().Flag("pListaCtaReal")},
      FPularLinhaAnal{report.GetParams().Flag("pPularLinhaAnal")},
      FPaginas{report, opcoes, {.sections = SectionsPeriodo, .mesmoTipo = TMesmoTipo::Repetir}},
      FContaDetalhada{opcoes.relacionarFiliais} {}

TListagemPeriodo::TContas TListagemPeriodo::LerContas(const TnpqPowerParam& params, bool soSinteticas) {
    if (soSinteticas) return TContas::Sinteticas;
    return params.Flag("pImpAnalitica") ? TContas::Analiticas : TContas::Todas;
}

void TListagemPeriodo::ImprimirEmpresa(TCodigo empresa, TLinhasOrcamento linhas) {
    FPaginas.IniciarEmpresa(empresa);
    if (FOpcoes.PorFilial()) FApelidoEstab.Refresh(empresa);
    if (!FOpcoes.listaOrcZero && !FListaReal) RemoverRealizadoSemOrcamento(linhas);
    // A group breaks at its first row, which is a title. Without titles, it must break at the first row that prints.
    if (FContas == TContas::Analiticas) std::erase_if(linhas, [&](const TLinhaOrcamento& linha) { return !Imprime(linha); });

    ImprimirLinhas(linhas);
    FTotais.FecharTodos([&](const TLinhaOrcamento& total, bool primeiro) { ImprimirTotal(total, total.descricao, primeiro); });
}

bool TListagemPeriodo::Imprime(const TLinhaOrcamento& linha) const {
    if (!FOpcoes.listaOrcZero && EhZero(linha.orcado) && !(FListaReal && !EhZero(linha.realizado))) return false;
    if (linha.Sintetica()) return FContas != TContas::Analiticas && (linha.DaEmpresa() || !FOpcoes.PorFilial());
    if (FContas == TContas::Sinteticas) return false;
    if (!linha.DaEmpresa()) return true;
    return FOpcoes.relacionarFiliais == rfTotalSeVarias ? linha.sintFilial : FOpcoes.relacionarFiliais != rfSoFiliais;
}

void TListagemPeriodo::ImprimirLinhas(const TLinhasOrcamento& linhas) {
    TMudanca grupo;
    TProgresso progresso{FReport, linhas.size()};
    for (std::size_t indice = 0; indice < linhas.size(); ++indice) {
        const auto& linha = linhas[indice];
        if (progresso.Avancar()) return;
        const bool trocouGrupo = grupo.Mudou(PegarGrupoClassif(linha.classif));
        if (Imprime(linha)) ImprimirLinha(std::span{linhas}.subspan(indice), trocouGrupo);
    }
}

TLinhasJuntas TListagemPeriodo::LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const {
    // Every line but the last that a heading keeps is a title or a company row, and a line prints just under each.
    const auto separada = [&](const TLinhaOrcamento& linha, const TLinhaOrcamento* acima) {
        return Separada(linha, false, FContaDetalhada.TerminaAbaixoDe(acima->conta, Consolidada(*acima), linha.conta));
    };
    return FTotais
        .Juntas(
            aPartir, FOpcoes.totalEmBaixo, [&](const TLinhaOrcamento& linha) { return Imprime(linha); },
            [&](const TLinhaOrcamento& linha) { return Totalizadora(linha); },
            [](const TLinhaOrcamento& linha, const TLinhaOrcamento& total) { return total.Abrange(linha); }, separada)
        .ComTotais();
}

void TListagemPeriodo::ImprimirLinha(std::span<const TLinhaOrcamento> aPartir, bool trocouGrupo) {
    const auto& linha = aPartir.front();
    ImprimirTotaisPendentes(linha);
    if (FOpcoes.totalEmBaixo && Totalizadora(linha)) FTotais.Guardar(linha);
    const bool abreTipo = FPaginas.QuebrarAntesDe(linha, trocouGrupo);
    const bool separada = Separada(linha, abreTipo, FContaDetalhada.TerminaAntesDe(linha.conta, Consolidada(linha)));
    // A heading keeps its first line on its page, and the totals below the last line above them.
    const auto juntas = LinhasJuntas(aPartir);
    FPaginas.AbrirTipo(linha, {.linhas = juntas.linhas, .brancas = juntas.brancas + (separada ? 1 : 0)});
    if (separada) FPaginas.ImprimirLinhaEmBranco();

    const auto texto = FPaginas.MontarDescricaoConta(linha, Descricao(linha));
    if (!Totalizadora(linha)) return FPaginas.ImprimirConta(texto, linha, juntas);
    // Among analytic accounts alone, a company row is only the heading of its branches.
    FPaginas.ImprimirTitulo(texto, FOpcoes.totalEmBaixo || FContas == TContas::Analiticas ? nullptr : &linha, juntas);
}

bool TListagemPeriodo::Separada(const TLinhaOrcamento& linha, bool abriuTipo, bool terminouConta) const {
    if (terminouConta && !Totalizadora(linha)) return true;
    if (FContas == TContas::Sinteticas) return FOpcoes.pularLinha || abriuTipo;
    if (FContas == TContas::Todas) return FOpcoes.pularLinha && Totalizadora(linha);
    return FPularLinhaAnal || Consolidada(linha) || (abriuTipo && !FOpcoes.ComTotalDasFiliais());
}

std::string TListagemPeriodo::Descricao(const TLinhaOrcamento& linha) const {
    if (Consolidada(linha)) return AnsiUpperCase(linha.descricao);
    if (!FOpcoes.PorFilial() || FContas == TContas::Sinteticas) return linha.descricao;
    return ComApelidoEstab(linha.descricao, FApelidoEstab.PegarApelidoEstab(linha.estab));
}

void TListagemPeriodo::ImprimirTotaisPendentes(const TLinhaOrcamento& proxima) {
    const auto contem = [&](const TLinhaOrcamento& total) { return total.Abrange(proxima); };
    FTotais.FecharForaDe(contem, [&](const TLinhaOrcamento& total, bool primeiro) {
        if (total.Sintetica()) return ImprimirTotal(total, total.descricao, primeiro);
        // Before a title it stands one level further in, apart from the total of a title with the same classification.
        const bool recuar = proxima.Sintetica() && FOpcoes.relacionarFiliais == rfTotalEFiliais;
        ImprimirTotal(total, AnsiUpperCase(total.descricao), primeiro, recuar ? Length(".1") : 0);
    });
}

void TListagemPeriodo::ImprimirTotal(const TLinhaOrcamento& total, const std::string& descricao, bool primeiro, int recuoExtra) {
    if (!primeiro) FPaginas.ImprimirLinhaEmBranco();
    FPaginas.ImprimirTotal(FPaginas.RecuoDaDescricao(total) + Espacos(recuoExtra) + "*** Total " + descricao, total);
}
