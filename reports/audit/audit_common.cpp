/*
 * Joins the FilterInterval results for five parameters into one SQL fragment; only the origin is
 * passed as TInclusao::Texto, and the calling query must alias the entries as L.
 */
#include "audit_common.h"

#include "host/sql.h"

std::string FiltrosDeLancamento(const TnpqPowerParam& params) {
    return FilterInterval("L.CODIGOESTAB", params.Texto("pCodigoEstab")) +
           FilterInterval("L.CODIGOHISTCTB", params.Texto("pCodigoHistCtb")) +
           FilterInterval("L.CODIGOUSUARIO", params.Texto("pCodigoUsuario")) +
           FilterInterval("L.CODIGOORIGLCTOCTB", params.Texto("pCodigoOrigLctoCtb"), TInclusao::Texto) +
           FilterInterval("L.CODIGOLOTECTB", params.Texto("pCodigoLoteCtb"));
}
