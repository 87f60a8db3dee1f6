// Text routines over UTF-8. Case and accents are known for the Latin-1 letters, which cover Portuguese.
#include "host/text.h"

#include <algorithm>

#include "standin/core/conversions.h"

namespace {

/// The first byte of every accented Latin-1 letter. The second tells which, and one bit of it tells the case, as in ASCII.
constexpr char kAccented = '\xC3';
// 'A' is 0x41 and 'a' 0x61; "Á" ends in 0x81 and "á" in 0xA1.
constexpr char kLowerCaseBit = 0x20;

constexpr bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Whether the byte at this position is the one that tells a letter's case.
bool HasCase(std::string_view text, std::size_t at) {
    // Setting the bit first lets one test serve both cases. It also turns "×" into "÷" and "ß"
    // into "ÿ", which are not pairs of one letter, so both results are excluded.
    const char lower = text[at] | kLowerCaseBit;
    if (at > 0 && text[at - 1] == kAccented && IsContinuation(lower)) return lower != "÷"[1] && lower != "ÿ"[1];
    return lower >= 'a' && lower <= 'z';
}

char LowerAt(std::string_view text, std::size_t at) { return HasCase(text, at) ? text[at] | kLowerCaseBit : text[at]; }

/// Removes the first character from the text.
std::string_view TakeCharacter(std::string_view& text) {
    // A non-empty text loses at least one byte, so loops that call this until the text is empty
    // come to an end.
    std::size_t size = 1;
    while (size < text.size() && IsContinuation(text[size])) ++size;
    const std::string_view character = text.substr(0, size);
    text.remove_prefix(character.size());
    return character;
}

std::string_view AfterCharacters(std::string_view text, int count) {
    // A count of zero or less leaves the text whole; one past the end leaves it empty.
    for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
    return text;
}

bool IsLetterOrDigit(std::string_view character) {
    // The character must not be empty. Its last byte is the one that tells the case, both for an
    // ASCII letter and for a two-byte accented one.
    return standin::IsDigit(character.front()) || HasCase(character, character.size() - 1);
}

}  // namespace

std::string Nutil::Trim(std::string_view texto) { return std::string{standin::Trimmed(texto)}; }

int Nutil::Length(std::string_view texto) {
    // Each character has one byte that is not a continuation: "ação" has 6 bytes, 2 of them
    // continuations, so its length is 4.
    return static_cast<int>(std::ssize(texto) - std::ranges::count_if(texto, IsContinuation));
}

std::string Nutil::Copy(std::string_view texto, int inicio, int quantidade) {
    // Positions count characters from 1, and a lower start is taken as 1. For "ação", 2, 2 the
    // text becomes "ção"; what follows two more characters is "o", and removing it leaves "çã".
    texto = AfterCharacters(texto, std::max(inicio, 1) - 1);
    texto.remove_suffix(AfterCharacters(texto, quantidade).size());
    return std::string{texto};
}

std::string Nutil::Espacos(int quantidade) { return RepeatChar(' ', quantidade); }
// A negative count would become a huge size, so it is raised to 0.
std::string Nutil::RepeatChar(char caractere, int quantidade) { return std::string(std::max(quantidade, 0), caractere); }

std::string Nutil::StringReplace(std::string_view texto, std::string_view antigo, std::string_view novo) {
    std::string out;
    // The search resumes after the replaced piece and never reads the new text, so doubling a
    // quote ends: "a'b" gives "a''b". An empty search text leaves everything as it was.
    for (std::size_t at; !antigo.empty() && (at = texto.find(antigo)) != texto.npos; texto.remove_prefix(at + antigo.size()))
        out.append(texto.substr(0, at)).append(novo);
    out += texto;
    return out;
}

std::string Nutil::AnsiUpperCase(std::string_view texto) {
    std::string out{texto};
    // Clearing one bit keeps the byte length, on which SameText and CapitalizeCaption rely.
    for (std::size_t at = 0; at < out.size(); ++at)
        if (HasCase(texto, at)) out[at] &= ~kLowerCaseBit;
    return out;
}

std::string Nutil::AnsiLowerCase(std::string_view texto) {
    std::string out{texto};
    for (std::size_t at = 0; at < out.size(); ++at) out[at] = LowerAt(texto, at);
    return out;
}

bool Nutil::SameText(std::string_view a, std::string_view b) {
    // A change of case never changes the number of bytes, so texts of different sizes cannot
    // match.
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); ++at)
        if (a[at] != b[at] && LowerAt(a, at) != LowerAt(b, at)) return false;
    return true;
}

bool Nutil::AnsiMatchText(std::string_view texto, std::span<const std::string> lista) {
    return std::ranges::any_of(lista, [&](const std::string& item) { return SameText(texto, item); });
}

std::string Nutil::CapitalizeCaption(std::string_view texto) {
    static const std::string kParticles[] = {"de", "da", "do", "das", "dos", "e"};
    // The added blank is taken as the last separator, so a blank that already ended the text
    // survives the split and the join. "CASA DAS MÁQUINAS" becomes "Casa das Máquinas".
    TnStringArray words = StrToStrArray(AnsiLowerCase(texto) + ' ', " ");
    for (std::string& word : words) {
        if (AnsiMatchText(word, kParticles)) continue;
        // The first letter may follow a bracket or a quote.
        for (std::string_view rest = word; !rest.empty();) {
            const std::string_view character = TakeCharacter(rest);
            // A digit ends the search as a letter does, so "2a" stays as it is.
            if (!IsLetterOrDigit(character)) continue;
            word.replace(character.data() - word.data(), character.size(), AnsiUpperCase(character));
            break;
        }
    }
    return Juntar(words, " ");
}

std::string Nutil::LimparAcentuacao(std::string_view texto) {
    // From "À" to "ÿ"; a dot stands for what is no accented letter.
    constexpr std::string_view kPlain = "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY..aaaaaa.ceeeeiiii.nooooo.ouuuuy.y";
    std::string out;
    while (!texto.empty()) {
        const std::string_view character = TakeCharacter(texto);
        const bool accented = character.size() == 2 && character[0] == kAccented;
        // The second byte runs from 0x80 to 0xBF, which gives an index from 0 to 63. "ç" ends in
        // 0xA7, index 39, where the table has "c".
        const char plain = accented ? kPlain[character[1] - "À"[1]] : '.';
        out += plain == '.' ? character : std::string_view{&plain, 1};
    }
    return out;
}

std::string Nutil::LimparStrToAlphaNumeric(std::string_view texto, std::string_view padrao) {
    std::string out;
    while (!texto.empty()) {
        const std::string_view character = TakeCharacter(texto);
        // A minus counts only before anything else is kept: "-1.234,50" gives "-1234,50", while
        // "12-3" gives "123".
        if (IsLetterOrDigit(character) || character == "," || (character == "-" && out.empty())) out += character;
    }
    // A lone minus counts as nothing kept, so the default is returned.
    return out.empty() || out == "-" ? std::string{padrao} : out;
}

TnStringArray Nutil::StrToStrArray(std::string_view texto, std::string_view separador) {
    TnStringArray items;
    for (std::size_t at; !separador.empty() && (at = texto.find(separador)) != texto.npos;
         texto.remove_prefix(at + separador.size()))
        items.emplace_back(texto.substr(0, at));
    // A separator at the end adds no empty item, but one in the middle does: "a;;b;" gives "a", ""
    // and "b". An empty separator gives the whole text as one item.
    if (!texto.empty()) items.emplace_back(texto);
    return items;
}

std::string Nutil::Juntar(std::span<const std::string> itens, std::string_view separador) {
    std::string out;
    for (const std::string& item : itens) {
        // The address tells the first item, so an empty item still gets its separator.
        if (&item != itens.data()) out += separador;
        out += item;
    }
    return out;
}

void standin::WriteHistory(std::string& history, std::string_view narrative, std::string_view complement) {
    const bool between = !narrative.empty() && !complement.empty();
    // The buffer is emptied before the parts are read, so neither may be a view of it.
    history.clear();
    history.reserve(narrative.size() + between + complement.size());
    history += narrative;
    if (between) history += ' ';
    history += complement;
}

std::string Nutil::MontarHist(std::string_view historico, std::string_view complemento) {
    std::string out;
    standin::WriteHistory(out, historico, complemento);
    return out;
}

std::string Nrwutilapp::PorEspacosEntreLetras(std::string_view texto) {
    std::string out;
    while (!texto.empty()) {
        out += TakeCharacter(texto);
        if (!texto.empty()) out += ' ';
    }
    return out;
}

std::string Nrwutilapp::ComApelidoEstab(std::string_view descricao, std::string_view apelido) {
    // A mark stored in either would move where the short name begins; it prints as a blank in any case.
    const auto unmarked = [](std::string_view text) {
        std::string out{text};
        // With the marks blanked in both texts, the one added below is the only one, and it is
        // there only when a short name is given.
        std::ranges::replace(out, kInicioDoFimFixo, ' ');
        return out;
    };
    std::string out = unmarked(descricao);
    if (!apelido.empty()) (out += kInicioDoFimFixo) += unmarked(apelido);
    return out;
}

std::string Nrwutilapp::TiraEspacosEntreLetras(std::string_view texto) {
    std::string out;
    for (std::string_view rest = texto; !rest.empty();) {
        out += TakeCharacter(rest);
        // One character outside the pattern returns the text untouched: "A B C" gives "ABC", but
        // "AB C" stays. Three blanks between letters give one, so "A   B" becomes "A B".
        if (!rest.empty() && TakeCharacter(rest) != " ") return std::string{texto};
    }
    return out;
}

std::string Nrwutilapp::PorEspacosEntrePalavras(std::string_view texto) { return StringReplace(texto, " ", "  "); }
