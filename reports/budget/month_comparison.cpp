#include "month_comparison.h"

#include <map>
#include <utility>

#include "frame/account_text.h"
#include "frame/breaks.h"
#include "frame/paging.h"

TComparativoMensal::TComparativoMensal(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TVarianteComparativo& variante)
    : FReport{report}, FOpcoes{opcoes}, FVariante{variante} {}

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
        return linha.Sintetica() ? FOpcoes.PorFilial() && !linha.DaEmpresa() : FOpcoes.soSinteticas;
    });

    // Each budget type lists its own branches, so the count is the type's, like the provider's SINTFILIAL.
    std::map<std::pair<TCodigo, TCodigo>, int> linhasDeFilial;
    const auto chave = [](const TLinhaOrcamento& linha) { return std::pair{linha.tipoOrcamento, linha.conta}; };
    for (const auto& linha : linhas) linhasDeFilial[chave(linha)] += !linha.DaEmpresa();
    std::erase_if(linhas, [&](const TLinhaOrcamento& linha) {
        if (!Consolidada(linha)) return false;
        return FOpcoes.relacionarFiliais == rfTotalSeVarias ? linhasDeFilial[chave(linha)] <= 1 : !FOpcoes.ComTotalDasFiliais();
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

        FPaginas.QuebrarAntesDe(linha, grupo.Mudou(PegarGrupoClassif(linha.classif)));
        ImprimirLinhaConta(linha);
        if (FReport.CSLShowProgress(i + 1, total) && FVariante.cancelavel) return;
        GuardarTotal(linha, proxima);
        ImprimirTotaisBaixo(linha, proxima);
    }
}

void TComparativoMensal::ImprimirLinhaConta(const TLinhaOrcamento& linha) {
    const bool outraConta = FContaDetalhada.TerminaAntesDe(linha.conta, Consolidada(linha));
    if (FOpcoes.pularLinha && (Totalizadora(linha) || (Compacto() && outraConta))) FPaginas.ImprimirLinhaEmBranco();

    const auto texto = FPaginas.MontarDescricaoConta(linha, linha.descricao);
    if (Totalizadora(linha))
        FPaginas.ImprimirTitulo(Consolidada(linha) ? AnsiUpperCase(texto) : texto, FTotalEmBaixo ? nullptr : &linha);
    else
        FPaginas.ImprimirConta(FOpcoes.PorFilial() ? texto + " " + linha.apelidoEstab : texto, linha);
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
