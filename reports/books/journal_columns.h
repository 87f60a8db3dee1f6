// Where the journal's columns stand: the narrative takes the room of the branch and the date when they are not shown.
#pragma once

#include "journal_pages.h"

/// The object that shows the simplified model's narrative.
const char* HistoricoSimplificado(const TOpcoesDiario& opcoes);

/// For each book, since only a company with several branches has the branch column.
void AjustarEtiquetas(TnrwReport& report, const TOpcoesDiario& opcoes, TCodigo empresa);
