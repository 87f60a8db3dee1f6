// The selections that users type: items separated by ";", such as "1;3;5..9".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"

namespace standin {

/// The items of a ";" list, without outer blanks, quotes and empty items.
std::vector<std::string> SplitSelection(std::string_view text);

/// One item of a list of texts: a single text has equal ends.
struct TextInterval {
    std::string first;
    std::string last;
};

/// The items of a list of texts, each one text or an inclusive interval "AA..ZZ". Raises EConversao for an interval that lacks
/// an end.
std::vector<TextInterval> TextIntervals(std::string_view text);

/// Whole numbers and inclusive intervals, "5..9" or "5.9".
class CodeSelection {
public:
    struct Interval {
        TCodigo first;
        TCodigo last;
    };

    /// Raises EConversao for any other item.
    explicit CodeSelection(std::string_view text);

    bool Empty() const { return intervals_.empty(); }
    /// An empty selection contains every code.
    bool Contains(TCodigo code) const;
    /// As typed; a single code is an interval of its own.
    const std::vector<Interval>& intervals() const { return intervals_; }

private:
    std::vector<Interval> intervals_;
    /// The same by their first codes, each lengthened to the farthest end so far, so that a binary search finds any code.
    std::vector<Interval> reaches_;
};

/// Joins the terms by "or", in nested groups when they are many: SQLite refuses an expression deeper than 1000.
std::string AnyOf(std::span<const std::string> terms);

/// The condition, in SQL or a dataset filter, that the column is one of the listed classifications or lies beneath one. It is in
/// parentheses, or empty for an empty list.
std::string UnderAny(const std::string& column, std::string_view classifications);
/// The same for a statement alone: a few `in` lists of bound values, one for the classifications and one for each length of the
/// beginnings that lie beneath them, since the engines handle a long `or` of bound values slowly.
std::string UnderAnyInStatement(const std::string& column, std::string_view classifications);

}  // namespace standin
