// The trial balance of accounts merged with cost centres, in either orientation: one tree prints, and beneath each of its
// analytic lines the lines of the other. It adds nothing up; every figure is the provider's.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "centre_common.h"
#include "frame/amounts.h"
#include "frame/export.h"
#include "trial_amounts.h"
#include "trial_pages.h"

/// The bands that both orientations number alike.
enum TSectionMesclado : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scTermo = 10,
    scDataTermo = 11,
    scAssinaturas = 12,
    scMaisAssinaturas = 13,
    scCabecalho = 14,
    scTitulos = 15,
    scFecho = 16,
    scContinuacao = 19,
};

/// Those bands, without the room that they need.
TOpcoesPaginas PaginasDoMesclado(const TnpqPowerParam& params, std::string_view paramGrafico);
/// The caption and the cell of a column, which go by one name.
std::vector<TnpqObject*> ObjetosDaColuna(TnrwReport& report, const TOpcoesPaginas& paginas, std::string_view nome);

struct TLinhaMesclada : TSaldo {
    // A line of the outer tree has only its own code; a line beneath it has both.
    TValor contaCtb;
    TValor centro;
    int linhaEmBranco = 0;

    bool Externa() const { return contaCtb.IsNull() || centro.IsNull(); }
};

struct TOrientacao {
    TMesclarPlano mesclar = mpContasComCentros;
    TOpcoesPaginas paginas;
    /// The filter on the merged classification.
    std::string condicao;
    bool comMovimento = false;
    bool exportarConta = false;
    TParenteses parenteses;
};

/// The run. Each orientation says how its lines stand out and how its pages end.
class TBalanceteMesclado {
public:
    TBalanceteMesclado(TnrwReport& report, const TOrientacao& orientacao);
    virtual ~TBalanceteMesclado() = default;

    void ImprimirEmpresa(const TEmpresa& empresa);

protected:
    /// Sees the company's rows before the user's filter does.
    virtual void IniciarEmpresa(TnClientDataSet& /*saldos*/) {}
    /// Whether a blank line sets `linha` apart from `anterior`, the line printed before it in the company, if any.
    virtual bool Separada(const TLinhaMesclada& linha, const TLinhaMesclada* anterior) const = 0;
    /// The line's display parameters are filled, and the blank line before it has printed.
    virtual void ImprimirLinha(const TLinhaMesclada& linha, const TLinhaMesclada* anterior) = 0;
    /// Also for a company without rows.
    virtual void FecharEmpresa() = 0;

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TOrientacao FOrientacao;
    const bool FDebitoCredito;
    const bool FPularLinha;
    TPaginasBalancete FPaginas;
    TProvedor FProvedor;

private:
    struct TColuna {
        /// Of its display parameters R and P.
        int numero;
        const char* paramTitulo;
        const char* titulo;
        TMontante montante;
        /// The export's name for a column that shows the amount as a percentage.
        const char* percentual = nullptr;
    };

    static std::vector<TColuna> Colunas(bool debitoCredito, bool comMovimento);
    static TFieldDefs CamposExportacao(bool exportarConta, std::span<const TColuna> colunas);
    void EscreverNomeMoeda();

    void ImprimirLinhas(TnClientDataSet& saldos);
    /// Whether `linha`, printed after `acima`, lies beneath it.
    static bool Encabeca(const TLinhaMesclada& linha, const TLinhaMesclada& acima);
    /// A page that starts among the inner lines under an outer line names that one, marked as a continuation.
    void Continuar(const TLinhaMesclada& externa);
    /// Ends the page unless the line at `indice` fits on it with the lines that it heads, and the blank lines among them.
    void ManterComOsDeBaixo(std::span<const TLinhaMesclada> linhas, const std::vector<bool>& impressas, std::size_t indice,
                            const TLinhaMesclada* anterior);
    TMontantes BasePercentual(const TLinhaMesclada& linha);
    void PreencherLinha(const TLinhaMesclada& linha);
    void IncluirLinhaExportacao(const TLinhaMesclada& linha);

    const std::vector<TColuna> FColunas;
    TExportacao FExportacao;
    bool FPrimeiraEmpresa = true;

    /// What the percentages of one company are taken of.
    struct TBases {
        std::string chaveGrupo;
        /// The group's first printed line, for the lines of the outer tree.
        TMontantes grupo;
        /// The last of those, for the lines beneath it.
        TMontantes externa;
    };
    TBases FBases;
    TCodigo FEmpresa = 0;
};
