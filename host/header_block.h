// The page header with its book and sheet numbering, the recognition term and the signatures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/report.h"

struct TOpcoesCabecalho {
    bool logotipo = false;
    bool livroFolha = false;
    bool impressaoIndividual = false;
    bool frenteVerso = false;
    bool folhaInicial = true;
    /// Plain, numbered, logo, numbered with logo. A shorter list drops the logo, then the numbering; an empty one prints nothing.
    std::vector<int> sections;
    /// Printed after the header: the column titles.
    int sectionTitulos = SemSection;
    int numeroFolha = 0;
    int numeroLivro = 0;
    std::string codigoEstab;
    bool porFilial = false;
};

struct TSectionsTermo {
    int espaco = SemSection;
    int memo = SemSection;  ///< holds "MemoRec"
    int data = SemSection;  ///< holds "DataRec"
};

/// Publishes cabEmpresa, cabInscricao, cabFilial, cabLivro, cabFolha and cabTermo for the layout, and writes no other parameter.
class TnCabecalhoRelatorio {
public:
    TnCabecalhoRelatorio(TnrwReport& report, TOpcoesCabecalho opcoes);
    ~TnCabecalhoRelatorio();

    /// Prints nothing, and does nothing for the company it already has. For another one it closes the open page, goes back to the
    /// first sheet, publishes the company and, with the logo option, loads "ImgLogoEmpresa".
    void Executar(TCodigo empresa);
    /// Publishes the branch. With one report per branch, another branch closes the page.
    void SetCodigoEstab(std::string_view selecao);
    void SetSections(std::vector<int> sections);

    /// Prints the header and the column titles, and counts the sheet. Called from the page event.
    void ImpressaoCabecalho();
    /// 0 from a change of company or branch until the next header, then 1.
    int SituacaoCabecalho() const;
    /// Whether a line of the report has printed since the change of company or branch, on this page or an earlier one. The
    /// header, the term and the signatures only dress the pages, and a company without a line prints none of them.
    bool ImprimiuLinhas() const;

    int NumeroLivro() const;
    void SetNumeroLivro(int numero);
    /// Sets the first and the current sheet.
    void SetNumeroFolha(int numero);
    /// The number that the next header prints.
    int FolhaAtual() const;
    void SetFolhaAtual(int numero);

    /// Prints a spacer, the text, a spacer and the head office's city with the date in words; nothing for an empty text. Without
    /// bands it only prepares the term, for LinhasReconhecimento and cabTermo.
    void ImprimeReconhecimento(std::string_view texto, TData data, TSectionsTermo sections = {});
    /// How many memo bands the term takes; 0 until it is prepared.
    int LinhasReconhecimento() const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> FEstado;
};

/// The values of pAssinSocio.
enum TAssinSocio : int { asTodos = 1, asResponsaveis = 2, asNenhum = 3 };

struct TRecParams {
    int primeiraSection = SemSection;  ///< the first two signers
    int segundaSection = SemSection;   ///< each further two
    int terceiraSection = SemSection;
    int assinSocio = asNenhum;
    bool assinContador = false;
    TData dataFinal;
    std::string codigoCont;
    std::string codigoSocio;  ///< with asResponsaveis, this partner instead of the legal representatives
    int tipoAssinaturaContador = 0;
    int tipoAssinaturaSocio = 0;
};

/// Prints the partners and then the accountant through assNome1, assCargo1, assDoc1 and the same with 2.
class TnControleAssinaturas {
public:
    TnControleAssinaturas(TnrwReport& report, TRecParams params) : FReport{report}, FParams{std::move(params)} {}

    void ImprimirAssinaturas(TCodigo empresa);
    /// How many bands that prints.
    int ContarSections(TCodigo empresa) const;
    /// Which wanted signer was not found; empty when all went well.
    const std::string& Msg() const { return FMsg; }

private:
    TnrwReport& FReport;
    TRecParams FParams;
    std::string FMsg;
};
