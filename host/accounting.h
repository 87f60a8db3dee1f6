// The accounting services: natures, account data, entry checks, company options and statement rules.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/dataset.h"

class TnrwReport;

/// The side on which a balance grows.
enum TNatureza : int { ntDevedora = 1, ntCredora = -1 };

/// The values of pTipoSaldoCtb. The fiscal balance leaves out the IFRS adjustments.
enum TnTipoSaldoCtb : int { tsSocietario = 0, tsFiscal = 1 };

inline namespace Vxconsts {

inline constexpr char nCtbSRelatorioFiltrosAtivos[] = "Existem filtros de lançamentos ativos: os valores podem estar incompletos.";
inline constexpr char nCtbSDPGerSaldoIndCotDesatualizada[] = " - A cotação da moeda está desatualizada para o período.";
inline constexpr char nCtbSDPGerSaldoIndSemImpSaldo[] = " - Não há implantação de saldos na moeda funcional.";

}  // namespace Vxconsts

inline namespace Nctbsfuncoes_u {

/// The natures of the nine first-level groups: group n at index n - 1, debit when unknown.
std::array<int, 9> CriarNaturezaGrupos(TCodigo empresa);
/// The nature of the first-level group of a classification, or of an account by its code. Cached per company.
int BuscarNaturezaGrupoCtb(TCodigo empresa, std::string_view classif);
int BuscarNaturezaGrupoCtb(TCodigo empresa, TCodigo conta);

/// The host's entry filter leaves out the entries of some origins within a period.
struct TFiltroLctoCtb {
    TPeriodo periodo;
    std::string origens;  ///< upper case, joined by ";"
};
bool FiltroLctoCtbAtivo(TData data);
std::optional<TFiltroLctoCtb> CarregarFiltroLctoCtbAtivo();

}  // namespace Nctbsfuncoes_u

inline namespace Vxsfuncoes_u {

/// Adds a warning when the company's debits and credits differ, and when amounts lie on accounts or centres that are titles or do
/// not exist, since no balance holds those.
void VerificarDiferencasLcto(TCodigo empresa, TnrwReport& report);
/// A row (DataInicial, DataFinal) per month, the first and the last cut to the period.
TnClientDataSet GerarDataPeriodo(TPeriodo periodo);
/// How much of a budget the actual reached, in percent, to 2 decimals. Both are negative in an account that reduces its group, such
/// as the taxes on sales. An actual on the other side of the budget, or without one, counts as all (100) when positive, else 0.
double PercentualRealizado(double orcado, double realizado);

}  // namespace Vxsfuncoes_u

inline namespace Nrwutilapp {

/// The date of the account's last entry in the period within the branches (a selection; empty: all), so that it is that of the
/// amounts beside it; none without one, and none for a title. The entry filter holds.
std::optional<TData> ImprimeDataUltimoMov(TCodigo empresa, TCodigo conta, TPeriodo periodo, std::string_view filiais,
                                          int tipoSaldoCtb = tsSocietario, TCodigo moeda = 0);

/// The short names of one company's branches.
class TnApelidoEstab {
public:
    void Refresh(TCodigo empresa);
    /// Empty for branch 0.
    std::string PegarApelidoEstab(TCodigo estab) const;

private:
    std::map<TCodigo, std::string> FApelidos;
};

}  // namespace Nrwutilapp

/// The data of one company's accounts, read once.
class TnUtilCtb {
public:
    struct TDadosConta {
        int emitirBalanco = 1;
    };
    /// The EMITIRBALANCO code of an account that trial balances and balance sheets always leave out.
    static constexpr int NuncaEmitir = 9;

    void SetCodigoEmpresa(TCodigo empresa);
    TDadosConta DadosConta(TCodigo conta) const;

private:
    std::map<TCodigo, TDadosConta> FContas;
};

class TnUtilOpcaoIFRS {
public:
    explicit TnUtilOpcaoIFRS(TCodigo empresa);

    bool GetEhOptanteIFRS() const { return !FDataOpcao.IsZero(); }
    /// The zero date for a company without the option.
    TData GetDATAOPCAO() const { return FDataOpcao; }

private:
    TData FDataOpcao;
};

/// Which lines of a statement layout print.
class TnUtilDemonstContabil {
public:
    void CarregarRegimeEmpresa(TCodigo empresa, TData data);
    /// By the line's IMPCONTADREREGIME.
    bool PossoImprimirPeloRegime(int regime) const;
    /// By the line's IMPRIMIRCONTADRE.
    static bool PossoImprimirPeloSaldo(int imprimir, double saldo, int movimento);
    /// The line shows its description alone.
    static bool SomenteTitulo(int imprimir);

private:
    int FRegime = 0;
};
