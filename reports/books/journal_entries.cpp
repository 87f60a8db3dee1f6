#include "journal_entries.h"

#include "frame/entries.h"
#include "host/sql.h"

namespace {

std::string MontarSelect(const TTabelaLancamentos& tabela, const std::string& documento, const TLivroDiario& livro) {
    return "select L." + tabela.data + " DATALCTOCTB, L." + tabela.chave + " CHAVELCTOCTB, L." + tabela.valor + " VALORLCTOCTB, " +
           documento + R"( NUMERODCTO, L.CONTACTBDEB, L.CONTACTBCRED, L.CODIGOESTAB, H.DESCRHISTCTB, L.COMPLHIST
        from )" +
           tabela.nome + R"( L
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        where L.CODIGOEMPRESA = :pCodigoEmpresa and L.)" +
           tabela.data + " between :pDataInicial and :pDataFinal" + FilterInterval("L.CODIGOESTAB", livro.empresa.filiais);
}

/// Without the order.
std::string MontarSQL(const TLivroDiario& livro) {
    const auto lancamentos = TabelaLancamentos(livro.moedaFuncional);
    auto sql = MontarSelect(lancamentos, "L.NUMERODCTO", livro) + " and L." + lancamentos.valor + " > 0";
    if (livro.moedaFuncional) sql += " union all " + MontarSelect(TabelaZeramentos(), "''", livro);
    return sql;
}

TValores Valores(const TLivroDiario& livro) { return {livro.empresa.codigo, livro.periodo.inicial, livro.periodo.final}; }

}  // namespace

// The entries are read as they print, and counted apart for the progress shown.
TLancamentosDiario::TLancamentosDiario(TnrwReport& report, const TLivroDiario& livro)
    : FReport{report},
      curLctoCtb{MontarSQL(livro) + " order by 1, 2", Valores(livro)},
      FTotal{PegarQtdRegistro("(" + MontarSQL(livro) + ") L", "*", "", Valores(livro))} {
    if (!livro.moedaFuncional) FCotacao = CotacaoDoDia(livro.moeda, livro.periodo.final);
    FApelidos.Refresh(livro.empresa.codigo);
}

TLancamento TLancamentosDiario::Proximo() {
    TLancamento lancamento{.chave = CHAVELCTOCTB.AsInteger(),
                           .contaDebito = CONTACTBDEB.AsInteger(),
                           .contaCredito = CONTACTBCRED.AsInteger(),
                           .valor = FCotacao.ConverterValorEmMoeda(VALORLCTOCTB.AsFloat()),
                           .historico = MontarHist(Trim(DESCRHISTCTB.AsString()), Trim(COMPLHIST.AsString())),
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
