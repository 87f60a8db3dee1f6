// The companies or branches that a run prints, and what every report does when it comes to the next one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/errors.h"
#include "host/header_block.h"
#include "host/report.h"

class TConfiguracaoLivroFolha;

constexpr TCodigo EstabMatriz = 1;

/// One row of the company loop. What its source does not have stays empty.
struct TEmpresa {
    TCodigo codigo = 0;
    std::string nome;
    /// The branch when one report is printed per branch, else 0.
    TCodigo estab = 0;
    /// What this row covers, for providers and statements: its branch, or else the user's branch selection.
    std::string filiais;

    // From the book and sheet dialog; 0 leaves the parameter's number in force.
    int livro = 0;
    int folha = 0;
    bool desligada = false;

    // Of the branch, or of the head office.
    std::string siglaEstado;
    std::string inscrFederal;
    std::string inscrEstad;
    std::string numeroRegist;
    int tipoInfCabecalho = 1;

    /// "0007 Alfa"
    std::string CodigoNome() const;
    /// The branch whose records hold for the row: its own, or the head office for a whole company.
    TCodigo EstabOuMatriz() const { return estab != 0 ? estab : EstabMatriz; }
};
using TEmpresas = std::vector<TEmpresa>;

/// The current row of a dataset with CODIGOEMPRESA and, perhaps, NOMEEMPRESA.
TEmpresa EmpresaDaLinha(const TnClientDataSet& dados);
/// Every row of the main dataset, for the reports whose main query is their company list.
TEmpresas EmpresasDoRelatorio(TnrwReport& report);

struct TOpcoesEmpresas {
    bool porFilial = false;
    /// Per branch, its rows replace the database's when they were edited for the same selections.
    const TConfiguracaoLivroFolha* livroFolha = nullptr;
    /// Per company, leave out one that has no head office.
    bool soComMatriz = false;
    /// Keep the rows that the user switched off in the dialog.
    bool comDesligadas = false;
};
/// The companies of pCodigoEmpresa, or their branches of pCodigoEstab, in order of code.
TEmpresas ListarEmpresas(TnrwReport& report, const TOpcoesEmpresas& opcoes = {});

/// The companies of pCodigoEmpresa for a report that prints each once, under the branches of pCodigoEstab: one that has none of
/// those is left out, and the message list says so, since its page would name a branch that it does not have.
TEmpresas ListarEmpresasDasFiliais(TnrwReport& report);

/// The companies or, with pImpRelCadaFilial, their branches as the book and sheet dialog left them.
TEmpresas EmpresasOuFiliais(TnrwReport& report, const TConfiguracaoLivroFolha& livroFolha);

/// The first sheet of a book whose sheet 1 is the opening term.
constexpr int FolhaAposTermo = 2;

/// The header bands of a layout that has one with the logo and one without, whether or not the sheets are numbered.
inline std::vector<int> SemEComLogo(int semLogo, int comLogo) { return {semLogo, semLogo, comLogo, comLogo}; }

/// The header options under their usual names: pInclLivroFol, pImpressaoIndividual, pFrenteVerso, pImpFolhaInicial, pNumeroLivro,
/// pNumeroFolha and pImpRelCadaFilial. The logo option goes by several names.
TOpcoesCabecalho LerOpcoesCabecalho(const TnpqPowerParam& params, std::string_view paramLogotipo, std::vector<int> sections,
                                    int sectionTitulos = SemSection);
/// For a layout without header bands: band 1 is the header, and shows what the block publishes.
inline TOpcoesCabecalho CabecalhoSimples(std::string filiais = {}) {
    return {.impressaoIndividual = true, .codigoEstab = std::move(filiais)};
}

/// Tells the header block the row's book and sheet numbers, its branches and its company.
void PosicionarCabecalho(TnCabecalhoRelatorio& cabecalho, const TOpcoesCabecalho& opcoes, const TEmpresa& empresa);

/// Publishes pControleCustoEmpresa and warns when the company's debits and credits differ.
void VerificarEmpresa(TnrwReport& report, TCodigo empresa);

/// VerificarEmpresa once for each company, however many of its branches follow each other.
class TVerificacaoEmpresa {
public:
    void Verificar(TnrwReport& report, TCodigo empresa) {
        if (std::exchange(FUltima, empresa) != empresa) VerificarEmpresa(report, empresa);
    }

private:
    std::optional<TCodigo> FUltima;
};

/// Adds "Empresa: 0007 Alfa - text" to the message list.
void AvisarEmpresa(TnrwReport& report, const TEmpresa& empresa, std::string_view texto, TTipoMensagem tipo = TTipoMensagem::Aviso);

/// Whether amounts of the row convert into that currency from the date on: it has a quotation on or before it. When it has none,
/// that is posted as an error for the row, which must be skipped, since an amount left in the company's own currency would be
/// added to converted ones. For a report that converts while it prints: the date is the earliest at which it converts.
bool ExigirCotacao(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TData data);
/// The same for a report whose provider converts while it prints: the provider converts at the end of the period, unless the row
/// keeps its books in that currency for the period.
bool ExigirCotacao(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TPeriodo periodo);

/// Reads the row's amounts, converting them, before anything of the row prints. When they cannot be had in the currency (one has no
/// quotation, or only some of the row's branches keep their books in it), posts that for the row and answers false: the row must
/// be skipped.
template <class Ler>
bool LerEmMoeda(TnrwReport& report, const TEmpresa& empresa, Ler&& ler) {
    try {
        ler();
        return true;
    } catch (const EMoedaIndisponivel& indisponivel) {
        AvisarEmpresa(report, empresa, indisponivel.what(), TTipoMensagem::Erro);
        return false;
    }
}

/// Whether the row keeps its books in that currency. When only some of its branches do, that is posted as an error and there is
/// no answer: the row must be skipped.
std::optional<bool> VerificarMoedaFuncional(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TPeriodo periodo);
