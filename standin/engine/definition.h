// A report definition with its includes, templates and columns resolved: all that a run starts from.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/report.h"

namespace standin {

struct ParamDefinition {
    enum class Kind { Text, Texts, Integer, Decimal, Date, Selection, Choice };
    struct Choice {
        std::string value;
        std::string caption;
    };

    std::string name;
    std::string caption;
    std::string defaultValue;
    Kind kind = Kind::Text;
    std::vector<Choice> choices;
    bool hidden = false;
    bool required = false;
    /// The bounds of a whole number. The reports read whole numbers as int.
    std::int64_t minimum = std::numeric_limits<int>::min();
    std::int64_t maximum = std::numeric_limits<int>::max();
    /// Of the start of a period: the report's own words for a period that ends before it starts, which the host then says in
    /// place of its own.
    std::string reversed;
};

struct ObjectDefinition {
    enum class Kind { Label, Memo, RichMemo, Line, Image, LineChart, BarChart };
    /// The object is drawn only while the parameter has (or has not) the value.
    struct Condition {
        std::string param;
        std::string value;
        bool equal = true;
    };

    Kind kind = Kind::Label;
    std::string name;
    std::string text;
    TRect box;
    TFont font;  ///< its colour is also a line's
    TAlignment alignment = TAlignment::Esquerda;
    bool visible = true;
    /// A final ")", "D" or "C" of a right-aligned amount hangs outside the box, so that the commas stay in one line.
    bool hang = false;
    /// Its text tells lines apart, as a branch's short name does: of the texts that a row must cut to keep within the page, it is
    /// cut last.
    bool identifies = false;
    /// All must hold.
    std::vector<Condition> when;
    /// Makes a label bold just while it holds, for the reports that print titles and accounts in one band and one style.
    std::optional<Condition> boldWhen;
};

struct BandDefinition {
    int height = 0;
    std::vector<ObjectDefinition> objects;
};

/// The parameter through which a report takes a caller's dataset, and that dataset's columns.
struct CallerRows {
    std::string param;
    TFieldDefs columns;
    /// Text columns that hold a balance as the pages print it, such as "1.234,56D".
    std::vector<std::string> balances;
    bool required = false;
    std::string sample;  ///< a CSV file among the sample data
};

struct Definition {
    std::string name;
    std::string library;
    std::string title;
    std::string identification;
    bool landscape = false;
    /// Every Executar of the header block closes the open page.
    bool pagePerExecutar = false;
    /// The report reads the rows of the book and sheet dialog, so a request may type them.
    bool bookDialog = false;
    /// ":name" takes that parameter's value, and "{COLUMN in name}" is its selection's condition. Empty: no main query.
    std::string query;
    /// The report walks the main query once, forward, so that its rows are read as it advances (see ForwardMainQuery).
    bool forwardOnly = false;
    /// The report leaves a dataset worth exporting: by default its main query's rows, if it has one.
    bool exports = false;
    std::vector<ParamDefinition> params;
    std::map<int, BandDefinition> bands;
    std::optional<CallerRows> rows;
};

}  // namespace standin
