// The managerial balances: cost centres with their accounts beneath, or the reverse, each with its balances and movement for the
// period, each day or each month, if asked by branch.
#include <array>
#include <map>

#include "balance_listing.h"
#include "frame/account_text.h"
#include "frame/registration.h"

namespace {

enum TSection : int { scSubtitulo = 10, scCabecalho = 11, scTitulos = 12 };

/// One of the two levels of headings.
struct TNivel {
    const char* legenda;
    const char* coluna;
};
constexpr TNivel Centros{"Centro: ", "CODIGOCENTROCUSTO"};
constexpr TNivel Contas{"Conta: ", "CONTACTB"};

struct TNiveis {
    TNivel primeiro;
    TNivel segundo;
    /// Every row is signed by the groups of the first level.
    const char* naturezas;
};

TNiveis NiveisDa(int estrutura) {
    return estrutura == mpContasComCentros ? TNiveis{Contas, Centros, "CFGPLANOESPEC"} : TNiveis{Centros, Contas, "CFGCENTROCUSTO"};
}

TOpcoesListagem OpcoesListagem(const TNiveis& niveis) {
    return {.provedor = ProvedorSaldosGerenciais,
            .paramTitulo = "pTituloSaldoGer",
            .titulo = "Saldos Gerenciais",
            .naturezas = niveis.naturezas,
            .ordem = std::string{"ID;CLASSIFCONTA;TIPOCONTA;DESCRCONTA;"} + niveis.primeiro.coluna + ";" + niveis.segundo.coluna,
            .sectionCabecalho = scCabecalho,
            .sectionTitulos = scTitulos,
            .sectionSubtitulo = scSubtitulo};
}

class TSaldosGerenciais final : public TListagemSaldos {
public:
    TSaldosGerenciais(TnrwReport& report, int estrutura) : TSaldosGerenciais{report, estrutura, NiveisDa(estrutura)} {}

private:
    // Every part is built from the arguments, none from another member.
    TSaldosGerenciais(TnrwReport& report, int estrutura, const TNiveis& niveis)
        : TListagemSaldos{report, OpcoesListagem(niveis)}, FEstrutura{estrutura}, FNiveis{niveis} {}

    using TFilialEData = std::pair<TCodigo, TData>;

    void PrepararProvedor(TProvedor& provedor) override {
        provedor.Definir({{"pTipoMesclarPlano", FEstrutura}});
        provedor.Repassar(FParams, {"pCodigoCentroCusto", "pTipoSaldoCtb"});
    }

    void IniciarEmpresa(TnClientDataSet& saldos) override {
        FPrimeiro = saldos[FNiveis.primeiro.coluna];
        FSegundo = saldos[FNiveis.segundo.coluna];
        FUltimoPrimeiro = FUltimoSegundo = "";
        if (!FImpSaldoZero) CopiarReferencias(saldos);
    }

    /// A row without values is judged by the rows of its own branch and date. A copy for each of those is searched much faster
    /// than one copy filtered anew for each.
    void CopiarReferencias(TnClientDataSet& saldos) {
        FReferencias.clear();
        const TMapSaldo linha{saldos};
        for (saldos.First(); !saldos.Eof(); saldos.Next()) {
            const auto chave = FilialEData(linha.CODIGOESTAB.AsInteger(), linha.DATASALDO.AsDate());
            FReferencias.try_emplace(chave, saldos.FieldDefs()).first->second.AppendFrom(saldos);
        }
    }

    TFilialEData FilialEData(TCodigo estab, TData data) const {
        return {FRelacionarFiliais ? estab : 0, FTipoCons == agPeriodo ? TData{} : data};
    }

    bool Imprime(const TSaldo& saldo, TData data, const TSaldo*) override {
        if (FEstrutura != mpCentrosComContas && FEstrutura != mpContasComCentros) return false;
        return FImpSaldoZero || TemSaldoOuMovimento(saldo, FReferencias.at(FilialEData(saldo.estab, data)));
    }

    void AntesDaLinha(const TSaldo& saldo) override {
        const auto primeiro = FPrimeiro.AsString(), segundo = FSegundo.AsString();
        const bool outroPrimeiro = primeiro != FUltimoPrimeiro;
        const bool outroSegundo = !FSegundo.IsNull() && (outroPrimeiro || segundo != FUltimoSegundo);
        if (outroPrimeiro) ImprimirTitulo(FNiveis.primeiro.legenda + primeiro, saldo, outroSegundo);
        if (outroSegundo)
            ImprimirSubtitulo(FNiveis.segundo.legenda + segundo + "     " + saldo.classif + AposClassificacao + saldo.descricao);
        FUltimoPrimeiro = primeiro;
        FUltimoSegundo = segundo;
    }

    const int FEstrutura;
    const TNiveis FNiveis;
    // The codes of the two levels: in the current row, and in the last one printed.
    TField FPrimeiro, FSegundo;
    std::string FUltimoPrimeiro, FUltimoSegundo;
    std::map<TFilialEData, TnClientDataSet> FReferencias;
};

class TrlAccountBalancesMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.25.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TSaldosGerenciais listagem{Report(), Params().Inteiro("pEstrutura", mpCentrosComContas)};
        for (const auto& empresa : empresas) listagem.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlAccountBalancesMgmt)
