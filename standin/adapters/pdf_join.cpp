// Reads what a piece's cross-reference table says of its objects, and copies each with its references renumbered. Only the
// objects' dictionaries are read: a stream's bytes are copied as they stand.
#include "standin/adapters/pdf_join.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr int kRoot = 1;

/// A piece that is not of the shape that Cairo writes, which the sentence names.
[[noreturn]] void Unreadable(const char* english, std::initializer_list<std::string_view> values = {}) {
    throw EErro{Say(english, values)};
}

bool IsWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) { return c != '\0' && std::strchr("()<>[]{}/%", c) != nullptr; }
bool IsRegular(char c) { return !IsWhite(c) && !IsDelimiter(c); }

std::optional<long> Whole(std::string_view token) {
    long value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc{} || end != token.data() + token.size() || value < 0) return std::nullopt;
    return value;
}

/// Tokens of the PDF syntax, enough to step over strings and comments and to find references.
class Reader {
public:
    explicit Reader(std::string_view text, std::size_t at = 0) : text_{text}, at_{at} {}

    std::size_t At() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    void Skip() { ++at_; }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(text_[at_])) ++at_;
    }
    std::string_view Regular() {
        const std::size_t from = at_;
        while (!AtEnd() && IsRegular(text_[at_])) ++at_;
        return text_.substr(from, at_ - from);
    }
    long Number() {
        SkipWhite();
        const std::optional<long> number = Whole(Regular());
        if (!number) Unreadable(SaidLater("The PDF document could not be made: a piece of it has a number missing."));
        return *number;
    }
    void Expect(std::string_view keyword) {
        SkipWhite();
        if (Regular() != keyword)
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has no '{1}' where one belongs."), {keyword});
    }
    /// A whole token that is not a number or a keyword: a string, a comment, a name or a single delimiter.
    std::string_view Other() {
        const std::size_t from = at_;
        const char first = text_[at_++];
        if (first == '%') {
            while (!AtEnd() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
        } else if (first == '(') {
            for (int depth = 1; depth > 0 && !AtEnd(); ++at_) {
                if (text_[at_] == '\\')
                    ++at_;
                else if (text_[at_] == '(')
                    ++depth;
                else if (text_[at_] == ')')
                    --depth;
            }
        } else if (first == '<' && Peek() != '<') {
            while (!AtEnd() && text_[at_++] != '>') {
            }
        } else if ((first == '<' || first == '>') && Peek() == first) {
            ++at_;
        } else if (first == '/') {
            Regular();
        }
        if (at_ > text_.size())
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has a string that does not end."));
        return text_.substr(from, at_ - from);
    }

    /// "N G R" from here, or nothing, leaving the reader where it was.
    std::optional<std::pair<long, std::string_view>> Reference() {
        const std::size_t from = at_;
        const std::optional<long> number = Whole(Regular());
        SkipWhite();
        const std::string_view generation = Regular();
        SkipWhite();
        if (number && Whole(generation) && Regular() == "R") return std::pair{*number, generation};
        at_ = from;
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t at_;
};

/// The number of the object that `key` names in `body`, as in "/Pages 1 0 R".
long ReferenceAfter(std::string_view body, std::string_view key) {
    const std::size_t at = body.find(key);
    if (at == body.npos) Unreadable(SaidLater("The PDF document could not be made: a piece of it has no {1}."), {key});
    Reader reader{body, at + key.size()};
    reader.SkipWhite();
    const auto reference = reader.Reference();
    if (!reference) Unreadable(SaidLater("The PDF document could not be made: a piece of it has no object for {1}."), {key});
    return reference->first;
}

long NumberAfter(std::string_view body, std::string_view key) {
    const std::size_t at = body.find(key);
    if (at == body.npos) Unreadable(SaidLater("The PDF document could not be made: a piece of it has no {1}."), {key});
    Reader reader{body, at + key.size()};
    return reader.Number();
}

/// What the cross-reference table and the trailer say.
struct Table {
    struct Entry {
        long number = 0;
        std::size_t offset = 0;
    };
    std::vector<Entry> objects;  ///< those in use, in the order in which they lie
    std::size_t end = 0;         ///< where the table begins, and the last object ends
    long size = 0;
    long catalog = 0;
    long information = 0;

    /// Those in use, in order.
    std::vector<long> Numbers() const {
        std::vector<long> numbers;
        for (const Entry& entry : objects) numbers.push_back(entry.number);
        std::ranges::sort(numbers);
        return numbers;
    }

    /// From an object's offset to the next one's.
    std::string_view Extent(std::string_view piece, long number) const {
        const auto entry = std::ranges::find(objects, number, &Entry::number);
        if (entry == objects.end())
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has a reference to nothing."));
        const std::size_t end = std::next(entry) == objects.end() ? this->end : std::next(entry)->offset;
        return piece.substr(entry->offset, end - entry->offset);
    }
};

/// A piece's object numbers to the document's.
struct Renumbering {
    explicit Renumbering(long size) : numbers(size, 0) {}

    int operator()(long number) const {
        if (number <= 0 || number >= static_cast<long>(numbers.size()) || numbers[number] == 0)
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has a reference to nothing."));
        return numbers[number];
    }

    std::vector<int> numbers;  ///< 0 for none
};

Table ReadTable(std::string_view piece) {
    const std::size_t mark = piece.rfind("startxref");
    if (mark == piece.npos)
        Unreadable(SaidLater("The PDF document could not be made: a piece of it has no cross-reference table."));
    Reader tail{piece, mark + std::strlen("startxref")};
    Table table;
    table.end = tail.Number();
    if (table.end >= mark)
        Unreadable(SaidLater("The PDF document could not be made: a piece of it has its cross-reference table out of place."));

    Reader reader{piece, table.end};
    reader.Expect("xref");
    // Each entry is 20 bytes: offset, generation, and n for an object in use.
    constexpr std::size_t kEntry = 20;
    for (reader.SkipWhite(); reader.Peek() != 't';) {
        const long first = reader.Number(), count = reader.Number();
        reader.SkipWhite();
        for (long number = first; number < first + count; ++number) {
            const std::size_t at = reader.At() + (number - first) * kEntry;
            if (at + kEntry > piece.size())
                Unreadable(SaidLater("The PDF document could not be made: a piece of it has a short cross-reference table."));
            const std::string_view entry = piece.substr(at, kEntry);
            if (entry[17] != 'n') continue;
            const std::optional<long> offset = Whole(entry.substr(0, 10));
            if (!offset || *offset >= static_cast<long>(table.end))
                Unreadable(SaidLater("The PDF document could not be made: a piece of it has an object out of place."));
            table.objects.push_back({number, static_cast<std::size_t>(*offset)});
        }
        reader = Reader{piece, reader.At() + count * kEntry};
        reader.SkipWhite();
    }
    reader.Expect("trailer");
    const std::string_view trailer = piece.substr(reader.At(), mark - reader.At());
    table.size = NumberAfter(trailer, "/Size");
    table.catalog = ReferenceAfter(trailer, "/Root");
    table.information = ReferenceAfter(trailer, "/Info");
    for (const Table::Entry& entry : table.objects)
        if (entry.number >= table.size)
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has an object beyond its table."));
    if (table.objects.empty()) Unreadable(SaidLater("The PDF document could not be made: a piece of it has no objects."));
    std::ranges::sort(table.objects, {}, &Table::Entry::offset);
    return table;
}

/// An object from "N G obj" up to the next object, and where its stream begins, if it has one.
struct Object {
    long number = 0;
    std::string dictionary;  ///< renumbered, from after "obj"
    std::string_view rest;   ///< from "stream" on, as it stands
};

template <class Renumber>
Object ReadObject(std::string_view extent, const Renumber& renumber) {
    Reader reader{extent};
    Object object;
    object.number = reader.Number();
    reader.Number();
    reader.Expect("obj");
    while (!reader.AtEnd()) {
        const char next = reader.Peek();
        if (IsWhite(next)) {
            object.dictionary += next;
            reader.Skip();
        } else if (!IsRegular(next)) {
            object.dictionary += reader.Other();
        } else if (const auto reference = reader.Reference()) {
            object.dictionary += std::to_string(renumber(reference->first));
            object.dictionary.append(" ").append(reference->second).append(" R");
        } else {
            const std::size_t from = reader.At();
            const std::string_view token = reader.Regular();
            if (token == "stream") {
                object.rest = extent.substr(from);
                break;
            }
            object.dictionary += token;
        }
    }
    return object;
}

}  // namespace

void PdfJoin::Add(std::string_view piece) {
    if (offsets_.size() == 1) Allocate();  // the document's page tree, whose kids are the pieces' trees
    const Table table = ReadTable(piece);

    // The document has one catalogue and one set of information, in place of each piece's.
    Renumbering renumber{table.size};
    for (const long number : table.Numbers())
        if (number != table.catalog && number != table.information) renumber.numbers[number] = Allocate();
    const long pages = ReferenceAfter(table.Extent(piece, table.catalog), "/Pages");
    branches_.push_back(renumber(pages));

    if (written_ == 0) Write(piece.substr(0, table.objects.front().offset));
    for (const Table::Entry& entry : table.objects) {
        if (entry.number == table.catalog) continue;
        Object object = ReadObject(table.Extent(piece, entry.number), renumber);
        if (object.number != entry.number)
            Unreadable(SaidLater("The PDF document could not be made: a piece of it has an object where the table has another."));
        if (entry.number == table.information) {
            if (information_.empty()) information_ = std::move(object.dictionary);
            continue;
        }
        if (entry.number == pages) MakeBranch(object.dictionary);
        Begin(renumber(object.number));
        Write(object.dictionary);
        Write(object.rest);
    }
}

void PdfJoin::MakeBranch(std::string& dictionary) {
    const std::size_t open = dictionary.find("<<");
    if (open == std::string::npos)
        Unreadable(SaidLater("The PDF document could not be made: a piece of it has a page tree that is no dictionary."));
    dictionary.insert(open + 2, " /Parent " + std::to_string(kRoot) + " 0 R");
    pages_ += NumberAfter(dictionary, "/Count");
}

void PdfJoin::Finish() {
    if (written_ == 0) Write("%PDF-1.5\n");
    if (offsets_.size() == 1) Allocate();
    Begin(kRoot);
    std::string root = "<< /Type /Pages\n   /Kids [";
    for (const int branch : branches_) root += " " + std::to_string(branch) + " 0 R";
    Write(root + " ]\n   /Count " + std::to_string(pages_) + "\n>>\nendobj\n");
    const int information = Allocate();
    Begin(information);
    Write(information_.empty() ? "\n<< >>\nendobj\n" : information_);
    const int catalog = Allocate();
    Begin(catalog);
    Write("\n<< /Type /Catalog\n   /Pages " + std::to_string(kRoot) + " 0 R\n>>\nendobj\n");

    const std::uint64_t table = written_;
    Write("xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n");
    // A book's table runs to tens of megabytes: each entry goes to the stream, which buffers it, so the table is never held whole.
    char entry[32];
    for (std::size_t number = 1; number < offsets_.size(); ++number) {
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[number]));
        Write(entry);
    }
    Write("trailer\n<< /Size " + std::to_string(offsets_.size()) + "\n   /Root " + std::to_string(catalog) + " 0 R\n   /Info " +
          std::to_string(information) + " 0 R\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
    out_->flush();
    if (!*out_) throw EErro{Say("The PDF document could not be written.")};
}

void PdfJoin::Write(std::string_view bytes) {
    if (!out_->write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw EErro{Say("The PDF document could not be written.")};
    written_ += bytes.size();
}

int PdfJoin::Allocate() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void PdfJoin::Begin(int number) {
    offsets_[number] = written_;
    Write(std::to_string(number) + " 0 obj");
}

}  // namespace standin
