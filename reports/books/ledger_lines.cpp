#include "ledger_lines.h"

#include <optional>
#include <utility>

#include "frame/account_chart.h"
#include "host/accounting.h"
#include "host/classification.h"
#include "host/format.h"

namespace {

/// The values of pTotalDebCred. Day and month totals come with the account's.
enum TTotalDebCred : int { tdNenhum = 0, tdConta = 1, tdDia = 2, tdMes = 3 };
/// The values of pListarSaldo: which lines show the running balance.
enum TListarSaldo : int { lsCadaLinha = 1, lsFimDoDia = 2, lsFimDoMes = 3, lsFimDaConta = 4 };

struct TMapRazao {
    // Every field is found in the dataset given, none through another member.
    explicit TMapRazao(const TnClientDataSet& dados)
        : CONTACTB{dados["CONTACTB"]},
          CLASSIFCONTA{dados["CLASSIFCONTA"]},
          DESCRCONTA{dados["DESCRCONTA"]},
          DATALCTOCTB{dados["DATALCTOCTB"]},
          HISTORICO{dados["HISTORICO"]},
          CONTRAPARTIDA{dados["CONTRAPARTIDA"]},
          CHAVELCTOCTB{dados["CHAVELCTOCTB"]},
          NUMERODCTO{dados["NUMERODCTO"]},
          CODIGOESTAB{dados["CODIGOESTAB"]},
          APELIDOESTAB{dados["APELIDOESTAB"]},
          VALORLCTODEB{dados["VALORLCTODEB"]},
          VALORLCTOCRED{dados["VALORLCTOCRED"]},
          VALORSALDODEB{dados["VALORSALDODEB"]},
          VALORSALDOCRED{dados["VALORSALDOCRED"]} {}

    TField CONTACTB, CLASSIFCONTA, DESCRCONTA;
    TField DATALCTOCTB, HISTORICO, CONTRAPARTIDA;
    TField CHAVELCTOCTB, NUMERODCTO;
    TField CODIGOESTAB, APELIDOESTAB;
    TField VALORLCTODEB, VALORLCTOCRED;
    TField VALORSALDODEB, VALORSALDOCRED;

    TDebitoCredito Valores() const { return {VALORLCTODEB.AsFloat(), VALORLCTOCRED.AsFloat()}; }

    std::string Saldo() const {
        auto devedor = VALORSALDODEB.AsString();
        return devedor.empty() ? VALORSALDOCRED.AsString() : devedor;
    }
};

/// The amount of "1.234,56D".
std::optional<double> ValorDoSaldo(const std::string& saldo) {
    if (saldo.empty()) return std::nullopt;
    return StrToFloat(StringReplace(saldo.substr(0, saldo.size() - 1), ".", ""));
}

std::optional<double> SeHouver(double valor) { return EhZero(valor) ? std::nullopt : std::optional{valor}; }

class TLinhasRazao {
public:
    // Every part is built from the arguments, none from another member.
    TLinhasRazao(TPaginasRazao& paginas, TnClientDataSet& linhas, TCodigo empresa, TData vespera, int total)
        : FPaginas{paginas},
          FTotais{paginas.Report().GetParams().Inteiro("pTotalDebCred", tdNenhum)},
          FListarSaldo{paginas.Report().GetParams().Inteiro("pListarSaldo", lsCadaLinha)},
          FContasSemMov{paginas.Report().GetParams().Flag("pContasSemMov", true)},
          curRazao{linhas},
          FLinha{linhas},
          FVespera{vespera},
          FSelecao{empresa, paginas.Report().GetParams().Texto("pContaCtb")},
          FNaturezas{CriarNaturezaGrupos(empresa)},
          FCaixas{LerCaixasConsolidados(empresa)},
          FTotalRegistros{total} {}

    bool Imprimir() {
        curRazao.First();
        PularLinhasSemConta();
        while (!curRazao.Eof() && !FCancelado) {
            const TConta conta{FLinha.CONTACTB.AsInteger(), FLinha.CLASSIFCONTA.AsString(), FLinha.DESCRCONTA.AsString()};
            FConta = conta.codigo;
            if (FSelecao.Inclui(conta.codigo, conta.classif))
                ImprimirConta(conta);
            else
                while (RestaNaConta()) Avancar();
        }
        return FImprimiu;
    }

private:
    void ImprimirConta(const TConta& conta) {
        FPaginas.MudarConta(conta);
        const auto abertura = LerSaldoAnterior();
        Avancar();
        const bool zerada = abertura.debito == 0.0 || abertura.credito == 0.0;
        if (FCancelado || !(NaConta() || (FContasSemMov && !zerada))) return;

        FImprimiu = true;
        FAbertura = abertura;
        if (NaConta()) {
            if (FCaixas.contains(conta.codigo))
                ImprimirCaixa(FCaixas.at(conta.codigo), NaturezaDoGrupo(FNaturezas, conta.classif), abertura);
            else
                ImprimirLancamentos();
        }
        // The account's lines and totals are done: a page that the next account or the book's closing starts goes on with none.
        FPaginas.Continuacao().Fechar();
        ImprimirAberturaPendente();
    }

    /// The account's heading waits for its first line, which it keeps on its page with the totals that follow that line.
    void ImprimirLinha(const TLinhaRazao& linha, int totais) {
        if (FAbertura)
            FPaginas.ImprimirAbertura(*std::exchange(FAbertura, std::nullopt), &linha, totais);
        else
            FPaginas.ManterComOsTotais(linha, totais);
        FPaginas.ImprimirLinha(linha);
    }

    /// The heading of an account that no line has followed yet, alone.
    void ImprimirAberturaPendente() {
        if (FAbertura) FPaginas.ImprimirAbertura(*std::exchange(FAbertura, std::nullopt));
    }

    TLinhaRazao LerSaldoAnterior() const {
        TLinhaRazao linha{.data = FVespera, .historico = "Saldo anterior...", .documento = FLinha.NUMERODCTO.AsString()};
        const auto saldo = FLinha.Saldo();
        (FLinha.VALORSALDODEB.AsString().empty() ? linha.credito : linha.debito) = ValorDoSaldo(saldo);
        if (FListarSaldo == lsCadaLinha) linha.saldo = saldo;
        return linha;
    }

    void ImprimirLancamentos() {
        TDebitoCredito daConta, parcial;
        while (RestaNaConta()) {
            auto linha = LerLancamento();
            const TDebitoCredito valores = FLinha.Valores();
            daConta += valores;
            parcial += valores;
            Avancar();
            if (FCancelado) return;

            if (!MostraSaldo(linha.data)) linha.saldo.clear();
            FPaginas.Continuacao().Abrir(0);
            ImprimirLinha(linha, TotaisApos(linha.data));
            if (!NaConta()) {
                ImprimirTotaisFinais(parcial, daConta);
            } else if ((FTotais == tdDia && MudaDia(linha.data)) || (FTotais == tdMes && MudaMes(linha.data))) {
                ImprimirTotalSemZeros(LegendaParcial(), std::exchange(parcial, {}));
                FPaginas.ImprimirEspaco();
            }
            FPaginas.Continuacao().Fechar();
        }
    }

    TLinhaRazao LerLancamento() const {
        TLinhaRazao linha{.data = FLinha.DATALCTOCTB.AsDate(),
                          .historico = FLinha.HISTORICO.AsString(),
                          .contrapartida = FLinha.CONTRAPARTIDA.Value(),
                          .chave = FLinha.CHAVELCTOCTB.Value(),
                          .documento = FLinha.NUMERODCTO.AsString(),
                          .mostrarDocumento = true,
                          .filial = FLinha.APELIDOESTAB.AsString(),
                          .debito = SeHouver(FLinha.VALORLCTODEB.AsFloat()),
                          .saldo = FLinha.Saldo()};
        if (!linha.debito) linha.credito = FLinha.VALORLCTOCRED.AsFloat();
        return linha;
    }

    /// How many totals follow the line that has just been read.
    int TotaisApos(TData data) const {
        const bool parcial = (FTotais == tdDia && MudaDia(data)) || (FTotais == tdMes && MudaMes(data));
        if (NaConta()) return parcial ? 1 : 0;
        if (FTotais == tdConta) return 1;
        return FTotais == tdDia || FTotais == tdMes ? 2 : 0;
    }

    void ImprimirTotaisFinais(TDebitoCredito parcial, TDebitoCredito daConta) {
        if (FTotais == tdConta) ImprimirTotalSemZeros("Totais da conta", daConta);
        if (FTotais != tdDia && FTotais != tdMes) return;
        FPaginas.ImprimirTotal(LegendaParcial(), parcial.debito, parcial.credito);
        FPaginas.ImprimirTotal("Totais da conta", daConta.debito, daConta.credito);
    }

    /// A debit and a credit line for each day and branch, and no totals but the account's.
    void ImprimirCaixa(const THistoricosCaixa& historicos, int natureza, const TLinhaRazao& abertura) {
        // From the side that was printed: outside the nine groups, the rows' source may sign its number by another nature.
        double saldo = natureza * (abertura.debito.value_or(0) - abertura.credito.value_or(0));
        FPaginas.Continuacao().Abrir(0);
        TDebitoCredito daConta;
        while (RestaNaConta()) {
            if (SemLancamento()) {
                daConta += ImprimirSemLancamento(natureza, saldo);
                continue;
            }
            TLinhaRazao grupo{.data = FLinha.DATALCTOCTB.AsDate(), .filial = FLinha.APELIDOESTAB.AsString()};
            TDebitoCredito somas;
            for (const auto estab = FLinha.CODIGOESTAB.AsInteger();
                 RestaNaConta() && !SemLancamento() && !MudaDia(grupo.data) && FLinha.CODIGOESTAB.AsInteger() == estab; Avancar()) {
                somas += FLinha.Valores();
                grupo.documento = FLinha.NUMERODCTO.AsString();
            }
            if (FCancelado) return;

            // The account's last line is its credit's, or its debit's when no credit follows.
            const bool fimDaConta = !NaConta();
            const auto imprimir = [&](int lado, double valor, const std::string& historico) {
                if (EhZero(valor)) return;
                saldo += lado * natureza * valor;
                auto linha = grupo;
                linha.historico = historico;
                (lado == ntDevedora ? linha.debito : linha.credito) = valor;
                if (MostraSaldo(linha.data)) linha.saldo = FormatarValorNatureza(saldo, natureza);
                ImprimirLinha(linha, TotaisDoCaixa(fimDaConta && (lado == ntCredora || EhZero(somas.credito))));
            };
            imprimir(ntDevedora, somas.debito, historicos.debito);
            imprimir(ntCredora, somas.credito, historicos.credito);
            daConta += somas;
        }
        if (TotaisDoCaixa() == 0) return;
        ImprimirAberturaPendente();  // where every sum of the account was nil
        ImprimirTotalSemZeros("Totais da conta", daConta);
    }

    /// A line of a cash account that no entry stands behind, with its own narrative. Answers its amounts.
    TDebitoCredito ImprimirSemLancamento(int natureza, double& saldo) {
        const TDebitoCredito valores = FLinha.Valores();
        auto linha = LerLancamento();
        Avancar();
        saldo += natureza * (valores.debito - valores.credito);
        linha.saldo = MostraSaldo(linha.data) ? FormatarValorNatureza(saldo, natureza) : "";
        ImprimirLinha(linha, TotaisDoCaixa(!NaConta()));
        return valores;
    }

    /// How many totals follow a line of a cash account, the account's last when `ultima`: it has no day or month totals, only the
    /// account's.
    int TotaisDoCaixa(bool ultima = true) const {
        return ultima && (FTotais == tdConta || FTotais == tdDia || FTotais == tdMes) ? 1 : 0;
    }

    void ImprimirTotalSemZeros(std::string_view legenda, TDebitoCredito somas) {
        FPaginas.ImprimirTotal(legenda, SeHouver(somas.debito), SeHouver(somas.credito));
    }

    std::string_view LegendaParcial() const { return FTotais == tdDia ? "Totais do dia" : "Totais do mês"; }

    /// Of a line whose row has just been left.
    bool MostraSaldo(TData data) const {
        if (curRazao.Eof()) return true;
        switch (FListarSaldo) {
            case lsCadaLinha: return true;
            case lsFimDoDia: return MudaDia(data);
            case lsFimDoMes: return MudaMes(data) || !NaConta();
            case lsFimDaConta: return !NaConta();
            default: return false;
        }
    }

    /// A line that no entry stands behind, such as the conversion adjustment, keeps its own narrative.
    bool SemLancamento() const { return FLinha.CHAVELCTOCTB.IsNull(); }
    bool MudaDia(TData data) const { return FLinha.DATALCTOCTB.AsDate() != data; }
    bool MudaMes(TData data) const { return MudaDia(data) && FLinha.DATALCTOCTB.AsDate().InicioDoMes() != data.InicioDoMes(); }
    bool NaConta() const { return !curRazao.Eof() && FLinha.CONTACTB.AsInteger() == FConta; }
    bool RestaNaConta() const { return !FCancelado && NaConta(); }

    void Avancar() {
        FCancelado = FPaginas.Report().CSLShowProgress(++FRegistro, FTotalRegistros);
        curRazao.Next();
        PularLinhasSemConta();
    }

    /// A caller's dataset may have them.
    void PularLinhasSemConta() {
        for (; !curRazao.Eof() && FLinha.CONTACTB.IsNull(); curRazao.Next()) ++FRegistro;
    }

    TPaginasRazao& FPaginas;
    const int FTotais;
    const int FListarSaldo;
    const bool FContasSemMov;

    TnClientDataSet& curRazao;
    const TMapRazao FLinha;
    const TData FVespera;
    const TSelecaoContas FSelecao;
    const std::array<int, 9> FNaturezas;
    const std::map<TCodigo, THistoricosCaixa> FCaixas;

    TCodigo FConta = 0;
    /// The previous balance of the account whose heading has not printed yet.
    std::optional<TLinhaRazao> FAbertura;
    const int FTotalRegistros;
    int FRegistro = 0;
    bool FCancelado = false;
    bool FImprimiu = false;
};

}  // namespace

bool ImprimirLinhasRazao(TPaginasRazao& paginas, TnClientDataSet& linhas, TCodigo empresa, TData vespera, int total) {
    return TLinhasRazao{paginas, linhas, empresa, vespera, total}.Imprimir();
}
