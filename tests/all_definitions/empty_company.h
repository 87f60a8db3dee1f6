// Runs of several companies in which one has nothing to print.
#pragma once

#include "host/text.h"
#include "tests/all_definitions/trial.h"

namespace all_definitions {

/// Whether the report prints a run of companies that the user selects.
bool TakesSeveralCompanies(const standin::Definition& definition);

/// The sample companies, but company 2 has no entry and no opening balance; in a file, and on the PostgreSQL server.
standin::Database& SampleWithAnEmptyCompany();
standin::Database& ServerSampleWithAnEmptyCompany();

/// The faults of the trial for companies 1, 2 and 3 together, on a sample above. Where company 2 alone prints nothing, it prints
/// nothing among the others either: the run of the three gives the pages of the run of 1 and 3, page and sheet numbers too.
TnStringArray FaultsOfTheEmptyCompanyAmongOthers(const Trial& trial, standin::Database& books = SampleWithAnEmptyCompany());

}  // namespace all_definitions
