// The lines of the cost-centre ledger as they print and as they are exported: entries, totals and balances.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "book_data.h"
#include "centre_rows.h"
#include "frame/amounts.h"
#include "frame/export.h"
#include "frame/options.h"
#include "host/accounting.h"
#include "wrapped_line.h"

/// The bands of the cost-centre ledger's layout.
enum TSectionRazaoGer : int {
    scLinha = 8,
    scGrupo = 9,
    scFimDoGrupo = 10,
    scTotal = 11,
    scEspaco = 12,
    scSaldo = 13,
    scContinuacaoSubgrupo = 14,
    scCabecalho = 17,
    scTitulos = 18,
    scAssinaturas = 19,
    scMaisAssinaturas = 20,
    scFecho = 21,
};

/// What an entry's line shows, kept while the rows after it tell what closes under it.
struct TLancamentoGer {
    TData data;
    /// Empty where the options leave the column out.
    std::string sequencia;
    std::string filial;
    /// The code of the other dimension: the centre under an account, or the account under a centre.
    std::string outra;
    int lado = ntDevedora;
    double valor = 0;
    /// The amount with its "D" or "C".
    std::string saldo;
    std::string historico;
};

/// A group or a sub-group: an account or a cost centre, with its running balance.
struct TBloco {
    bool ehConta = false;
    TValor codigo;
    std::string classif;
    TValor estab;
    int natureza = ntDevedora;
    /// Positive on the side of its nature.
    double saldo = 0;

    void Lancar(int lado, double valor) { saldo += lado == natureza ? valor : -valor; }
    /// As the page prints it: the amount with the letter of its side.
    std::string SaldoImpresso() const;
};

struct TLinhaSaldo {
    TData data;
    std::string legenda;
    double valor = 0;
    /// The column that repeats the amount, if any.
    std::optional<int> lado;
    /// The amount with its "D" or "C".
    std::string texto;
};

class TLinhasRazaoGer {
public:
    /// Lays the columns out, and leaves the export in the main dataset when it goes. `manterJuntas` ends the page, as the report
    /// ends its pages, unless the bands of a line fit on it together.
    TLinhasRazaoGer(TnrwReport& report, std::function<void(int section, int bandas)> manterJuntas);

    void IniciarEmpresa(TCodigo empresa) { FEmpresa = empresa; }

    /// `marca` tells that the group goes on from the page before.
    void ImprimirTituloGrupo(const std::string& titulo, std::string_view marca = {});
    void ImprimirTituloSubgrupo(const std::string& titulo);
    /// Under the group's title on a page that goes on with the sub-group. From the page event, which may come among the bands of
    /// an entry: it sets no value that a line shows.
    void ImprimirContinuacaoSubgrupo(const std::string& titulo);
    /// Reads the entry of the current row, whose amount `grupo` has taken, and exports it.
    TLancamentoGer LerLancamento(const TMapRazaoGer& linha, const TBloco& grupo);
    void ImprimirLancamento(const TLancamentoGer& lancamento);
    /// The room that the entry's line takes, every band of it.
    TSectionQtd Espaco(const TLancamentoGer& lancamento) const { return FLinha.Espaco({lancamento.historico}); }
    void ImprimirTotal(std::string_view legenda, TDebitoCredito totais);
    /// Of the sub-group when there is one, else of the group.
    void ImprimirSaldo(const TLinhaSaldo& saldo, const TBloco& grupo, const TBloco* subgrupo = nullptr);

private:
    void ConfigurarLayout();
    void ImprimirSectionNegrito(int section);
    void IncluirLancamentoDataSet(const TMapRazaoGer& linha, const TBloco& grupo);
    void IncluirSaldoDataSet(const TLinhaSaldo& saldo, const TBloco& grupo, const TBloco* subgrupo);

    struct TMapExportacao {
        // Every field is found in the dataset given, none through another member.
        explicit TMapExportacao(const TnClientDataSet& dados)
            : CODIGOEMPRESA{dados["CODIGOEMPRESA"]},
              CODIGOESTAB{dados["CodigoEstab"]},
              DATA{dados["DATA"]},
              CONTACTB{dados["CONTACTB"]},
              CLASSIFCONTA{dados["ClassifConta"]},
              CENTROCUSTO{dados["CODIOGOCENTROCUSTO"]},
              CLASSIFCENTROCUSTO{dados["ClassifCentroCusto"]},
              HISTORICO{dados["HISTORICO"]},
              DEBITO{dados["DEBITO"]},
              CREDITO{dados["CREDITO"]},
              SALDO{dados["SALDO"]},
              TIPO{dados["TIPO"]} {}

        TField CODIGOEMPRESA, CODIGOESTAB, DATA;
        TField CONTACTB, CLASSIFCONTA;
        TField CENTROCUSTO, CLASSIFCENTROCUSTO;
        TField HISTORICO, DEBITO, CREDITO, SALDO, TIPO;
    };

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FGrafico;
    const bool FPorConta;
    const bool FImpSeqLcto;
    const bool FImpContaFilial;
    TnpqParamItem &R1A, &R3A, &R4A, &R5A;
    TnpqParamItem &R6A, &R7A, &R13A;
    const TVariaveisLinha FVariaveis;
    const TLinhaQuebrada FLinha;
    TExportacao FExportacao;
    // The columns of the export above, whose dataset it holds from the moment it is built.
    const TMapExportacao FCampos{FExportacao.Dados()};
    TCodigo FEmpresa = 0;
};
