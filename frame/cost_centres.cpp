/*
 * Builds report text from codes, classifications and descriptions, and turns one query into a
 * selection of accounts.
 */
#include "frame/cost_centres.h"

#include "frame/account_text.h"
#include "host/format.h"
#include "host/sql.h"

std::string TCentroCusto::Titulo() const {
    return "Centro de Custo: " + FormatFloat("0000000000", static_cast<double>(codigo)) + " - " + classif + AposClassificacao +
           descricao;
}

std::string ContasComCentroCusto(TCodigo empresa) {
    auto contas = ExecutarSQL("select CONTACTB from PLESPECCENCUS where CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
    std::string selecao;
    // Every code is followed by a semicolon, the last one too: accounts 11 and 25 give "11;25;",
    // and a company without rows gives an empty string.
    for (const auto CONTACTB = contas["CONTACTB"]; !contas.Eof(); contas.Next()) selecao += CONTACTB.AsString() + ";";
    return selecao;
}

std::string TextoDaConta(const TSaldo& conta, TOpcoesTextoConta opcoes) {
    constexpr int LarguraCodigo = 10;
    const auto codigo = std::to_string(conta.conta);
    // Code 1234 gets six spaces in front to fill the ten places.
    return (opcoes.comCodigo ? Espacos(LarguraCodigo - Length(codigo)) + codigo + "  " : "") +
           (opcoes.comClassif ? conta.classif : RecuoDaClassif(conta.classif)) + "     " + conta.descricao;
}
