// The accounting entries whose amount is not fully shared among the cost centres, on a side whose account takes them.
#include <map>
#include <set>

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/entries.h"
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/currency.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr int scLancamento = 8;

/// A side of the entry, and the layout objects that show it.
struct TLado {
    // Also the second key by which the side's managerial sum is looked up.
    int natureza;
    const char* objetoRateado;
    const char* objetoDiferenca;
};
constexpr TLado Debito{ntDevedora, "GerDeb", "DifDeb"};
constexpr TLado Credito{ntCredora, "GerCred", "DifCred"};

/// What is still to be shared goes between parentheses, and an excess does not.
std::string FormatarDiferenca(double diferenca) {
    // With 100 in the entry and 70 shared, the difference is 30 and prints in parentheses; with
    // 120 shared it is -20 and prints as a plain 20. Zero takes the parentheses too, which happens
    // for an entry of zero without managerial entries.
    return diferenca < 0 ? FormatarValor(-diferenca) : "(" + FormatarValor(diferenca) + ")";
}

// The amount column depends on the currency but is always read under the alias VALORLCTOCTB. The
// left joins keep an entry that has an account on one side only.
TnClientDataSet AbrirLancamentos(const TEmpresa& empresa, TPeriodo periodo, bool moedaFuncional) {
    std::string sql = "select L." + TabelaLancamentos(moedaFuncional).valor + R"( VALORLCTOCTB,
               L.CHAVELCTOCTB, L.DATALCTOCTB, L.CODIGOORIGLCTOCTB, PD.CLASSIFCONTA CLASSIFCONTADEB, PC.CLASSIFCONTA CLASSIFCONTACRED
        from LCTOCTB L
        left join PLANOESPEC PD on PD.CODIGOEMPRESA = L.CODIGOEMPRESA and PD.CONTACTB = L.CONTACTBDEB
        left join PLANOESPEC PC on PC.CODIGOEMPRESA = L.CODIGOEMPRESA and PC.CONTACTB = L.CONTACTBCRED
        where L.CODIGOEMPRESA = :pCodigoEmpresa and L.DATALCTOCTB between :pDataIncial and :pDataFinal)";
    sql += FilterInterval("L.CODIGOESTAB", empresa.filiais) + " order by L.CHAVELCTOCTB";
    return ExecutarSQL(sql, {empresa.codigo, periodo.inicial, periodo.final});
}

// Built once before a loop: the fields follow the dataset's cursor, so they give the values of
// whichever row is current.
struct TMapLctoCtb {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLctoCtb(const TnClientDataSet& dados)
        : CHAVELCTOCTB{dados["CHAVELCTOCTB"]},
          DATALCTOCTB{dados["DATALCTOCTB"]},
          VALORLCTOCTB{dados["VALORLCTOCTB"]},
          CLASSIFCONTADEB{dados["CLASSIFCONTADEB"]},
          CLASSIFCONTACRED{dados["CLASSIFCONTACRED"]},
          CODIGOORIGLCTOCTB{dados["CODIGOORIGLCTOCTB"]} {}

    TField CHAVELCTOCTB, DATALCTOCTB, VALORLCTOCTB;
    TField CLASSIFCONTADEB, CLASSIFCONTACRED;
    TField CODIGOORIGLCTOCTB;
};

/// Which accounts of a company take cost centres, and what its managerial entries add up to.
class TRateios {
public:
    // Sums the whole company and period in one query, one row per entry and nature, so that
    // checking an entry costs a lookup and not a query. The sums are made in cents and divided by
    // 100.0 afterwards. No branch filter applies here, as only keys of entries already filtered by
    // branch are looked up.
    TRateios(TCodigo empresa, TPeriodo periodo, bool moedaFuncional)
        : curSumLctoGer{
              ExecutarSQL("select CHAVELCTOCTB, NATURLCTOCTB, " +
                              SomaEmCentavos("LCTOGER", moedaFuncional ? "VALORLCTOGERMOEDA" : "VALORLCTOGER", "DATALCTOCTB") +
                              R"( / 100.0 VALORLCTOGER
              from LCTOGER
              where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTB between :pDataInicial and :pDataFinal
              group by CHAVELCTOCTB, NATURLCTOCTB
              order by CHAVELCTOCTB, NATURLCTOCTB)",
                          {empresa, periodo.inicial, periodo.final})} {
        VALORLCTOGER = curSumLctoGer["VALORLCTOGER"];
        auto contas = ExecutarSQL(R"(
            select P.CLASSIFCONTA
            from PLESPECCENCUS L
            join PLANOESPEC P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CONTACTB = L.CONTACTB
            where P.CODIGOEMPRESA = :pCodigoEmpresa)",
                                  {empresa});
        for (; !contas.Eof(); contas.Next()) FClassificacoes.insert(contas["CLASSIFCONTA"].AsString());
    }

    /// Whether the text begins with that of an account which takes centres.
    bool ContaComCentroCusto(std::string_view classif) const {
        // Cuts one character at a time from the end. With "1.1" in the set, "1.1.02" is tried as
        // "1.1.02", "1.1.0", "1.1." and then "1.1", which is found.
        for (; !classif.empty(); classif.remove_suffix(1))
            if (FClassificacoes.contains(classif)) return true;
        // An empty classification gets here at once, so a side without one never takes centres.
        return false;
    }

    /// None for a side without managerial entries.
    std::optional<double> Soma(TCodigo chave, int natureza) {
        // The search moves the cursor of the sums, which is why this method is not const. A
        // missing row stays distinct from a sum of zero, since the caller treats a side with no
        // entries as not agreeing.
        if (!curSumLctoGer.FindKey({chave, natureza})) return std::nullopt;
        return RoundValor(VALORLCTOGER.AsFloat());
    }

private:
    TnClientDataSet curSumLctoGer;
    /// Of the sums above, found by the constructor's body.
    TField VALORLCTOGER;
    // The transparent comparison lets a string_view be looked up without building a string for
    // each shortened text.
    std::set<std::string, std::less<>> FClassificacoes;
};

// One object serves all companies of the run. The period, filter and exchange rates are shared
// among them, while `FConverter` is decided anew for each company before any of its amounts is
// converted.
class TConfrontoGerencial {
public:
    // Every part is built from the arguments, none from another member.
    explicit TConfrontoGerencial(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FListaLctoSemDif{FlagEstrito(report.GetParams(), "pListaLctoDif")},
          FCodigoMoeda{report.GetParams().Codigo("pCodigoMoeda")},
          FPeriodo{LerPeriodo(report.GetParams())},
          FMoeda{report.GetParams().Codigo("pCodigoMoeda")},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))} {
        ExibirMoeda(FParams);
        FFiltroLctoCtb = CarregarFiltroAtivo(report, FPeriodo.final);
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FCabecalho.Executar(empresa.codigo);
        const auto moedaFuncional = VerificarMoedaFuncional(FReport, empresa, FCodigoMoeda, FPeriodo);
        if (!moedaFuncional) return;
        // Converts only if a currency was asked for and the company's amounts are not already held
        // in it.
        FConverter = FCodigoMoeda != 0 && !*moedaFuncional;
        VerificarDiferencasLcto(empresa.codigo, FReport);

        TRateios rateios{empresa.codigo, FPeriodo, *moedaFuncional};
        auto curLctoCtb = AbrirLancamentos(empresa, FPeriodo, *moedaFuncional);
        // The search for the first date runs even when nothing is converted, and it leaves the
        // cursor on the first row, where the loop below starts. A rate is demanded only if some
        // entry may print.
        if (const auto primeira = PrimeiraData(curLctoCtb, rateios);
            FConverter && primeira && !ExigirCotacao(FReport, empresa, FCodigoMoeda, *primeira))
            return;
        for (const TMapLctoCtb lcto{curLctoCtb}; !curLctoCtb.Eof(); curLctoCtb.Next())
            if (PodeImprimir(lcto, rateios)) ConferirLancamento(lcto, rateios);
    }

private:
    /// Each entry converts at its own day. Of those that may print.
    std::optional<TData> PrimeiraData(TnClientDataSet& lancamentos, const TRateios& rateios) const {
        // The entries come ordered by key and not by date, so the earliest day is known only after
        // reading them all.
        std::optional<TData> primeira;
        lancamentos.First();
        for (const TMapLctoCtb lcto{lancamentos}; !lancamentos.Eof(); lancamentos.Next())
            if (const TData data = lcto.DATALCTOCTB.AsDate(); PodeImprimir(lcto, rateios) && (!primeira || data < *primeira))
                primeira = data;
        // The caller goes on to read from here without a First of its own.
        lancamentos.First();
        return primeira;
    }

    /// An entry that the filter keeps and that has a side on an account which takes centres.
    bool PodeImprimir(const TMapLctoCtb& lcto, const TRateios& rateios) const {
        return !Filtrado(lcto) && (rateios.ContaComCentroCusto(lcto.CLASSIFCONTADEB.AsString()) ||
                                   rateios.ContaComCentroCusto(lcto.CLASSIFCONTACRED.AsString()));
    }

    bool Filtrado(const TMapLctoCtb& lcto) const {
        return FFiltroLctoCtb && FiltroExclui(*FFiltroLctoCtb, lcto.DATALCTOCTB.AsDate(), lcto.CODIGOORIGLCTOCTB.AsString());
    }

    // Each side that takes centres is compared with the entry's full amount, not with a half of
    // it. For an entry of 500 with 500 shared on the credit and 450 on the debit, the credit shows
    // no difference, the debit shows 50 in parentheses, and the entry prints once with both.
    void ConferirLancamento(const TMapLctoCtb& lcto, TRateios& rateios) {
        const TData data = lcto.DATALCTOCTB.AsDate();
        const double valor = ConverterValorMoeda(lcto.VALORLCTOCTB.AsFloat(), data);

        bool listar = false;
        for (const auto& [lado, classif] : {std::pair{Credito, lcto.CLASSIFCONTACRED}, std::pair{Debito, lcto.CLASSIFCONTADEB}}) {
            // Cleared before the test below, so that a side that is skipped does not show the
            // texts of an earlier entry.
            MostrarLado(lado, "", "");
            if (!rateios.ContaComCentroCusto(classif.AsString())) continue;
            auto rateado = rateios.Soma(lcto.CHAVELCTOCTB.AsInteger(), lado.natureza);
            // Uses the entry's day, so both amounts of the comparison are converted at the same
            // rate.
            if (rateado) rateado = ConverterValorMoeda(*rateado, data);
            const double diferenca = RoundValor(valor - rateado.value_or(0));
            // A zero difference is not enough: an entry of zero without managerial entries still
            // counts as differing.
            const bool confere = rateado && diferenca == 0;
            MostrarLado(lado, rateado ? FormatarValor(*rateado) : "", confere ? "" : FormatarDiferenca(diferenca));
            // One side is enough to list the entry, and a later side that agrees does not undo it.
            listar = listar || !confere || FListaLctoSemDif;
        }
        if (!listar) return;

        FParams.SetValues("pChaveLctoCtb", lcto.CHAVELCTOCTB.Value());
        FParams.SetValues("pValorLctoCtb", FormatarValor(valor));
        FReport.RepPrintSection(scLancamento);
    }

    void MostrarLado(const TLado& lado, std::string_view rateado, std::string_view diferenca) {
        RepObjCaption(FReport, lado.objetoRateado, rateado);
        RepObjCaption(FReport, lado.objetoDiferenca, diferenca);
    }

    double ConverterValorMoeda(double valor, TData data) {
        if (!FConverter) return valor;
        // try_emplace inserts an empty rate only if the day is new, and it is filled at once.
        // Later amounts of that day, the managerial sums included, reuse it.
        const auto [cotacao, nova] = FCotacoes.try_emplace(data);
        if (nova) cotacao->second = FMoeda.GetCotacao(data);
        return cotacao->second.ConverterValorEmMoeda(valor);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    // When set, entries whose sides agree are listed as well. An entry with no side that takes
    // centres is left out in either case.
    const bool FListaLctoSemDif;
    // Zero means that no conversion is wanted.
    const TCodigo FCodigoMoeda;
    const TPeriodo FPeriodo;
    const TnUtilMoeda FMoeda;
    TnCabecalhoRelatorio FCabecalho;
    std::optional<TFiltroLctoCtb> FFiltroLctoCtb;
    // Kept from one company to the next, which holds because every rate comes from the same
    // `FMoeda`.
    std::map<TData, TnUtilCotacao> FCotacoes;
    /// The company's amounts are not kept in the report's currency.
    bool FConverter = false;
};

class TrlEntriesVsMgmtEntries final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.25.1]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        // Built only once there is a company to print, and outside the loop so that its filter and
        // rates are loaded for the whole run.
        TConfrontoGerencial confronto{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            // Advances before the company is printed, so one that ends early is counted too.
            progresso.Avancar();
            confronto.ImprimirEmpresa(empresa);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntriesVsMgmtEntries)
