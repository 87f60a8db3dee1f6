#include "journal_entries.h"

#include "host/sql.h"

namespace {

/// The columns in which the closing entries of a functional currency differ from the ordinary ones.
struct TOrigem {
    std::string tabela, data, chave, valor, documento;
};

std::string MontarSelect(const TOrigem& origem, const TLivroDiario& livro) {
    return "select " + origem.data + " DATALCTOCTB, " + origem.chave + " CHAVELCTOCTB, " + origem.valor + " VALORLCTOCTB, " +
           origem.documento + R"( NUMERODCTO,
               L.CONTACTBDEB, L.CONTACTBCRED, L.CODIGOESTAB, H.DESCRHISTCTB, L.COMPLHIST
        from )" +
           origem.tabela + R"( L
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        where L.CODIGOEMPRESA = :pCodigoEmpresa and )" +
           origem.data + " between :pDataInicial and :pDataFinal" + FilterInterval("L.CODIGOESTAB", livro.empresa.filiais);
}

std::string MontarSQL(const TLivroDiario& livro) {
    const std::string valor = livro.moedaFuncional ? "L.VALORLCTOMOEDA" : "L.VALORLCTOCTB";
    auto sql =
        MontarSelect({"LCTOCTB", "L.DATALCTOCTB", "L.CHAVELCTOCTB", valor, "L.NUMERODCTO"}, livro) + " and " + valor + " > 0";
    if (livro.moedaFuncional)
        sql += " union all " +
               MontarSelect({"ZERAMENTOCTBMOEDA", "L.DATAZERAMENTO", "L.CHAVEZERAMENTO", "L.VALORZERAMENTO", "''"}, livro);
    return sql + " order by 1, 2";
}

}  // namespace

TLancamentosDiario::TLancamentosDiario(TnrwReport& report, const TLivroDiario& livro)
    : FReport{report},
      curLctoCtb{ExecutarSQL(MontarSQL(livro), {livro.empresa.codigo, livro.periodo.inicial, livro.periodo.final})} {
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
