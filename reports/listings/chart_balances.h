// Each company's chart of accounts with its closing balances, and with the period's debits and credits where asked.
#pragma once

#include "host/report.h"

enum class TValoresDoPlano { SoSaldo, SaldoEMovimento };

/// The main dataset lists the companies.
void ImprimirPlanoComSaldos(TnrwReport& report, TValoresDoPlano valores);
