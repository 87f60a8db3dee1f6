// Classifications: the dotted texts that place an account in the chart's tree. A row lies *under* a classification when its own
// equals it or begins with it and a ".".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/dataset.h"
#include "host/text.h"

/// The values of TIPOCONTA and TIPOCENTROCUSTO.
enum TTipoConta : int { tcSintetica = 1, tcAnalitica = 2 };

inline namespace Vxsfuncoes_u {

/// 0 for empty text.
int QtdNiveis(std::string_view classif);
/// Empty for one level.
std::string RetirarUltimoNivelClassificacao(std::string_view classif);
bool EstaSob(std::string_view classif, std::string_view superior);

}  // namespace Vxsfuncoes_u

inline namespace Nrwutilapp {

/// The first level.
std::string PegarGrupoClassif(std::string_view classif);
std::string ClassifAteNivel(std::string_view classif, int niveis);

enum class TSelecaoGrupos { Incluir = 1, Excluir = 2 };
/// A parenthesised dataset filter on CLASSIFCONTA: under an item of the ";" list, or under none. Empty for an empty list.
std::string IncluiExcluiGruposClassif(std::string_view lista, TSelecaoGrupos selecao);
/// The company's accounts under the items of the list, keyed by CONTACTB.
TnClientDataSet OmitirGruposClassif(TCodigo empresa, std::string_view lista);
/// The classifications of the company's customer and supplier accounts.
TnStringArray OmitirContasClienteFornec(TCodigo empresa);

/// Deletes every row whose TIPOCONTA is not 1 and goes to the first; filter and index stay.
void ImprimirSinteticas(TnClientDataSet& saldos);

/// Whether an account prints although zero balances are not wanted: one of its values is not 0, or one of the named columns is
/// not 0 in a row of `copia` below it. The search keeps within the copy's filter and the extra one, and leaves the copy as it was.
bool AvaliarContaSaldoZero(int tipoConta, std::string_view classif, std::span<const double> valores, const TnStringArray& colunas,
                           TnClientDataSet* copia, std::string_view filtro = {});

}  // namespace Nrwutilapp

inline namespace Nctbsfuncoes_u {

/// Recomputes each title's five amounts and SEMSALDOMOV from the analytic rows under it; the index stays.
void TotalizacaoContasTitulo(TnClientDataSet& saldos);
/// The analytic accounts at or under an account, joined by ";".
std::string PegarContasAnaliticas(TCodigo empresa, std::string_view conta);

}  // namespace Nctbsfuncoes_u
