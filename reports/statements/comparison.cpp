/*
 * Pairs each line of a statement with the same line of an earlier period, when one is asked for.
 * The constructor makes a provider for each period, and Gerar uses them to fill FLinhas and
 * FAnteriores for one company, so it must run before Imprimir. The current lines lead: a key found
 * only in the earlier period prints nothing. The results of Comparar point to the line given and
 * into FAnteriores, so they are good only until the next Gerar.
 */
#include "comparison.h"

#include "frame/captions.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/format.h"

TComparativo::TComparativo(TnrwReport& report, const TOpcoes& opcoes)
    : FReport{report}, FProvedor{report.GetParams(), opcoes.tipo, PeriodoEstrito(report.GetParams()), opcoes.filtroOrigem} {
    if (!opcoes.comAnterior) return;
    const auto& params = report.GetParams();
    const TPeriodo anterior{DataEstrita(params, "pDataInicialPerAnt"), DataEstrita(params, "pDataFinalPerAnt")};
    ValidarPeriodoAnterior(anterior, PeriodoEstrito(params), "O período Anteior deve ser inferior ao período Inicial e Final!");
    FProvedorAnterior.emplace(params, opcoes.tipo, anterior, opcoes.filtroOrigem);
}

bool TComparativo::Gerar(const TEmpresa& empresa, int tipoSaldoCtb) {
    FLinhas.clear();
    FAnteriores.clear();
    const bool lidas = LerEmMoeda(FReport, empresa, [&] {
        auto linhas = FProvedor.Gerar(empresa, tipoSaldoCtb);
        // If two earlier lines share a key, the first one stays.
        if (FProvedorAnterior)
            for (const auto& linha : FProvedorAnterior->Gerar(empresa, tipoSaldoCtb)) FAnteriores.try_emplace(Chave(linha), linha);
        // Stored last, so that an exception in either period leaves FLinhas empty. The earlier
        // lines may be half read by then, which is why they are cleared below.
        FLinhas = std::move(linhas);
    });
    if (!lidas) FAnteriores.clear();
    return !FLinhas.empty();
}

TLinhaComparada TComparativo::Comparar(const TLinhaDemonstrativo& linha, const TPassos& passos) const {
    TLinhaComparada comparada{linha};
    if (passos.admiteAtual(linha.imprimir, linha)) comparada.atual = &linha;
    const auto anterior = FAnteriores.find(Chave(linha));
    // The print setting comes from the current line for both periods, while the amounts tested are
    // those of the earlier one.
    if (anterior != FAnteriores.end() && passos.admiteAnterior(linha.imprimir, anterior->second))
        comparada.anterior = &anterior->second;
    return comparada;
}

void TComparativo::Imprimir(const TPassos& passos) const {
    const bool soGrupos = FlagEstrito(FReport.GetParams(), "pImpSintetica");
    // The loop and the look-ahead share this test, so the lines kept together are counted only
    // among those that will print.
    const auto imprime = [&](const TLinhaDemonstrativo& linha) {
        if (soGrupos && linha.Conta()) return false;
        const auto comparada = Comparar(linha, passos);
        return comparada.atual || comparada.anterior;
    };
    TProgresso progresso{FReport, FLinhas.size()};
    for (std::size_t indice = 0; indice < FLinhas.size(); ++indice) {
        // Counted before the line is tested, because the total includes the lines that do not
        // print.
        if (progresso.Avancar()) return;
        const auto& linha = FLinhas[indice];
        if (!imprime(linha)) continue;
        if (passos.manterJuntas) {
            const auto juntas =
                LinhasEBrancasDoGrupo(std::span<const TLinhaDemonstrativo>{FLinhas}.subspan(indice), nullptr, imprime,
                                      [&](const TLinhaDemonstrativo& abaixo, const TLinhaDemonstrativo* /*acima*/) {
                                          return passos.separada && passos.separada(abaixo);
                                      });
            // A line that stands alone needs no room beyond its own.
            if (juntas.linhas > 1) passos.manterJuntas(juntas);
        }
        passos.imprimir(Comparar(linha, passos));
    }
}
