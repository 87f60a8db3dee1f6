// The six types of trial balance: which amounts each shows, and where that leaves its text columns.
#pragma once

#include "host/report.h"

/// The values of pTipoBalancete.
enum TTipoBalancete : int {
    tbVerificacao = 1,
    tbMovimento = 2,
    tbResumido = 5,
    tbMoeda = 6,
    tbPercentual = 7,
    tbSaldoAtual = 8,
};

/// Shows the code and last-movement columns when they are wanted, and gives the description the room that is left.
void PosicionarColunas(TnrwReport& report, int tipoBalancete);
