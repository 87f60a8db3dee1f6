/*
 * Turns amounts into text and writes them to a report's display parameters. Tests of sign and zero
 * share one rounding, so -0.004 counts as zero and not as negative.
 */
#include "frame/amounts.h"

#include "frame/balances.h"
#include "host/accounting.h"
#include "host/format.h"

bool EhZero(double valor) { return RoundValor(valor) == 0; }

bool EhNegativo(double valor) { return RoundValor(valor) < 0; }

std::string FormatarValor(double valor) { return FormatFloat("#,##0.00", valor); }

// "3.1" reads position 2 of the array, and an empty classification reads position 0.
int NaturezaDoGrupo(const std::array<int, 9>& naturezas, std::string_view classif) {
    return naturezas[IndiceDoGrupo(classif).value_or(0)];
}

// The part after the semicolon formats negative amounts and has no minus sign: -50 in a
// debit-nature group prints as "50,00C".
std::string_view MascaraNatureza(int natureza) { return natureza == ntDevedora ? "#,##0.00D;#,##0.00C" : "#,##0.00C;#,##0.00D"; }

std::string FormatarValorNatureza(double valor, int natureza) {
    const bool temLado = natureza == ntDevedora || natureza == ntCredora;
    return FormatFloat(temLado ? MascaraNatureza(natureza) : "0.00", RoundValor(valor));
}

void TColunaValor::Escrever(double valor) const {
    const bool negativo = EhNegativo(valor);
    // -1234.5 is written as "(1.234,50" here, and its ")" goes to the other parameter.
    FValor->SetValue(negativo ? FForma.abertura + FormatarValor(-valor) : FormatarValor(valor));
    FParentese->SetValue(negativo ? ")" : FForma.ausente);
}

void TColunaValor::Limpar() const {
    FValor->Clear();
    FParentese->Clear();
}

TVariaveisLinha::TVariaveisLinha(TnpqPowerParam& params, std::initializer_list<TSerieNomes> series) {
    // Numbering starts at 1. The addresses of the items are kept, so the parameters must outlive
    // this object.
    for (const auto& [prefixo, ultimo, sufixo] : series)
        for (int n = 1; n <= ultimo; ++n) FItens.push_back(&params[Numerado(prefixo, n).append(sufixo)]);
}

TVariaveisLinha::TVariaveisLinha(TnpqPowerParam& params, std::span<const std::string_view> nomes) {
    for (const auto nome : nomes) FItens.push_back(&params[nome]);
}

void TVariaveisLinha::Limpar() const {
    for (auto* item : FItens) item->Clear();
}
