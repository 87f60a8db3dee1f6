// Currencies, their quotations and the functional-currency option.
#include "host/currency.h"

#include <algorithm>
#include <set>

#include "host/errors.h"
#include "host/format.h"
#include "host/sql.h"
#include "standin/accounting/entries.h"
#include "standin/core/database.h"
#include "standin/core/session.h"

// Monthly quotations are looked up by the first day of the month, so 17 March becomes 1 March;
// other types keep the day.
TData Nutil::RetornaDataValidaCotacao(int tipoCotacao, TData data) {
    constexpr int kMonthly = 2;
    return tipoCotacao == kMonthly ? data.InicioDoMes() : data;
}

// The quotation is the price of one unit in reais: 100 at a quotation of 5 gives 20. Without a
// quotation the amount passes through unrounded.
double TnUtilCotacao::ConverterValorEmMoeda(double montante) const { return valor ? RoundValor(montante / *valor) : montante; }

TnUtilMoeda::TnUtilMoeda(TCodigo moeda) : FCodigo{moeda} {
    // Code 0 stands for the real and needs no row in MOEDA.
    if (moeda == 0) {
        FNome = "Reais";
        FSimbolo = "R$";
        return;
    }
    const auto row = PegarValorCampos("MOEDA", "NOMEMOEDA, SIMBOLOMOEDA, TIPOCOTACAO", "CODIGOMOEDA = :pCodigoMoeda", {moeda});
    if (row[0].IsNull()) throw EErro{"A moeda " + std::to_string(moeda) + " não está cadastrada."};
    FNome = row[0].AsString();
    FSimbolo = row[1].AsString();
    if (!row[2].IsNull()) FTipoCotacao = static_cast<int>(row[2].AsInteger());
}

std::string TnUtilMoeda::GetTextoValoresExpressosEmMoeda() const { return "Valores expressos em " + FNome; }

TnUtilCotacao TnUtilMoeda::GetCotacao(TData data) const {
    // An empty quotation makes ConverterValorEmMoeda leave amounts in reais as they are.
    if (FCodigo == 0) return {};
    const TData due = RetornaDataValidaCotacao(FTipoCotacao, data);
    // Takes the latest quotation up to the due date, not only one of that very day. Requiring a
    // value above 0 keeps the later division away from zero.
    const auto latest = ExecutarSQL(R"(
        select DATACOTACAO, VALORCOTACAO
          from COTACAO
         where CODIGOMOEDA = :pCodigoMoeda and DATACOTACAO <= :pData and VALORCOTACAO > 0
         order by DATACOTACAO desc
         limit 1)",
                                    {FCodigo, due});
    // Leaving the amount in reais would add it to converted ones under a caption that names this currency.
    if (latest.IsEmpty())
        throw ESemCotacao{"A moeda " + std::to_string(FCodigo) + " " + FNome + " não tem cotação em ou antes de " +
                          DateToStr(data) + "."};
    const TData kept = latest["DATACOTACAO"].AsDate();
    // Outdated is judged against the due date, not the date asked for. For a monthly currency on
    // 17 March, a quotation of 1 March is current and one of 1 February is outdated.
    return {.valor = latest["VALORCOTACAO"].AsFloat(), .desatualizada = kept != due, .data = kept};
}

bool TnUtilOpcaoMoedaFuncional::TemFilialComOpcaoValida(TCodigo empresa, TCodigo moeda, std::string_view filiais,
                                                        TPeriodo periodo) {
    if (moeda == 0) return false;
    // A period that starts at year 1 or the zero date means "up to the last day", and no option is that old.
    if (periodo.inicial <= TData{}) periodo.inicial = periodo.final;

    // A set, because a branch with several matching options must count once.
    std::set<TCodigo> opted;
    standin::ForEachRow(R"(
        select CODIGOESTAB
          from OPCAOMOEDAFUNCIONAL
         where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = :pCodigoMoeda
           and DATAINICIAL <= :pDataInicial and (DATAFINAL is null or DATAFINAL >= :pDataFinal))",
                        {empresa, moeda, periodo.inicial, periodo.final},
                        [&](std::span<const TValor> row) { opted.insert(row[0].AsInteger()); });

    const auto branches = standin::SelectBranches(empresa, filiais);
    const auto hasOpted = [&](TCodigo branch) { return opted.contains(branch); };
    // This test comes before all_of, which is true for an empty range, so a selection without
    // branches gives false.
    if (std::ranges::none_of(branches, hasOpted)) return false;
    if (std::ranges::all_of(branches, hasOpted)) return true;
    // With only some branches opted, neither answer would hold for the whole selection, so the
    // caller gets an exception.
    throw EMoedaIndisponivel{"A moeda " + std::to_string(moeda) +
                             " é a moeda funcional de apenas parte das filiais selecionadas da empresa " + std::to_string(empresa) +
                             "."};
}
