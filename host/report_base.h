// The base of every report class, and the two entry points by which the host reaches it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/form.h"
#include "host/report.h"

/// The host makes one instance for the parameter form, and `Imprimir` makes another for each run.
class TnrwBaseDll : public TnObject {
public:
    explicit TnrwBaseDll(TnrwReport& report) : FReport{report} {}

    /// "[versao: 1.1.111.0]"
    virtual std::string Versao() const = 0;
    /// The bands that DoZebradoBeforeSection stripes, and those at which it only flips the colour.
    virtual std::vector<int> CriarListaSectionsParaZebrar() const { return {}; }
    virtual std::vector<int> CriarListaSectionsTrocaCor() const { return {}; }
    virtual void RepInterno(TnDMReport& modulo) { FReport.RepInterno(modulo); }
    /// The whole run.
    virtual void ImprimirInterno() = 0;
    virtual void DoParamChange(TnpqParamItem& /*param*/) {}
    virtual void DoParamEnter(TnpqParamItem& /*param*/) {}
    virtual void DoParamExit(TnpqParamItem& /*param*/) {}
    virtual void DoZebradoBeforeSection(int section);
    virtual void DepoisConfigurar(TnForm& /*form*/) {}
    virtual void AntesConfigurar(TnForm& /*form*/) {}

    TnrwReport& Report() const { return FReport; }
    TnpqPowerParam& Params() const { return FReport.GetParams(); }
    TnClientDataSet& Dados() const { return FReport.MainDataSet(); }

private:
    TnrwReport& FReport;
    TColor FCorZebrado = clBranco;
};

/// What `ClassDll` answers: a library's one report class.
struct TnrwClasse {
    const char* nome;
    std::unique_ptr<TnrwBaseDll> (*Create)(TnrwReport& report);
};

using TImprimir = void (*)(TnObject* report);
using TClassDll = const TnrwClasse* (*)();
