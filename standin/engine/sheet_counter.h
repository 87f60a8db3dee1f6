// The book and sheet numbers of a header block, published as cabLivro and cabFolha.
#pragma once

#include <limits>
#include <string>

#include "host/errors.h"
#include "host/header_block.h"
#include "standin/core/words.h"

namespace standin {

/// The published texts are those of the open page: they change when a page starts, not when the counter moves on. So band 1, the
/// header and the footer of one page agree.
class SheetCounter {
public:
    SheetCounter(TnpqPowerParam& params, const TOpcoesCabecalho& options)
        : bookText_{params["cabLivro"]},
          sheetText_{params["cabFolha"]},
          shown_{options.livroFolha},
          book_{options.numeroLivro},
          sheet_{options.numeroFolha} {}

    int book() const { return book_; }
    /// The number that the next header prints.
    int sheet() const { return sheet_; }
    /// The number of the page after the open one.
    int nextPageSheet() const { return awaitsHeader_ ? After(sheet_) : sheet_; }

    void SetBook(int book) { book_ = book; }
    void SetSheet(int sheet) {
        sheet_ = sheet;
        awaitsHeader_ = false;
        ++settings_;
        lastSetting_ = sheet;
    }
    void CountHeader() {
        sheet_ = After(sheet_);
        awaitsHeader_ = false;
    }

    /// Where the sheets stand, to go back to when the pages since are dropped.
    struct Mark {
        int sheet = 0;
        bool awaitsHeader = false;
        int settings = 0;
    };
    Mark Remember() const { return {sheet_, awaitsHeader_, settings_}; }
    /// Where the sheet was set since the mark, back to the sheet that was set.
    void Rewind(const Mark& mark) {
        const bool set = mark.settings != settings_;
        sheet_ = set ? lastSetting_ : mark.sheet;
        awaitsHeader_ = !set && mark.awaitsHeader;
    }

    /// A page that got no header has used up its sheet all the same.
    void StartPage() {
        sheet_ = nextPageSheet();
        awaitsHeader_ = true;
        Publish();
    }

    void Publish() {
        bookText_.SetValue(shown_ ? "Livro: " + std::to_string(book_) : "");
        sheetText_.SetValue(shown_ ? "Folha: " + std::to_string(sheet_) : "");
    }

private:
    /// Raises rather than let the numbers wrap round.
    static int After(int sheet) {
        if (sheet == std::numeric_limits<int>::max())
            throw EErro{Say("The sheets cannot be numbered beyond {1}; start from a lower number.", {std::to_string(sheet)})};
        return sheet + 1;
    }

    TnpqParamItem& bookText_;
    TnpqParamItem& sheetText_;
    bool shown_;
    int book_;
    int sheet_;
    bool awaitsHeader_ = false;
    /// How many times the sheet was set, rather than counted on, and the last sheet set.
    int settings_ = 0;
    int lastSetting_ = 0;
};

}  // namespace standin
