// What the four analyses do alike with the host's base class: the period and the kind, in the form and at the start of a run.
#pragma once

#include <initializer_list>

#include "frame/captions.h"
#include "host/analysis_base.h"
#include "host/format.h"

/// TFormulario is the analysis base, or one of the frame's form behaviours over it.
template <class TFormulario = TnrwBaseAnaliseDll>
class TRelatorioAnalise : public TFormulario {
public:
    using TFormulario::TFormulario;

    void DoParamChange(TnpqParamItem& param) override {
        TFormulario::DoParamChange(param);
        if (param.Is("pPeriodo")) ConfigurarPeriodo();
    }

    void DoParamExit(TnpqParamItem& param) override {
        if (param.Is("pDataBase")) this->GerarDatas();
    }

protected:
    /// Makes the analysis dataset, its periods and the header's notes. False when there is no base date, and so nothing to analyse.
    bool IniciarAnalise() {
        TnrwBaseAnaliseDll::ImprimirInterno();
        ConfigurarAnalise();
        ConfigurarPeriodo();
        ExibirUsuario(this->Params());
        ExibirMoeda(this->Params());
        return !this->Periodo().final.IsZero();
    }

    void ConfigurarAnalise() { this->SetAnalise(this->Params().Inteiro("pTipoAnalise")); }

    void ConfigurarPeriodo() {
        this->SetPeriodo(this->Params().Inteiro("pPeriodo", 1));
        this->GerarDatas();
    }
};

/// "Demonstração Trimestral Vertical"
inline std::string LegendaDemonstracao(const TnrwBaseAnaliseDll& analise) {
    return "Demonstração " + analise.GetLabelPeriodo() + " " + analise.GetLabelTipoAnalise();
}
