#include "month_comparison.h"

#include <map>
#include <utility>

#include "frame/account_text.h"
#include "frame/breaks.h"
#include "frame/paging.h"

// Every part is built from the arguments, none from another member.
TComparativoMensal::TComparativoMensal(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TVarianteComparativo& variante)
    : FReport{report},
      FOpcoes{opcoes},
      FVariante{variante},
      FTotalEmBaixo{opcoes.totalEmBaixo && !opcoes.soSinteticas},
      FPaginas{report, opcoes, variante.layout},
      FContaDetalhada{opcoes.relacionarFiliais} {}

void TComparativoMensal::Imprimir(const TEmpresas& empresas, TProvedorOrcamento& provedor) {
    bool primeira = true;
    for (const auto& empresa : empresas) {
        TLinhasOrcamento linhas;
        if (!LerEmMoeda(FReport, empresa, [&] { linhas = provedor.LerEmpresa(empresa.codigo); })) continue;
        if (!std::exchange(primeira, false)) ReiniciarPaginas(FReport);
        FPaginas.IniciarEmpresa(empresa.codigo);
        provedor.AvisarMoeda(FReport, empresa);
        ImprimirLinhas(Selecionar(std::move(linhas)));
    }
}

// Only lines are hidden: a title keeps the amounts of the accounts that do not print.
TLinhasOrcamento TComparativoMensal::Selecionar(TLinhasOrcamento linhas) const {
    std::erase_if(linhas, [&](const TLinhaOrcamento& linha) {
        if (!FOpcoes.listaOrcZero && EhZero(linha.orcado)) return true;
        if (linha.Sintetica()) return FOpcoes.PorFilial() && !linha.DaEmpresa();
        if (FOpcoes.soSinteticas) return true;
        if (!Consolidada(linha)) return false;
        // The provider counts the branches within the budget type, also one whose line is left out for want of a budget, or its
        // amounts would show under no line.
        return FOpcoes.relacionarFiliais == rfTotalSeVarias ? !linha.sintFilial : !FOpcoes.ComTotalDasFiliais();
    });
    return linhas;
}

void TComparativoMensal::ImprimirLinhas(const TLinhasOrcamento& linhas) {
    FTotais.Descartar();
    TMudanca grupo;
    const int total = static_cast<int>(linhas.size());
    for (int i = 0; i < total; ++i) {
        const auto& linha = linhas[i];
        const auto* proxima = i + 1 < total ? &linhas[i + 1] : nullptr;

        const int juntas = LinhasJuntas(std::span{linhas}.subspan(i));
        FPaginas.QuebrarAntesDe(linha, grupo.Mudou(PegarGrupoClassif(linha.classif)), juntas);
        ImprimirLinhaConta(linha, juntas);
        if (FReport.CSLShowProgress(i + 1, total) && FVariante.cancelavel) return;
        GuardarTotal(linha, proxima);
        ImprimirTotaisBaixo(linha, proxima);
    }
}

int TComparativoMensal::LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const {
    if (!Totalizadora(aPartir.front())) return 1;
    const auto titulo = [&](const TLinhaOrcamento& linha, const TLinhaOrcamento& acima) {
        return Totalizadora(linha) && acima.Abrange(linha);
    };
    return LinhasDoCabecalho(
        aPartir, [](const TLinhaOrcamento&) { return true; }, titulo);
}

void TComparativoMensal::ImprimirLinhaConta(const TLinhaOrcamento& linha, int juntas) {
    const bool outraConta = FContaDetalhada.TerminaAntesDe(linha.conta, Consolidada(linha));
    if (FOpcoes.pularLinha && (Totalizadora(linha) || (Compacto() && outraConta))) FPaginas.ImprimirLinhaEmBranco();

    const auto texto = FPaginas.MontarDescricaoConta(linha, linha.descricao);
    if (Totalizadora(linha))
        FPaginas.ImprimirTitulo(Consolidada(linha) ? AnsiUpperCase(texto) : texto, FTotalEmBaixo ? nullptr : &linha, juntas);
    else
        FPaginas.ImprimirConta(FOpcoes.PorFilial() ? ComApelidoEstab(texto, linha.apelidoEstab) : texto, linha);
}

void TComparativoMensal::GuardarTotal(const TLinhaOrcamento& linha, const TLinhaOrcamento* proxima) {
    const bool tituloVazio = linha.Sintetica() && !(proxima && linha.Abrange(*proxima));
    if (FTotalEmBaixo && Totalizadora(linha) && !(Compacto() && tituloVazio)) FTotais.Guardar(linha);
}

void TComparativoMensal::ImprimirTotaisBaixo(const TLinhaOrcamento& ultima, const TLinhaOrcamento* proxima) {
    bool segueContas = Compacto() && !ultima.Sintetica();
    const auto contem = [&](const TLinhaOrcamento& total) { return proxima && total.Abrange(*proxima); };
    FTotais.FecharForaDe(contem, [&](const TLinhaOrcamento& total, bool) {
        if (total.Sintetica() && !std::exchange(segueContas, false)) FPaginas.ImprimirLinhaEmBranco();
        const auto recuo = Compacto() && total.Sintetica() ? FPaginas.RecuoDaDescricao(total) : RecuoDaClassif(total.classif);
        FPaginas.ImprimirTotal(recuo + "* Total de " + total.descricao, total);
        if (Compacto() && !total.Sintetica() && proxima && proxima->Sintetica()) FPaginas.ImprimirLinhaEmBranco();
    });
}
