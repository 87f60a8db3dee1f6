// Handing the module of the notes' tables to the report's variables.
#pragma once

#include <memory>

#include "host/report.h"
#include "host/spreadsheet.h"

/// Makes the module, which must outlive the printing, and calls "ctbVSetParam" with it and these further arguments: companies,
/// branches, first and last day, and perhaps the origins to leave out.
std::unique_ptr<TnCtbDMPlanilha> CriarPlanilha(TnrwReport& report, TnStringArray argumentos);
