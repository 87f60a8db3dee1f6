// Each standard chart's audit rules, and its accounts whose balance is controlled.
#include "audit_rules.h"
#include "frame/layout.h"
#include "frame/registration.h"

namespace {

// The labels of the page header.
constexpr char NomeDoPlano[] = "Step1", Pagina[] = "Step2", Titulo[] = "Step3";
constexpr char ColunaSequencia[] = "Step4", ColunaLado[] = "Step5", ColunaConta[] = "Step6";
constexpr char ColunaSaldo[] = "Step7", ColunaOperacao[] = "Step8";

/// The page header itself, reworded, heads the controlled accounts.
class TRegrasDoPadrao final : public TListagemRegras {
public:
    explicit TRegrasDoPadrao(TnrwReport& report) : TListagemRegras{report, PlanoPadrao} {}

private:
    // The columns for sequence and side are hidden and the rest reworded before the room is
    // checked. When the header does not fit here, one printed on the next page already has the new
    // wording.
    void AbrirContasControladas() override {
        MostrarObjetos(FReport, {ColunaSequencia, ColunaLado}, false);
        RepObjCaption(FReport, ColunaConta, "Conta");
        Intitular("Contas Contábeis com Controle de Saldo", "Controle", "Natureza");
        if (!CabeNaPagina(SectionCabecalhoPagina)) return;

        // The repeated header stands in the middle of a page, so it goes without the chart's name
        // and the page number. Both are shown again at once for the headers of later pages.
        MostrarObjetos(FReport, {NomeDoPlano, Pagina}, false);
        FReport.RepPrintSection(SectionCabecalhoPagina);
        MostrarObjetos(FReport, {NomeDoPlano, Pagina}, true);
    }

    // Without this, the rules of the next chart would print under the title of the controlled
    // accounts and without the sequence and side columns.
    void FecharContasControladas() override {
        MostrarObjetos(FReport, {ColunaSequencia, ColunaLado}, true);
        Intitular("Regras de Auditoria Plano Padrão", "Saldo", "Operação");
    }

    void Intitular(std::string_view titulo, std::string_view saldo, std::string_view operacao) {
        RepObjCaption(FReport, Titulo, titulo);
        RepObjCaption(FReport, ColunaSaldo, saldo);
        RepObjCaption(FReport, ColunaOperacao, operacao);
    }
};

class TrlStandardChartInspectionRules final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        // The temporary lives until Imprimir returns, so the labels it changes belong to this one
        // run.
        if (!Dados().IsEmpty()) TRegrasDoPadrao{Report()}.Imprimir();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartInspectionRules)
