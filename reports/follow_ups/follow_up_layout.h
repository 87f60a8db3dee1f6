// Where the columns of the monthly and yearly follow-ups stand. The fewer the periods, the more room the description gets.
#pragma once

#include "host/report.h"

/// The values of pTipoRel. The yearly follow-up has the second only.
enum TTipoRel : int { trDozeColunas = 1, trSeisColunas = 2 };

/// The columns C1 and D1 onwards are the periods; these two follow them.
constexpr int ColunaTotal = 13;
constexpr int ColunaPercentual = 14;

/// pMax_Col: the periods on one line.
int LerMaxColunas(const TnpqPowerParam& params);

struct TOpcoesColunas {
    int tipoRel = trSeisColunas;
    int periodos = 0;
    bool comTotal = false;
    bool comPercentual = false;
};

/// Places the account's columns and those of the periods. An unknown layout stays as it is.
void AjustarLayout(TnrwReport& report, const TOpcoesColunas& opcoes);
/// In the six-column layout: shows or hides the variations and the average, and fits the heading to the page that they need.
void AjustarLayoutVariacao(TnrwReport& report, bool comVariacao);
