/*
 * Moves the amounts of a balance row by tables of member pointers, so that one table sets both
 * which amounts a page or an export gets and their order. An export's fields and its row values
 * must come from the same table, because they are appended separately and match by position alone.
 */
#include "trial_amounts.h"

#include "frame/amounts.h"
#include "host/format.h"

void EscreverMontantes(TnpqPowerParam& params, TColunasMontantes colunas, const TMontantes& valores) {
    for (const auto& [parametro, montante, parentese] : colunas) {
        const double valor = valores.*montante.valor;
        if (parentese)
            TColunaValor{params, parametro, parentese}.Escrever(valor);
        else
            params.SetValues(parametro, FormatarValor(valor));
    }
}

void AcrescentarCampos(TFieldDefs& campos, TListaMontantes colunas) {
    for (const auto& montante : colunas) campos.push_back({montante.coluna, TFieldType::Real});
}

void AcrescentarValores(TValores& linha, TListaMontantes colunas, const TMontantes& valores) {
    for (const auto& montante : colunas) linha.emplace_back(valores.*montante.valor);
}

void AcrescentarCampos(TFieldDefs& campos, TColunasMontantes colunas) {
    for (const auto& coluna : colunas) campos.push_back({coluna.montante.coluna, TFieldType::Real});
}

void AcrescentarValores(TValores& linha, TColunasMontantes colunas, const TMontantes& valores) {
    for (const auto& coluna : colunas) linha.emplace_back(valores.*coluna.montante.valor);
}

// Runs over the list that includes the movement, since an amount outside the list would stay
// unrounded.
void Arredondar(TMontantes& soma) {
    for (const auto& montante : MontantesMovimento) soma.*montante.valor = RoundValor(soma.*montante.valor);
}
