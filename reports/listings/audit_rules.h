// The audit rules of a chart with the lines of their two sides, then, on request, the accounts whose balance is controlled.
#pragma once

#include "formula_listing.h"
#include "frame/options.h"

class TListagemRegras : public TListagemFormulas {
protected:
    TListagemRegras(TnrwReport& report, const TPlano& plano);

    // The controlled accounts print in the columns of the rule lines, so the layout's headings change around them.
    virtual void AbrirContasControladas() = 0;
    virtual void FecharContasControladas() = 0;
    /// Ends the page unless the heading fits with an account below it. True when it does.
    bool CabeNaPagina(int sectionTitulo);

private:
    void ImprimirLinhas(TnClientDataSet& linhas) override;
    void FecharPlano(TCodigo dono) override;

    const bool FComContasControladas = FlagEstrito(FParams, "pImpContasSaldo");
};
