// A reconciliation of customers and suppliers that the caller has worked out: its lines of the period, each side on its own pages.
#include "frame/amounts.h"
#include "frame/caller_data.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/registration.h"
#include "host/sql.h"

namespace {

enum TSection : int { scMovimento = 8, scFimDoLado = 9, scOutraConta = 10 };

/// The value of CLIENTEFORNEC on a customer's lines.
constexpr int LadoClientes = 1;

struct TMapMovimento {
    // Every field is found in the dataset given, none through another member.
    explicit TMapMovimento(const TnClientDataSet& dados)
        : CLIENTEFORNEC{dados["CLIENTEFORNEC"]},
          CONTACTB{dados["CONTACTB"]},
          DATA{dados["DATA"]},
          HISTORICO{dados["HISTORICO"]},
          DEBITO{dados["DEBITO"]},
          CREDITO{dados["CREDITO"]},
          CHAVELCTO{dados["CHAVELCTO"]},
          SALDO{dados["SALDO"]} {}

    TField CLIENTEFORNEC, CONTACTB, DATA, HISTORICO;
    TField DEBITO, CREDITO, CHAVELCTO, SALDO;
};

/// A line without a date, such as an account's heading, belongs to every period.
std::string FiltroPeriodo(TPeriodo periodo) {
    return "DATA is null or (DATA >= " + ValorParaFiltro(periodo.inicial) + " and DATA <= " + ValorParaFiltro(periodo.final) + ")";
}

/// 0 stands for none, so nothing changes after it.
bool Mudou(TCodigo anterior, TCodigo atual) { return anterior != 0 && anterior != atual; }

class TrlSupplierMatching final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        const TCodigo empresa = Params().Codigo("pCodigoEmpresa");
        Params().SetValues("pControleCustoEmpresa", empresa);
        auto* cdsMovimentacao = DataSetDoChamador(Report(), "pDados");
        if (!cdsMovimentacao || cdsMovimentacao->IsEmpty()) return;

        TnCabecalhoRelatorio cabecalho{Report(), CabecalhoSimples(Params().Texto("pCodigoEstab"))};
        cabecalho.Executar(empresa);
        cdsMovimentacao->SetFilter(FiltroPeriodo(LerPeriodo(Params())));
        cdsMovimentacao->SetIndexFieldNames("CLIENTEFORNEC;SEQ");
        ImprimirMovimentos(*cdsMovimentacao);
        Report().RepPrintSection(scFimDoLado);
    }

private:
    void ImprimirMovimentos(TnClientDataSet& movimentos) {
        const TMapMovimento linha{movimentos};
        TCodigo ladoAnterior = 0, contaAnterior = 0;
        for (movimentos.First(); !movimentos.Eof(); movimentos.Next()) {
            const TCodigo lado = linha.CLIENTEFORNEC.AsInteger(), conta = linha.CONTACTB.AsInteger();
            Params().SetValues("pClienteFornec", lado == LadoClientes ? "Conciliação de Clientes" : "Conciliação de Fornecedores");
            if (Mudou(ladoAnterior, lado)) {
                Report().RepPrintSection(scFimDoLado);
                Report().SetCSLIsPageEnd();
            }
            if (Mudou(contaAnterior, conta)) Report().RepPrintSection(scOutraConta);
            ImprimirLinha(linha);
            ladoAnterior = lado;
            contaAnterior = conta;
        }
    }

    /// Only a dated entry shows a date and amounts.
    void ImprimirLinha(const TMapMovimento& linha) {
        const bool lancamento = !linha.DATA.AsString().empty() && !linha.CHAVELCTO.AsString().empty();
        Params().SetValues("pData", lancamento ? linha.DATA.AsString() : "");
        Params().SetValues("pHistorico", linha.HISTORICO.AsString());
        Params().SetValues("pDebito", lancamento ? FormatarValor(linha.DEBITO.AsCurrency()) : "");
        Params().SetValues("pCredito", lancamento ? FormatarValor(linha.CREDITO.AsCurrency()) : "");
        Params().SetValues("pSaldo", linha.SALDO.AsString());
        Report().RepPrintSection(scMovimento);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlSupplierMatching)
