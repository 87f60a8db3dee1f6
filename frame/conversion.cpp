/*
 * Converts amounts at each date's quotation, and works out the adjustment that ties a column's
 * opening, movements and closing.
 */
#include "frame/conversion.h"

#include "host/format.h"

TConversaoMoeda::TConversaoMoeda(TCodigo moeda, bool moedaFuncional) {
    if (Converte(moeda, moedaFuncional)) FMoeda.emplace(moeda);
}

double TConversaoMoeda::Converter(double valor, TData data) {
    if (!FMoeda) return valor;
    auto cotacao = FCotacoes.find(data);
    // Looked up before emplacing, since emplace would evaluate GetCotacao even for a known date.
    if (cotacao == FCotacoes.end()) cotacao = FCotacoes.emplace(data, FMoeda->GetCotacao(data)).first;
    return cotacao->second.ConverterValorEmMoeda(valor);
}

TColunaConvertida::TColunaConvertida(double saldoInicial) : FSaldoInicial{RoundValor(saldoInicial)} {}

void TColunaConvertida::Somar(double movimento) { FMovimentos = RoundValor(FMovimentos + movimento); }

// Opening 100.00, movements 30.10 and closing 130.12 leave 0.02.
double TColunaConvertida::Ajuste(double saldoFinal) const { return RoundValor(saldoFinal - FSaldoInicial - FMovimentos); }
