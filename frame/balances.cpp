#include "frame/balances.h"

TMontantes& TMontantes::operator+=(const TMontantes& outros) {
    saldoAnterior += outros.saldoAnterior;
    debito += outros.debito;
    credito += outros.credito;
    movimento += outros.movimento;
    saldoAtual += outros.saldoAtual;
    return *this;
}

TMontantes TMapSaldo::Montantes() const {
    return {.saldoAnterior = SALDOANTERIOR.AsFloat(),
            .debito = DEBITO.AsFloat(),
            .credito = CREDITO.AsFloat(),
            .movimento = MOVIMENTO.AsFloat(),
            .saldoAtual = SALDOATUAL.AsFloat()};
}

TSaldo TMapSaldo::Ler() const {
    TSaldo saldo{Montantes()};
    saldo.conta = CONTACTB.AsInteger();
    saldo.classif = CLASSIFCONTA.AsString();
    saldo.descricao = DESCRCONTA.AsString();
    saldo.tipoConta = static_cast<int>(TIPOCONTA.AsInteger());
    saldo.estab = CODIGOESTAB.AsInteger();
    saldo.semSaldoMov = SEMSALDOMOV.AsInteger() == 1;
    saldo.sintFilial = SINTFILIAL.AsInteger() != 0;
    return saldo;
}
