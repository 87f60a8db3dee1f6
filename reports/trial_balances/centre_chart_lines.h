// How one cost centre prints in the trial balance of the chart per centre: its heading or total, and then its accounts.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "centre_common.h"
#include "frame/breaks.h"
#include "frame/cost_centres.h"
#include "frame/export.h"
#include "trial_amounts.h"
#include "trial_pages.h"

TOpcoesPaginas PaginasDoPlanoPorCentro(const TnpqPowerParam& params);

/// Prints the lines on pages of its own, which the report reaches for what stands around the centres.
class TLinhasCentro {
public:
    /// Writes the column titles. The printed lines are left in the main dataset when it ends.
    TLinhasCentro(TnrwReport& report, const TOpcoesPaginas& paginas);

    TPaginasBalancete& Paginas() { return FPaginas; }

    void IniciarEmpresa(TCodigo empresa);
    /// Leaves the lines that the user wants to see.
    std::vector<TSaldo> Filtrar(std::vector<TSaldo> linhas) const;
    /// With a total, the heading is a line that shows it.
    void ImprimirCentroCusto(const TCentroCusto& centro, const std::optional<TMontantes>& total, std::span<const TSaldo> linhas);

private:
    void QuebrarPeloCentro(const TCentroCusto& centro);
    void ImprimirCabecalhoCentro(const TCentroCusto& centro, const std::optional<TMontantes>& total);
    void ImprimirLinha(const TCentroCusto& centro, const TSaldo& saldo, const std::string& texto, TFontStyle estilo);
    static TFieldDefs CamposExportacao(TListaMontantes colunas);

    // Each is built from the arguments alone.
    TPaginasBalancete FPaginas;
    TnpqPowerParam& FParams;
    const TListaMontantes FColunas;
    const int FQuebraCentro;
    const bool FQuebraPlano;
    const bool FPularLinha;
    const TOpcoesTextoConta FTextoConta;
    TExportacao FExportacao;

    TCodigo FEmpresa = 0;
    /// The centre, or the group of centres, that last printed for this company.
    TMudanca FUltimaQuebra;
};
