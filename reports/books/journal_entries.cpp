#include "journal_entries.h"

#include "frame/entries.h"
#include "host/sql.h"

namespace {

/// Which rows of the table belong to the book.
std::string Condicao(const TTabelaLancamentos& tabela, const TLivroDiario& livro) {
    return "L.CODIGOEMPRESA = :pCodigoEmpresa and L." + tabela.data + " between :pDataInicial and :pDataFinal" +
           FilterInterval("L.CODIGOESTAB", livro.empresa.filiais);
}

std::string MontarSelect(const TTabelaLancamentos& tabela, const std::string& documento, const std::string& condicao) {
    return "select L." + tabela.data + " DATALCTOCTB, L." + tabela.chave + " CHAVELCTOCTB, L." + tabela.valor + " VALORLCTOCTB, " +
           documento + R"( NUMERODCTO, L.CONTACTBDEB, L.CONTACTBCRED, L.CODIGOESTAB, L.CODIGOHISTCTB, L.COMPLHIST
        from )" +
           tabela.nome + " L where " + condicao;
}

/// The ordinary entries print only with an amount; the closing entries of a functional currency, always.
std::string CondicaoLancamentos(const TLivroDiario& livro) {
    const auto lancamentos = TabelaLancamentos(livro.moedaFuncional);
    return Condicao(lancamentos, livro) + " and L." + lancamentos.valor + " > 0";
}

/// Without the order.
std::string MontarSQL(const TLivroDiario& livro) {
    auto sql = MontarSelect(TabelaLancamentos(livro.moedaFuncional), "L.NUMERODCTO", CondicaoLancamentos(livro));
    if (livro.moedaFuncional) sql += " union all " + MontarSelect(TabelaZeramentos(), "''", Condicao(TabelaZeramentos(), livro));
    return sql;
}

TValores Valores(const TLivroDiario& livro) { return {livro.empresa.codigo, livro.periodo.inicial, livro.periodo.final}; }

/// Both tables, for the progress shown.
int Contar(const TLivroDiario& livro) {
    const auto contar = [&](const TTabelaLancamentos& tabela, const std::string& condicao) {
        return PegarQtdRegistro(tabela.nome + " L", "*", condicao, Valores(livro));
    };
    const int lancamentos = contar(TabelaLancamentos(livro.moedaFuncional), CondicaoLancamentos(livro));
    return livro.moedaFuncional ? lancamentos + contar(TabelaZeramentos(), Condicao(TabelaZeramentos(), livro)) : lancamentos;
}

}  // namespace

// The entries are read as they print, and counted apart for the progress shown. Every part is built from the arguments, none from
// another member but the statement's columns.
TLancamentosDiario::TLancamentosDiario(TnrwReport& report, const TLivroDiario& livro)
    : FReport{report}, curLctoCtb{MontarSQL(livro) + " order by 1, 2", Valores(livro)}, FTotal{Contar(livro)} {
    if (!livro.moedaFuncional) FCotacao = CotacaoDoDia(livro.moeda, livro.periodo.final);
    FApelidos.Refresh(livro.empresa.codigo);
}

TLancamento TLancamentosDiario::Proximo() {
    TLancamento lancamento{.chave = CHAVELCTOCTB.AsInteger(),
                           .contaDebito = CONTACTBDEB.AsInteger(),
                           .contaCredito = CONTACTBCRED.AsInteger(),
                           .valor = FCotacao.ConverterValorEmMoeda(VALORLCTOCTB.AsFloat()),
                           .historico = MontarHist(FHistoricos.Descricao(CODIGOHISTCTB), Trim(COMPLHIST.AsString())),
                           .documento = NUMERODCTO.AsString(),
                           .filial = Filial(CODIGOESTAB.AsInteger())};
    curLctoCtb.Next();
    ++FLidos;
    return lancamento;
}

const std::string& TLancamentosDiario::Filial(TCodigo estab) {
    auto& texto = FFiliais[estab];
    if (texto.empty()) texto = std::to_string(estab) + " - " + FApelidos.PegarApelidoEstab(estab);
    return texto;
}
