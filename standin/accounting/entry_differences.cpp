// TnDMValorSaldoDebCred: the days on which debits and credits differ, and the origins, users or batches that cause it.
#include "host/entry_differences.h"

#include "host/sql.h"
#include "standin/accounting/provider.h"
#include "standin/core/session.h"

namespace standin {

namespace {

/// A value of CFGEMPRESACTB.CONTROLAFECHAM.
constexpr int kClosingPerBranch = 2;
// The prefix counts towards this length: "Origem: " takes 8 of the 30 characters and leaves 22 for
// the code.
constexpr int kLongestDescription = 30;

/// A company whose branches make up for each other sums its entries by day alone, in the order of the index by date, which spares
/// sorting them all by branch. The sums are in whole cents, which stop the statement at an amount or date that is none; a side
/// without an entry on a day sums to null, which counts as nothing.
std::string DailySumsSql(bool perBranch) {
    Database& database = Session::Current().database();
    // SumOfCents gives an aggregate, so a filter clause can follow it below. CentsOf gives the
    // cents of one row, which suits the case expressions of the loads; the outer query adds those
    // up.
    const std::string entries = database.SumOfCents("LCTOCTB", "VALORLCTOCTB", "DATALCTOCTB");
    const std::string loads = database.CentsOf("IMPLSALDOCTB", "VALORSALDO", "DATASALDO");
    // The constant puts the entries and loads of all branches into one group per day, and the rows
    // then carry branch 0.
    const std::string branch = perBranch ? "CODIGOESTAB" : "0";
    // The outer query sums again because a day can have both a group of entries and rows of loads.
    // An entry with both accounts counts in both columns: one of 500 cents and a load of 200 with
    // NATUREZASALDO 1 on the same day give 700 against 500. The numbers in group by and order by
    // are column positions, so the rows come by day and then by branch.
    return "select " + branch + R"( CODIGOFILIAL, DATASALDO,
               sum(VALORDEB) VALORDEB, sum(VALORCRED) VALORCRED
          from (select )" +
           branch + R"( CODIGOESTAB, DATALCTOCTB DATASALDO,
                       )" +
           entries + R"( filter (where CONTACTBDEB is not null) VALORDEB,
                       )" +
           entries + R"( filter (where CONTACTBCRED is not null) VALORCRED
                  from LCTOCTB
                 where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTB between :pDataInicial and :pDataFinal
                 group by DATALCTOCTB)" +
           (perBranch ? ", CODIGOESTAB" : "") + R"(
                union all
                select CODIGOESTAB, DATASALDO,
                       case when NATUREZASALDO = 1 then )" +
           loads + R"( else 0 end,
                       case when NATUREZASALDO = 1 then 0 else )" +
           loads + R"( end
                  from IMPLSALDOCTB
                 where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = 0 and DATASALDO between :pDataInicial and :pDataFinal) S
         group by 1, 2
         order by 2, 1)";
}

using Describe = std::string (*)(const TnClientDataSet& group);

// Runs the caller's statement and adds its groups to the target, which is not emptied first. The
// statement must give CODIGOEMPRESA, VALORLCTODEB, VALORLCTOCRED and the columns that the describe
// function reads.
void AppendGroups(TnClientDataSet& target, std::string_view column, std::string_view sql, bool listZero, Describe describe) {
    auto groups = ExecutarSQL(sql);
    // The branch is optional in the statement. FindField with Existe allows for its absence, and
    // the target's CODIGOESTAB is then left unset.
    const TField branch = groups.FindField("CODIGOESTAB");
    for (; !groups.Eof(); groups.Next()) {
        // Both the test for equality and DIFERENCA work on these cents, so a group listed as
        // different never owes that to the floating-point form of the amounts.
        const Cents debit = ToCents(groups["VALORLCTODEB"].AsFloat()), credit = ToCents(groups["VALORLCTOCRED"].AsFloat());
        if (debit == credit && !listZero) continue;
        target.Append();
        target["CODIGOEMPRESA"].Set(groups["CODIGOEMPRESA"].Value());
        if (branch.Existe()) target["CODIGOESTAB"].Set(branch.Value());
        target[column].Set(Copy(describe(groups), 1, kLongestDescription));
        target["VALORDEB"].Set(ToAmount(debit));
        target["VALORCRED"].Set(ToAmount(credit));
        target["DIFERENCA"].Set(ToAmount(debit - credit));
        target.Post();
    }
}

std::string DescribeOrigin(const TnClientDataSet& group) { return "Origem: " + group["CODIGOORIGLCTOCTB"].AsString(); }

// A user whose name is empty is shown by code, so that the group can still be told apart: code 7
// gives "Usuário: 7".
std::string DescribeUser(const TnClientDataSet& group) {
    const std::string name = group["NOMEUSUARIO"].AsString();
    return "Usuário: " + (name.empty() ? std::to_string(group["CODIGOUSUARIO"].AsInteger()) : name);
}

std::string DescribeBatch(const TnClientDataSet& group) { return "Lote: " + std::to_string(group["CODIGOLOTECTB"].AsInteger()); }

// The company and the period must be set before AbrirDiferencaGlobal, which reads them and
// replaces both the days and the per-branch flag. Diferencas and PorFilial give the result of the
// last such call. The three searches use none of this state, as their statements come complete
// from the caller.
class EntryDifferences : public TnDMValorSaldoDebCred {
public:
    void SetCodigoEmpresa(TCodigo empresa) override { company_ = empresa; }
    void SetDataInicial(TData data) override { period_.inicial = data; }
    void SetDataFinal(TData data) override { period_.final = data; }

    void AbrirDiferencaGlobal() override {
        // Callers get this data set by reference and may have left a filter or an index on it.
        // Both are cleared so that the new rows show in full and in the order of the statement.
        days_.SetFilter("");
        days_.SetIndexFieldNames("");
        days_.EmptyDataSet();
        perBranch_ =
            PegarValorCampo("CFGEMPRESACTB", "CONTROLAFECHAM", "CODIGOEMPRESA = :pCodigoEmpresa", {company_}).AsInteger() ==
            kClosingPerBranch;

        // A zero date leaves that end of the period open. The statement's between needs two
        // bounds, so the first and last days of the years 1 to 9999 stand in.
        const TData first = period_.inicial.IsZero() ? TData{1, 1, 1} : period_.inicial;
        const TData last = period_.final.IsZero() ? TData{9999, 12, 31} : period_.final;
        auto sums = ExecutarSQL(DailySumsSql(perBranch_), {company_, first, last});
        const TField branch = sums["CODIGOFILIAL"], day = sums["DATASALDO"], debits = sums["VALORDEB"], credits = sums["VALORCRED"];
        // Days that balance are left out, so an empty data set means that no difference was found.
        // A day with 700 cents of debits and 500 of credits gets a row whose difference is 200
        // cents, turned into an amount.
        for (; !sums.Eof(); sums.Next())
            if (const Cents debit = SummedCents(debits.Value(), "LCTOCTB", "VALORLCTOCTB", company_),
                credit = SummedCents(credits.Value(), "LCTOCTB", "VALORLCTOCTB", company_);
                debit != credit)
                days_.AppendRecord({branch.Value(), day.AsDate(), ToAmount(debit), ToAmount(credit), ToAmount(debit - credit)});
        days_.First();
    }

    // The reference is to the member itself, so the next AbrirDiferencaGlobal empties what the
    // caller holds.
    TnClientDataSet& Diferencas() override { return days_; }
    bool PorFilial() const override { return perBranch_; }

    // This search and the two after it differ in the describe function alone, and thus in the
    // column that the statement must supply for the text.
    void BuscarDiferencasOrigem(TnClientDataSet& destino, std::string_view coluna, std::string_view sql, bool listarZero) override {
        AppendGroups(destino, coluna, sql, listarZero, DescribeOrigin);
    }
    void BuscarDiferencasUsuario(TnClientDataSet& destino, std::string_view coluna, std::string_view sql,
                                 bool listarZero) override {
        AppendGroups(destino, coluna, sql, listarZero, DescribeUser);
    }
    void BuscarDiferencasLote(TnClientDataSet& destino, std::string_view coluna, std::string_view sql, bool listarZero) override {
        AppendGroups(destino, coluna, sql, listarZero, DescribeBatch);
    }

private:
    TCodigo company_ = 0;
    TPeriodo period_;
    bool perBranch_ = false;
    // AppendRecord fills these fields by position, so their order must stay that of the values in
    // AbrirDiferencaGlobal.
    TnClientDataSet days_{{{"CodigoEstab", TFieldType::Inteiro},
                           {"DataSaldo", TFieldType::Data},
                           {"ValorDeb", TFieldType::Real},
                           {"ValorCred", TFieldType::Real},
                           {"Diferenca", TFieldType::Real}}};
};

const ModuleRegistration registration{"TnDMValorSaldoDebCred", Make<EntryDifferences>};

}  // namespace

}  // namespace standin
