/*
 * Copies balance rows out of a dataset into plain values and answers questions about their
 * amounts. TMapSaldo binds the columns once and reads whichever row is current, so LerLinhas only
 * has to move the dataset.
 */
#include "frame/balances.h"

#include "frame/amounts.h"

TMontantes& TMontantes::operator+=(const TMontantes& outros) {
    saldoAnterior += outros.saldoAnterior;
    debito += outros.debito;
    credito += outros.credito;
    movimento += outros.movimento;
    saldoAtual += outros.saldoAtual;
    return *this;
}

bool TMontantes::TemDebitoOuCredito() const { return EhPositivo(debito) || EhPositivo(credito); }

// The closing balance is not looked at: a debit and a credit of 50,00 each leave it at zero, yet
// the row is not empty.
bool TMontantes::Zerados() const { return EhZero(saldoAnterior) && EhZero(debito) && EhZero(credito); }

TMontantes TMapSaldo::Montantes() const {
    return {.saldoAnterior = SALDOANTERIOR.AsFloat(),
            .debito = DEBITO.AsFloat(),
            .credito = CREDITO.AsFloat(),
            .movimento = MOVIMENTO.AsFloat(),
            .saldoAtual = SALDOATUAL.AsFloat()};
}

// The amounts fill the base part first, and the remaining members are then set one by one.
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

// This moves the caller's dataset from its first row to its end and does not restore the position.
std::vector<TSaldo> LerLinhas(TnClientDataSet& saldos) {
    std::vector<TSaldo> linhas;
    const TMapSaldo linha{saldos};
    for (saldos.First(); !saldos.Eof(); saldos.Next()) linhas.push_back(linha.Ler());
    return linhas;
}

bool TemSaldoOuMovimento(const TSaldo& saldo, TnClientDataSet& referencia) {
    const double valores[] = {saldo.saldoAnterior, saldo.debito, saldo.credito};
    // The amounts and the column names pair up by position, so both lists must keep the same
    // order.
    return AvaliarContaSaldoZero(saldo.tipoConta, saldo.classif, valores, {"SALDOANTERIOR", "DEBITO", "CREDITO"}, &referencia);
}

std::optional<TData> DataUltimoMovimento(const TSaldo& saldo, const TConsultaUltimoMov& consulta) {
    // A row of branch 3 asks with "3", whatever the selection; a company row passes the selection
    // on as it is.
    const auto filiais = saldo.DaEmpresa() ? consulta.filiais : std::to_string(saldo.estab);
    return ImprimeDataUltimoMov(consulta.empresa, saldo.conta, consulta.periodo, filiais, consulta.tipoSaldoCtb, consulta.moeda);
}
