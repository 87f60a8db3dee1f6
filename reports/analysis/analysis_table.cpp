/*
 * Collects amounts in the host's analysis dataset, one row for each key, then reads the rows back
 * as figures and writes them to numbered display parameters. The dataset belongs to the analysis
 * and is shared, so a new table empties it and sets the key index that AbrirLinha searches by.
 * Walking the rows replaces that index.
 */
#include "analysis_table.h"

#include <algorithm>

#include "frame/progress.h"

std::array<double, ColunasAnalise.size()> Valores(const TFiguras& figuras) {
    std::array<double, ColunasAnalise.size()> valores;
    std::ranges::transform(figuras, valores.begin(), &TFigura::valor);
    return valores;
}

bool Zeradas(const TFiguras& figuras) {
    return std::ranges::all_of(figuras, [](const TFigura& figura) { return EhZero(figura.valor); });
}

TQuadroAnalise::TQuadroAnalise(TnrwBaseAnaliseDll& analise, std::string_view chave)
    : FAnalise{analise}, FDados{analise.DadosAnalise()} {
    FDados.EmptyDataSet();
    FDados.SetIndexFieldNames(chave);
    for (const auto& nome : StrToStrArray(chave)) FChave.push_back(FDados[nome].Index());
}

void TQuadroAnalise::AbrirLinha(const TValores& campos) {
    TValores chave;
    // The key is picked by position out of the caller's list; at() raises when the list is too
    // short to hold a key field.
    for (const int indice : FChave) chave.push_back(campos.at(indice));
    if (FDados.FindKey(chave))
        FDados.Edit();
    else
        FDados.Append();
    // Writes only the fields that the list covers, on a found row too; fields after them keep what
    // they hold.
    for (int indice = 0; const auto& campo : campos) FDados.Fields(indice++).Set(campo);
}

void TQuadroAnalise::Percorrer(std::string_view ordem, const std::function<void(const TFiguras&)>& tratar) {
    FDados.SetIndexFieldNames(ordem);
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
        InformarProgresso(FAnalise.Report(), FDados);
        tratar(Figuras());
    }
}

TFiguras TQuadroAnalise::Figuras() const {
    TFiguras figuras;
    // Columns count from 1 and the array from 0: column 3 goes to position 2.
    for (const int coluna : ColunasAnalise)
        figuras[coluna - 1] = {FAnalise.PegarValorColuna(coluna), FAnalise.PegarPercentualColuna(coluna)};
    return figuras;
}

TColunasAnalise::TColunasAnalise(const TnrwBaseAnaliseDll& analise, const TLetras& letras) : FAnalise{analise} {
    auto& params = analise.Params();
    for (const int coluna : ColunasAnalise) {
        // With the letters C and D, column 2 gets the title E2, the value C2 with p2 and the
        // percentage D2 with q2.
        const auto numero = std::to_string(coluna);
        params.SetValues("E" + numero, analise.PegarDescricaoColuna(coluna));
        FValores.emplace_back(params, letras.valor + numero, "p" + numero);
        FPercentuais.emplace_back(params, letras.percentual + numero, "q" + numero);
    }
}

void TColunasAnalise::Escrever(const TFiguras& figuras, const TApresentacao& apresentar) const {
    const auto mostrar = [&](double valor) { return apresentar ? apresentar(valor) : valor; };
    // With a presentation that turns the sign, a value of -200 and a vertical share of -20 show as
    // 200 and 20, while a horizontal index of -20 stays -20.
    const bool parteDoValor = FAnalise.Analise() == TnrwBaseAnaliseDll::TAnalise::Vertical;
    for (std::size_t i = 0; i < figuras.size(); ++i) {
        const auto& [valor, percentual] = figuras[i];
        FValores[i].Escrever(mostrar(valor));
        if (!percentual)
            FPercentuais[i].Limpar();
        else
            FPercentuais[i].Escrever(parteDoValor ? mostrar(*percentual) : *percentual);
    }
}

void TColunasAnalise::Limpar() const {
    for (const auto& valor : FValores) valor.Limpar();
    for (const auto& percentual : FPercentuais) percentual.Limpar();
}
