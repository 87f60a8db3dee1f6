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

class TLinhasCentro {
public:
    /// Writes the column titles. The printed lines are left in the main dataset when it ends.
    explicit TLinhasCentro(TPaginasBalancete& paginas);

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

    TPaginasBalancete& FPaginas;
    TnpqPowerParam& FParams = FPaginas.Report().GetParams();
    const TListaMontantes FColunas = ListarDebitoCredito(FParams) ? TListaMontantes{MontantesVerificacao} : MontantesResumo;
    const int FQuebraCentro = FParams.Inteiro("pQuebraCentro");
    const bool FQuebraPlano = FParams.Flag("pQuebraPlano");
    const bool FPularLinha = FParams.Flag("pPularLinha", true);
    const TOpcoesTextoConta FTextoConta{.comCodigo = FParams.Flag("pIncluiCodReduz"), .comClassif = FParams.Flag("pIncluiClassif")};
    TExportacao FExportacao{FPaginas.Report(), CamposExportacao(FColunas)};

    TCodigo FEmpresa = 0;
    /// The centre, or the group of centres, that last printed for this company.
    TMudanca FUltimaQuebra;
};
