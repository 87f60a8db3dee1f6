/*
 * Settles the captions of the two groupings and hands out the managerial ledger's rows from one of
 * two sources. The source is fixed when TFonteRazaoGer is built: the dataset the caller left under
 * pClientRefer or, without one, a provider. Linhas comes before Total, since the provider's count
 * belongs to its last run.
 */
#include "centre_rows.h"

#include "frame/caller_data.h"

bool AgrupaPorConta(const TnpqPowerParam& params) { return params.Inteiro("pTipoMesclarPlano") == mpContasComCentros; }

void ConfigurarTitulo(TnpqPowerParam& params, const std::string& livro) {
    const bool porConta = AgrupaPorConta(params);
    params.SetValues("pContaCentro", porConta ? "Centro" : "Conta");
    params.SetValues("pTituloRelat", livro + (porConta ? " - Plano Contábil x Centro Custo" : " - Centro Custo x Plano Contábil"));
}

std::map<int, TEspaco> EspacoComFecho(const std::vector<int>& sections, TSectionQtd fecho) {
    std::map<int, TEspaco> espaco;
    for (const int section : sections) espaco[section] = {{section}, fecho};
    return espaco;
}

TFonteRazaoGer::TFonteRazaoGer(TnrwReport& report, std::initializer_list<std::string_view> outras)
    : FLinhasDoChamador{DataSetDoChamador(report, "pClientRefer")} {
    // FProvedor stays empty on this path, so Linhas and Total test FLinhasDoChamador before they
    // touch it.
    if (FLinhasDoChamador) return;
    FProvedor.emplace("TnCtbDPConsultaRazaoGer");
    FProvedor->Repassar(report.GetParams(), {"pDataInicial", "pDataFinal", "pTipoMesclarPlano", "pCodigoCentroCusto", "pContaCtb",
                                             "pCodigoEstab", "pOrdem"});
    FProvedor->Repassar(report.GetParams(), outras);
}

TnClientDataSet& TFonteRazaoGer::Linhas(TCodigo empresa, std::string_view ordem) {
    if (FLinhasDoChamador) {
        // An empty order keeps whatever index the dataset already has.
        if (!ordem.empty()) FLinhasDoChamador->SetIndexFieldNames(ordem);
        return *FLinhasDoChamador;
    }
    FProvedor->Processar({{"pCodigoEmpresa", empresa}, {"pLerAoAvancar", 1}, {"pOrdenarPor", std::string{ordem}}});
    return FProvedor->Resultado();
}

int TFonteRazaoGer::Total() const {
    if (FLinhasDoChamador) return FLinhasDoChamador->RecordCount();
    return static_cast<int>(FProvedor->Propriedade("QtdLinhas").AsInteger());
}
