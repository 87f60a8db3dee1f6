// The days on which a company's debits and credits differ and, if asked, the origins, users or batches that cause it.
#include <functional>
#include <optional>

#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/entry_differences.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr int scLinha = 8;

// What ORIGEM says of a day; any other row is a detail of the day before it.
constexpr char OrigemImplantacao[] = "Implantação Saldo";
constexpr char OrigemLancamentos[] = "Lançamentos";

/// A way to break a day's difference down.
struct TDetalhe {
    /// The first decides the order, and may be null.
    TnStringArray colunas;
    std::string juncao;
    decltype(&TnDMValorSaldoDebCred::BuscarDiferencasLote) buscar;
};

/// By pTipoDetalhe.
std::optional<TDetalhe> DetalheDoTipo(int tipo) {
    enum { porOrigem = 1, porUsuario, porLote };
    switch (tipo) {
        case porOrigem: return TDetalhe{{"L.CODIGOORIGLCTOCTB"}, "", &TnDMValorSaldoDebCred::BuscarDiferencasOrigem};
        case porUsuario:
            return TDetalhe{{"L.CODIGOUSUARIO", "U.NOMEUSUARIO"},
                            " left join USUARIO U on U.CODIGOUSUARIO = L.CODIGOUSUARIO",
                            &TnDMValorSaldoDebCred::BuscarDiferencasUsuario};
        case porLote: return TDetalhe{{"L.CODIGOLOTECTB"}, "", &TnDMValorSaldoDebCred::BuscarDiferencasLote};
        default: return std::nullopt;
    }
}

struct TDia {
    TCodigo empresa = 0;
    /// Null unless each branch must balance by itself.
    TValor estab;
    TData data;
};

/// Company, branch and day are the same in all rows, so the detail's own column is all the order there is.
std::string MontarSQLDetalhe(const TDetalhe& detalhe, const TDia& dia, bool listarZero) {
    const bool porFilial = !dia.estab.IsNull();
    const std::string grupos =
        Juntar(detalhe.colunas, ", ") + ", L.CODIGOEMPRESA, L.DATALCTOCTB" + (porFilial ? ", L.CODIGOESTAB" : "");
    const std::string doDia = " L.CODIGOEMPRESA = " + ValorParaSQL(dia.empresa) + " and L.DATALCTOCTB = " + ValorParaSQL(dia.data) +
                              (porFilial ? " and L.CODIGOESTAB = " + ValorParaSQL(dia.estab) : "");
    // In whole cents, which add up exactly; a side without an entry sums to nothing.
    const std::string centavos = SomaEmCentavos("LCTOCTB", "L.VALORLCTOCTB", "L.DATALCTOCTB");
    const std::string debitos = "coalesce(" + centavos + " filter (where L.CONTACTBDEB is not null), 0)";
    const std::string creditos = "coalesce(" + centavos + " filter (where L.CONTACTBCRED is not null), 0)";
    const std::string diferenca = debitos + " - " + creditos;

    std::string sql = "select " + grupos + ", " + debitos + " / 100.0 VALORLCTODEB, " + creditos + " / 100.0 VALORLCTOCRED, (" +
                      diferenca + ") / 100.0 DIFERENCA";
    sql += " from LCTOCTB L" + detalhe.juncao;
    sql += " where" + doDia + " and (L.CONTACTBDEB is not null or L.CONTACTBCRED is not null) group by " + grupos;
    if (!listarZero) sql += " having " + diferenca + " <> 0";
    return sql + " order by 1 nulls first";
}

/// An empty date leaves that end of the period open.
TData LerLimite(const TnpqPowerParam& params, std::string_view nome) {
    const std::string texto = params.Texto(nome);
    return texto.empty() ? TData{} : StrToDate(texto);
}

class TDiferencas {
public:
    // Every part is built from the arguments, none from another member; the fields of the lines are added in the body, in the
    // order of their columns.
    explicit TDiferencas(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FListarZero{report.GetParams().Flag("pListarDifZero")},
          FDetalhe{DetalheDoTipo(report.GetParams().Inteiro("pTipoDetalhe"))},
          FModulo{CriarDMNovo<TnDMValorSaldoDebCred>("TnDMValorSaldoDebCred")} {
        CODIGOEMPRESA = FCDSDif.AddField({"CODIGOEMPRESA", TFieldType::Inteiro});
        SEQ = FCDSDif.AddField({"SEQ", TFieldType::Inteiro});
        CODIGOESTAB = FCDSDif.AddField({"CODIGOESTAB", TFieldType::Inteiro});
        DATASALDO = FCDSDif.AddField({"DATASALDO", TFieldType::Data});
        ORIGEM = FCDSDif.AddField({"ORIGEM", TFieldType::Texto, 30});
        VALORDEB = FCDSDif.AddField({"VALORDEB", TFieldType::Real});
        VALORCRED = FCDSDif.AddField({"VALORCRED", TFieldType::Real});
        DIFERENCA = FCDSDif.AddField({"DIFERENCA", TFieldType::Real});
        FCDSDif.SetOnAppend([this] { SEQ.Set(++FSEQ); });
        FCDSDif.SetBeforePost([this] { DoAjustarOrigem(); });
        const TPeriodo periodo{LerLimite(FParams, "pDataInicial"), LerLimite(FParams, "pDataFinal")};
        FModulo->SetDataInicial(periodo.inicial);
        FModulo->SetDataFinal(periodo.final);
        report.MsgLimparListaMensagem();
        AvisarFiltrosAtivos(report, periodo.final);
    }

    void Coletar(TCodigo empresa, TData inicioExercicio) {
        FModulo->SetCodigoEmpresa(empresa);
        FModulo->AbrirDiferencaGlobal();
        auto& dias = FModulo->Diferencas();
        if (dias.IsEmpty()) return;

        for (dias.First(); !dias.Eof(); dias.Next()) {
            const TDia dia{empresa, FModulo->PorFilial() ? dias["CodigoEstab"].Value() : TValor{}, dias["DataSaldo"].AsDate()};
            IncluirDia(dia, dia.data < inicioExercicio ? OrigemImplantacao : OrigemLancamentos, dias);
            if (FDetalhe)
                std::invoke(FDetalhe->buscar, FModulo, FCDSDif, "ORIGEM", MontarSQLDetalhe(*FDetalhe, dia, FListarZero),
                            FListarZero);
            InformarProgresso(FReport, dias);
        }
        FReport.CSLShowProgress(0, dias.RecordCount());
    }

    void Imprimir() {
        TnCabecalhoRelatorio cabecalho{FReport, CabecalhoSimples()};
        const TVariaveisLinha variaveis{FParams, {{"R", 6}}};
        FCDSDif.SetIndexFieldNames("SEQ");
        for (FCDSDif.First(); !FCDSDif.Eof(); FReport.SetCSLIsPageEnd()) {
            // A company that closes by branch has a branch on each of its day rows, and only then.
            FParams.SetValues("RPorFilial", CODIGOESTAB.IsNull() ? "0" : "1");
            cabecalho.Executar(CODIGOEMPRESA.AsInteger());
            for (const TQuebra empresa{FCDSDif, {CODIGOEMPRESA}}; empresa.Continua(); FCDSDif.Next()) {
                ImprimirLinha();
                variaveis.Limpar();
            }
        }
    }

private:
    void IncluirDia(const TDia& dia, const char* origem, const TnClientDataSet& dias) {
        FCDSDif.Append();
        CODIGOEMPRESA.Set(dia.empresa);
        CODIGOESTAB.Set(dia.estab);
        DATASALDO.Set(dia.data);
        ORIGEM.Set(origem);
        VALORDEB.Set(dias["ValorDeb"].Value());
        VALORCRED.Set(dias["ValorCred"].Value());
        DIFERENCA.Set(dias["Diferenca"].Value());
        FCDSDif.Post();
    }

    void DoAjustarOrigem() const {
        const std::string origem = ORIGEM.AsString();
        if (origem != OrigemImplantacao && origem != OrigemLancamentos) DATASALDO.Set({});
        if (SameText(origem, "Lote: 0")) ORIGEM.Set("Sem Lote");
    }

    void ImprimirLinha() {
        FParams.SetValues("R1", DATASALDO.Value());
        FParams.SetValues("R2", ORIGEM.Value());
        // Like the date, the branch heads the day; its details stand under it.
        FParams.SetValues("R6", DATASALDO.IsNull() ? TValor{} : CODIGOESTAB.Value());
        FParams.SetValues("R3", FormatarValor(VALORDEB.AsFloat()));
        FParams.SetValues("R4", FormatarValor(VALORCRED.AsFloat()));
        FParams.SetValues("R5", FormatarValor(DIFERENCA.AsFloat()));
        FReport.RepPrintSection(scLinha);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FListarZero;
    const std::optional<TDetalhe> FDetalhe;
    const std::unique_ptr<TnDMValorSaldoDebCred> FModulo;

    /// The lines of all companies, which the module adds its details to.
    TnClientDataSet FCDSDif{TFieldDefs{}};
    // Their columns, added by the constructor's body.
    TField CODIGOEMPRESA, SEQ, CODIGOESTAB, DATASALDO, ORIGEM, VALORDEB, VALORCRED, DIFERENCA;
    int FSEQ = 0;
};

class TrlEntryImbalance final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    void ImprimirInterno() override {
        auto& empresas = Dados();
        if (empresas.IsEmpty()) return;
        TDiferencas diferencas{Report()};
        for (empresas.First(); !empresas.Eof(); empresas.Next())
            diferencas.Coletar(empresas["CodigoEmpresa"].AsInteger(), empresas["DATAINICIALEXERC"].AsDate());
        diferencas.Imprimir();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryImbalance)
