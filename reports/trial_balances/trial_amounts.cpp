#include "trial_amounts.h"

#include "frame/amounts.h"
#include "host/format.h"

void EscreverMontantes(TnpqPowerParam& params, TListaMontantes colunas, const TMontantes& valores) {
    int coluna = 5, parentese = 1;
    for (const auto& montante : colunas) {
        const auto variavel = Numerado("R", coluna++);
        if (montante.comParenteses)
            TColunaValor{params, variavel, Numerado("p", parentese++)}.Escrever(valores.*montante.valor);
        else
            params.SetValues(variavel, FormatarValor(valores.*montante.valor));
    }
}

void AcrescentarCampos(TFieldDefs& campos, TListaMontantes colunas) {
    for (const auto& montante : colunas) campos.push_back({montante.coluna, TFieldType::Real});
}

void AcrescentarValores(TValores& linha, TListaMontantes colunas, const TMontantes& valores) {
    for (const auto& montante : colunas) linha.emplace_back(valores.*montante.valor);
}

void Arredondar(TMontantes& soma) {
    for (const auto& montante : MontantesMovimento) soma.*montante.valor = RoundValor(soma.*montante.valor);
}
