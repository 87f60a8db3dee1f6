/*
 * Chooses one of four amounts by number and tests accounts for it.
 */
#include "frame/listed_value.h"

#include <array>

#include "host/errors.h"

TValorListado LerValorListado(const TnpqPowerParam& params, TOrdemListar ordem) {
    const auto valores = ordem == TOrdemListar::SaldoPrimeiro ? std::array{ValorSaldo, ValorDebito, ValorCredito, ValorMovimento}
                                                              : std::array{ValorDebito, ValorCredito, ValorMovimento, ValorSaldo};
    const int numero = params.Inteiro("pListar", 1);
    // Must come before the array access. Numbers count from 1: 2 picks ValorDebito under
    // SaldoPrimeiro and ValorCredito under SaldoPorUltimo.
    if (numero < 1 || numero > std::ssize(valores)) throw EErro{"Valor a listar inválido: " + std::to_string(numero) + "."};
    return valores[numero - 1];
}

bool TemValor(const TSaldo& saldo, const TValorListado& valor, TnClientDataSet& referencia) {
    // The amount and the column name must describe the same value.
    return AvaliarContaSaldoZero(saldo.tipoConta, saldo.classif, std::array{valor.De(saldo)}, {valor.coluna}, &referencia);
}
