// Each company's audit rules, and its accounts whose balance is controlled.
#include "audit_rules.h"
#include "frame/events.h"
#include "frame/registration.h"

namespace {

enum TSection : int { scTitulosRegras = 11, scTitulosContas = 12, scInicioContas = 13 };

class TRegrasDaEmpresa final : public TListagemRegras {
public:
    explicit TRegrasDaEmpresa(TnrwReport& report) : TListagemRegras{report, PlanoEspecifico} {}

private:
    void AbrirContasControladas() override {
        FTitulos = scTitulosContas;
        if (CabeNaPagina(scInicioContas)) FReport.RepPrintSection(scInicioContas);
    }

    void FecharContasControladas() override { FTitulos = scTitulosRegras; }

    /// What a new page starts with.
    TSection FTitulos = scTitulosRegras;
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos{FReport, {.inicioPagina = [this] { FReport.RepPrintSection(FTitulos); }}};
};

class TrlCustomChartInspectionRules final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void ImprimirInterno() override {
        if (!Dados().IsEmpty()) TRegrasDaEmpresa{Report()}.Imprimir();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartInspectionRules)
