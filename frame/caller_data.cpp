/*
 * Resolves a numeric parameter to a dataset, checking for 0 first so that no reference differs
 * from a broken one.
 */
#include "frame/caller_data.h"

#include "host/errors.h"

TnClientDataSet* DataSetDoChamador(TnrwReport& report, std::string_view parametro) {
    if (report.GetParams().Codigo(parametro) == 0) return nullptr;
    auto* dados = report.DataSetReferido(parametro);
    if (!dados) throw EErro{"O parâmetro " + std::string{parametro} + " não se refere a um conjunto de dados."};
    return dados;
}
