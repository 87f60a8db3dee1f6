/*
 * Evaluates formulas whose lines each name an account, one amount of its balance and an operation.
 * TSaldosPorConta first reads a whole dataset into a map; after that Avaliar needs only the map
 * and the lines, looks up each account and lets ValorPorTipoSaldo pick the amount.
 */
#include "frame/formula.h"

#include "host/format.h"

std::string_view DescricaoTipoSaldo(std::int64_t tipoSaldo) {
    switch (tipoSaldo) {
        case tsSaldoAnterior: return "Saldo Anterior";
        case tsMovimento: return "Movimento";
        case tsDebito: return "Débito";
        case tsCredito: return "Crédito";
        case tsSaldoAtual: return "Saldo Atual";
        default: return {};
    }
}

double ValorPorTipoSaldo(const TMontantes& montantes, int tipoSaldo) {
    switch (tipoSaldo) {
        case tsSaldoAnterior: return montantes.saldoAnterior;
        case tsMovimento: return montantes.movimento;
        case tsDebito: return montantes.debito;
        case tsCredito: return montantes.credito;
        case tsSaldoAtual: return montantes.saldoAtual;
        // The average is rounded here, before Avaliar adds it to other lines and rounds the total.
        case tsSaldoMedio: return RoundValor((montantes.saldoAnterior + montantes.saldoAtual) / 2);
        default: return 0;
    }
}

TLinhaFormula LerLinhaFormula(const TnClientDataSet& linhas) {
    return {.conta = linhas["CONTACTB"].AsInteger(),
            .tipoSaldo = static_cast<int>(linhas["TIPOSALDO"].AsInteger()),
            .operacao = static_cast<int>(linhas["OPERACAO"].AsInteger())};
}

TSaldosPorConta::TSaldosPorConta(TnClientDataSet& saldos) {
    const TMapSaldo linha{saldos};
    // `linha` is bound to the dataset and reads whichever row is current. If an account comes
    // twice, try_emplace keeps its first row.
    for (saldos.First(); !saldos.Eof(); saldos.Next()) FSaldos.try_emplace(linha.CONTACTB.AsInteger(), linha.Ler());
}

const TSaldo* TSaldosPorConta::Procurar(TCodigo conta) const {
    const auto achado = FSaldos.find(conta);
    // The pointer leads into the map, so it must not be used after this object is gone.
    return achado == FSaldos.end() ? nullptr : &achado->second;
}

double TSaldosPorConta::Avaliar(std::span<const TLinhaFormula> linhas, TOutraOperacao outra) const {
    double total = 0;
    for (const auto& linha : linhas) {
        const auto* saldo = Procurar(linha.conta);
        if (!saldo) continue;
        const double valor = ValorPorTipoSaldo(*saldo, linha.tipoSaldo);
        // Amounts of 100, 30 and 20 with operations 1, 2 and 7 give 50 under Subtrai and 70 under
        // Ignora.
        if (linha.operacao == opSomar)
            total += valor;
        else if (linha.operacao == opSubtrair || outra == TOutraOperacao::Subtrai)
            total -= valor;
    }
    return RoundValor(total);
}
