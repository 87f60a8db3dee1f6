// The bands of the audit's layout, which its rule listing and its balance control share.
#pragma once

enum TSectionAuditoria : int {
    scTitulosResumo = 8,
    scFimGrupo = 9,
    scGrupo = 10,
    scResumoRegra = 11,
    scTitulosDetalhe = 12,
    scLinhaRegra = 13,
    scTotalRegra = 14,
    scRegra = 15,
    scTitulosMensal = 16,
    scSemInversao = 17,
    scSaldoInvertido = 18,
    scTitulosDiario = 19,
    scEspaco = 20,
    scRegraSemGrupo = 21,
    scRegraGrupoNaoCadastrado = 22,
};
