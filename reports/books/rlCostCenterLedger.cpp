// The cost-centre ledger: the managerial entries in groups and sub-groups, by centre and account or by account and centre, each
// with its opening balance, totals and closing balance. The printed entries and balances are also left in the main dataset.
#include <utility>

#include "centre_ledger_lines.h"
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "host/format.h"

namespace {

/// The values of a row's Ordem. Any other is an entry.
enum TOrdemLinha : int { olGrupo = 1, olSubgrupo = 2, olVazia = 4, olSemLancamentos = 5 };
/// The values of pTotalDebCred.
enum TTipoTotal : int { ttNenhum = 0, ttBloco = 1, ttDia = 2 };
/// The values of pListarSaldo: whose balance lines print. With both, the amount is repeated in the column of its side.
enum TListarSaldo : int { lsCentro = 1, lsConta = 2, lsAmbos = 3 };

constexpr int LimiteCorpoPagina = 112;

TLinhaSaldo SaldoAtual(const TBloco& bloco, TData data) {
    TLinhaSaldo saldo{
        data, "Saldo Atual...", bloco.saldo, {}, FormatFloat(MascaraNatureza(bloco.natureza), RoundValor(bloco.saldo))};
    if (bloco.natureza == ntDevedora || bloco.natureza == ntCredora)
        saldo.lado = EhNegativo(bloco.saldo) ? -bloco.natureza : bloco.natureza;
    return saldo;
}

/// The walk over one company's rows. Each heading row is followed by the opening balance of its block.
class TBlocos {
public:
    TBlocos(TnrwReport& report, TLinhasRazaoGer& linhas, TPaginacao& paginacao, TnClientDataSet& dados)
        : FReport{report}, FLinhas{linhas}, FPaginacao{paginacao}, cdsRazGer{dados} {}

    void Imprimir() {
        const int total = cdsRazGer.RecordCount();
        for (cdsRazGer.First(); !cdsRazGer.Eof();) {
            if (FReport.CSLShowProgress(cdsRazGer.RecNo(), total)) return;
            switch (FLinha.Ordem.AsInteger()) {
                case olGrupo: IniciarGrupo(); break;
                case olSubgrupo: IniciarSubgrupo(); break;
                case olVazia: cdsRazGer.Next(); break;
                case olSemLancamentos: FinalizarLinha(); break;
                default: ImprimirLancamento();
            }
        }
        FecharUltimoGrupo();
    }

    /// At the top of a page that starts among a group's entries.
    void ImprimirContinuacao() {
        if (!FLinha.EhLancamento() || FGrupo.codigo != FChave.codigo.Value()) return;
        FLinhas.ImprimirTituloGrupo((FPorConta ? "Conta: " : "Centro de Custo: ") + FChave.codigo.AsString() + " - " +
                                        FChave.classif.AsString() + "   " + FChave.descricao.AsString(),
                                    "Continuação...");
        FReport.RepPrintSection(scEspaco);
    }

private:
    void IniciarGrupo() {
        if (Aberto(FGrupo)) FecharGrupo();
        ReservarEspaco();
        FLinhas.ImprimirTituloGrupo(FLinha.Historico.AsString());
        FGrupo = LerAbertura();
        FSubgrupo = {};
        if (const auto saldo = SeListado(SaldoAnterior(FGrupo), FNivelGrupo)) FLinhas.ImprimirSaldo(*saldo, FGrupo);
        FReport.RepPrintSection(scEspaco);
        cdsRazGer.Next();
    }

    void IniciarSubgrupo() {
        if (Aberto(FSubgrupo)) {
            FecharSubgrupo();
            FReport.RepPrintSection(scEspaco);
        }
        ReservarEspaco();
        FLinhas.ImprimirTituloSubgrupo(Trim(FLinha.Historico.AsString()));
        FSubgrupo = LerAbertura();
        if (const auto saldo = SeListado(SaldoAnterior(FSubgrupo), FNivelSubgrupo))
            FLinhas.ImprimirSaldo(*saldo, FGrupo, &FSubgrupo);
        cdsRazGer.Next();
    }

    /// Moves from a heading to its opening row. At both levels that row has its own block in the group's columns, and tells an
    /// account by two blanks in its text.
    TBloco LerAbertura() {
        cdsRazGer.Next();
        FImpTotalDia = false;
        return {.ehConta = FLinha.Historico.AsString().find("  ") != std::string::npos,
                .codigo = FChave.codigo.Value(),
                .classif = FChave.classif.AsString(),
                .estab = FLinha.CodigoEstab.Value(),
                .natureza = FLinha.Lado(),
                .saldo = (FPorConta ? FLinha.ValorLctoCtb : FLinha.ValorLctoGer).AsFloat()};
    }

    TLinhaSaldo SaldoAnterior(const TBloco& bloco) const {
        TLinhaSaldo saldo{FLinha.Data.AsDate(), "Saldo Anterior...", bloco.saldo, {}, FLinha.Saldo.AsString()};
        if (saldo.texto.find('C') != std::string::npos) saldo.lado = ntCredora;
        if (saldo.texto.find('D') != std::string::npos) saldo.lado = ntDevedora;
        return saldo;
    }

    void ImprimirLancamento() {
        const int lado = FLinha.Lado() == ntDevedora ? ntDevedora : ntCredora;
        const double valor = FLinha.ValorLctoGer.AsFloat();
        FTotais.Somar(lado, valor);
        FGrupo.Lancar(lado, valor);
        FSubgrupo.Lancar(lado, valor);
        FImpTotalDia = false;
        FLinhas.ImprimirLancamento(FLinha, FGrupo);
        FinalizarLinha();
    }

    void FinalizarLinha() {
        const bool eraLancamento = FLinha.EhLancamento();
        FUltimaData = FLinha.Data.AsDate();
        cdsRazGer.Next();
        if (FTipoTotal != ttDia || !eraLancamento || FLinha.Data.AsDate() == FUltimaData) return;
        ImprimirTotal();
        FImpTotalDia = true;
    }

    void ImprimirTotal() {
        if (FTipoTotal == ttNenhum || FImpTotalDia) return;
        const auto* doBloco = FPorConta ? "***Total do Centro de Custo:" : "***Total da Conta:";
        FLinhas.ImprimirTotal(FTipoTotal == ttBloco ? doBloco : "***Total do Dia:", std::exchange(FTotais, {}));
    }

    void FecharSubgrupo() {
        ImprimirTotal();
        if (const auto saldo = SeListado(SaldoAtual(FSubgrupo, FUltimaData), FNivelSubgrupo))
            FLinhas.ImprimirSaldo(*saldo, FGrupo, &FSubgrupo);
    }

    void FecharGrupo() {
        FecharSubgrupo();
        EncerrarGrupo(SeListado(SaldoAtual(FGrupo, FDataFinal), FNivelGrupo));
    }

    /// The company's last two balances print in full, whatever the user chose to list.
    void FecharUltimoGrupo() {
        ImprimirTotal();
        FLinhas.ImprimirSaldo(SaldoAtual(FSubgrupo, FUltimaData), FGrupo, &FSubgrupo);
        EncerrarGrupo(SaldoAtual(FGrupo, FDataFinal));
        FGrupo = {};  // a page that the signatures start continues no group
    }

    void EncerrarGrupo(const std::optional<TLinhaSaldo>& saldo) {
        if (saldo) {
            FReport.RepPrintSection(scEspaco);
            FLinhas.ImprimirSaldo(*saldo, FGrupo);
        }
        if (ReservarEspaco()) FReport.RepPrintSection(scFimDoGrupo);
    }

    /// Ends the page, and answers false, when no block can start on it.
    bool ReservarEspaco() {
        if (FReport.CanPrintSection(scEspacoBloco)) return true;
        FPaginacao.FinalizarPagina();
        return false;
    }

    std::optional<TLinhaSaldo> SeListado(TLinhaSaldo saldo, int nivel) const {
        if (FListarSaldo == lsAmbos) return saldo;
        if (FListarSaldo != nivel) return std::nullopt;
        saldo.lado.reset();
        return saldo;
    }

    static bool Aberto(const TBloco& bloco) { return !bloco.codigo.IsNull(); }

    TnrwReport& FReport;
    TLinhasRazaoGer& FLinhas;
    TPaginacao& FPaginacao;
    TnClientDataSet& cdsRazGer;
    const TnpqPowerParam& FParams = FReport.GetParams();
    const bool FPorConta = AgrupaPorConta(FParams);
    const int FTipoTotal = FParams.Inteiro("pTotalDebCred");
    const int FListarSaldo = FParams.Inteiro("pListarSaldo");
    const int FNivelGrupo = FPorConta ? lsConta : lsCentro;
    const int FNivelSubgrupo = FPorConta ? lsCentro : lsConta;
    const TData FDataFinal = FParams.Data("pDataFinal");
    const TMapRazaoGer FLinha{cdsRazGer};
    const TMapDimensao& FChave = FPorConta ? FLinha.conta : FLinha.centro;

    TBloco FGrupo;
    TBloco FSubgrupo;
    /// Since the last total line.
    TDebitoCredito FTotais;
    /// The last entry has had its day total.
    bool FImpTotalDia = false;
    TData FUltimaData;
};

class TRazaoGerencial {
public:
    explicit TRazaoGerencial(TnrwReport& report) : FReport{report} {
        ConfigurarTitulo(FParams, "Razão");
        if (FGrafico)
            FParams.SetValues("pTituloRelat", StringReplace(AnsiUpperCase(FParams.GetValues("pTituloRelat")), " X ", " x "));
        ExibirMoeda(FParams);
        AvisarFiltrosAtivos(report, FParams.Data("pDataInicial"));
        FAssinaturas.codigoCont.clear();  // this report has no such option
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        auto& dados = FFonte.Linhas(empresa.codigo);
        if (dados.IsEmpty()) return;
        VerificarEmpresa(FReport, empresa.codigo);
        FCabecalho.Executar(empresa.codigo);
        FLinhas.IniciarEmpresa(empresa.codigo);

        TBlocos blocos{FReport, FLinhas, FPaginacao, dados};
        const TEventos eventos{FReport,
                               {.inicioPagina =
                                    [&] {
                                        FCabecalho.ImpressaoCabecalho();
                                        blocos.ImprimirContinuacao();
                                    },
                                .antesSection =
                                    [&](int section) {
                                        FReport.LimiteCorpoPagina = LimiteCorpoPagina;
                                        FPaginacao.AntesDaSection(section);
                                    }}};
        blocos.Imprimir();
        ImprimeAssinaturas(FReport, FAssinaturas, empresa);
        FPaginacao.FecharMoldura();
    }

private:
    TnrwReport& FReport;
    TnpqPowerParam& FParams = FReport.GetParams();
    const bool FGrafico = FParams.Flag("pGrafico");
    TRecParams FAssinaturas = LerAssinaturas(FParams, {scAssinaturas, scMaisAssinaturas});
    TLinhasRazaoGer FLinhas{FReport};
    TFonteRazaoGer FFonte{FReport, {"pCodigoMoeda", "pCodigoIdioma", "pListarSaldo"}};
    TnCabecalhoRelatorio FCabecalho{FReport, LerOpcoesCabecalho(FParams, {}, {scCabecalho}, scTitulos)};
    TPaginacao FPaginacao{
        FReport,
        {.grafico = FGrafico,
         .sectionFecho = scFecho,
         .espaco = EspacoComFecho({scLinha, scGrupo, scFimDoGrupo, scTotal, scEspaco, scSaldo, scAssinaturas, scMaisAssinaturas},
                                  {scFecho}),
         .zebradas = {scLinha, scGrupo, scTotal, scSaldo}}};
};

class TrlCostCenterLedger final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.30.0]"; }

    void ImprimirInterno() override {
        ExigirInteiros(Params(), {"pImpFolhaInicial"});
        TRazaoGerencial razao{Report()};
        for (const auto& empresa : ListarEmpresas(Report())) razao.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCostCenterLedger)
