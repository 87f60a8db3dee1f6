/*
 * Creates the spreadsheet module, passes its address ahead of the caller's arguments, and gives
 * the caller ownership.
 */
#include "frame/spreadsheet.h"

std::unique_ptr<TnCtbDMPlanilha> CriarPlanilha(TnrwReport& report, TnStringArray argumentos) {
    auto planilha = CriarDMNovo<TnCtbDMPlanilha>("TnCtbDMPlanilha");
    argumentos.insert(argumentos.begin(), planilha->Endereco());
    report.RepVar("ctbVSetParam", argumentos);
    return planilha;
}
