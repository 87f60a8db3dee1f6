// The one way to choose entries and to have the database add them up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/accounting.h"
#include "host/currency.h"
#include "host/text.h"
#include "standin/accounting/amounts.h"

namespace standin {

enum class Book {
    Accounting,  ///< LCTOCTB and IMPLSALDOCTB
    Managerial,  ///< LCTOGER and IMPLSALDOGER
};

/// In which money the amounts come.
struct Currency {
    /// Not 0: the amounts, loads and closing entries kept in this functional currency.
    TCodigo functional = 0;
    /// Of any other foreign currency; without a value nothing is converted.
    TnUtilCotacao quotation;
    /// A partner's share of the amounts, in percent.
    double share = 100;

    Cents Convert(Cents stored) const;
};

/// Provider::SelectEntries fills the first part from the inputs that all providers have; a provider then sets the rest.
struct EntrySelection {
    Book book = Book::Accounting;
    TCodigo company = 0;
    std::string branches;  ///< a code selection
    TPeriodo period;
    TnStringArray omittedOrigins;
    std::optional<TFiltroLctoCtb> entryFilter;
    Currency currency;

    /// None for all accounts.
    std::optional<std::vector<TCodigo>> accounts;
    /// Of the managerial book; none for all. It only spares reading: others may come too.
    std::optional<std::vector<TCodigo>> centres;
    /// Operating figures: result accounts leave out the closing entries of the period, so that a closed year is not all zeros.
    bool operating = false;
    /// Initial loads dated inside the period go to the opening balance, as reports that list entries need.
    bool loadsOpen = false;
    /// False: nothing before the period is read, and opening balances are 0.
    bool withOpening = true;
};

/// The values of pTipoAgruparData.
enum class DateGrouping { Period = 0, Day = 1, Month = 2 };

/// Sums are always apart by account and branch and, in the managerial book, by centre. This is what else keeps them apart.
struct Grouping {
    DateGrouping date = DateGrouping::Period;
    bool activity = false;
    bool narrative = false;
};

struct EntrySum {
    TCodigo account = 0;
    TCodigo centre = 0;
    TCodigo branch = 0;
    /// The place among DatesOf the period. The opening balance comes with place 0 alone and is not carried forward.
    int date = 0;
    /// None when not grouped by it, and for entries and loads without one.
    std::optional<TCodigo> activity;
    std::optional<TCodigo> narrative;
    /// Converted and rounded.
    Turnover turnover;
};

/// One sum for each key that has entries, in the order of the key's members.
std::vector<EntrySum> SumEntries(const EntrySelection& selection, Grouping grouping = {});

/// The opening balances alone.
std::vector<EntrySum> SumOpening(const EntrySelection& selection);

/// The period's last day, each of its days, or the first day of each of its months.
std::vector<TData> DatesOf(TPeriodo period, DateGrouping grouping);
/// How many dates DatesOf gives, and the one at a place among them, without listing them.
std::size_t DateCount(TPeriodo period, DateGrouping grouping);
TData DateAt(TPeriodo period, DateGrouping grouping, std::size_t place);
/// The place among DatesOf of a day of the period.
int PlaceOf(TPeriodo period, DateGrouping grouping, TData day);

/// The company's branches within a code selection, in order.
std::vector<TCodigo> SelectBranches(TCodigo company, std::string_view branches);

}  // namespace standin
