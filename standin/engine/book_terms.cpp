// The report variables that word the opening and closing terms of a book.
#include <map>

#include "host/errors.h"
#include "host/format.h"
#include "host/sql.h"
#include "standin/core/words.h"
#include "standin/engine/companies.h"
#include "standin/engine/variables.h"

namespace standin {
namespace {

// The same mark stands between legends and values, so only their position tells them apart.
constexpr std::string_view kItemSeparator = "/-#%*&-/";
constexpr char kOfCompany[] = "CODIGOEMPRESA = :pCodigoEmpresa";

// Branch, street type and city are left joins, so a company still gives its row when any of them
// is missing, with those columns null.
constexpr std::string_view kBranch = R"(
    select E.NOMEEMPRESA, L.DESCRTIPOLOGRAD, F.ENDERECOESTAB, F.NUMENDERESTAB, F.BAIRROENDERESTAB, M.NOMEMUNIC, F.CEPENDERESTAB,
           F.SIGLAESTADO, F.TIPOREGIST, F.NUMEROREGIST, F.TIPOINSCR, F.INSCRFEDERAL, F.INSCRESTAD
    from EMPRESA E
    left join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA and F.CODIGOESTAB = :pCodigoEstab
    left join TIPOLOGRADOURO L on L.CODIGOTIPOLOGRAD = F.CODIGOTIPOLOGRAD
    left join MUNICIPIO M on M.SIGLAESTADO = F.SIGLAESTADO and M.CODIGOMUNIC = F.CODIGOMUNIC
    where E.CODIGOEMPRESA = :pCodigoEmpresa)";

// Comes before any argument is read by its index, so that a call with too few raises an error
// instead of reading past the end.
void Expect(const TnStringArray& arguments, std::size_t count, const std::string& variable) {
    if (arguments.size() != count) throw EErro{Say("The variable {1} takes {2} texts.", {variable, std::to_string(count)})};
}

/// The last argument is "1" for the opening term and "2" for the closing one.
std::string TermText(Report&, const TnStringArray& arguments) {
    // The names follow the order of the arguments, and kCount, being last, is their number. A new
    // argument must go before it.
    enum { kBook, kLastSheet, kCompany, kStart, kEnd, kWhichTerm, kCount };
    Expect(arguments, kCount, "gemVTextoTermo");
    const std::string &book = arguments[kBook], &lastSheet = arguments[kLastSheet], &start = arguments[kStart],
                      &end = arguments[kEnd];
    const TValores company{StrToInt(arguments[kCompany])};
    const std::string name = PegarValorCampo("EMPRESA", "NOMEEMPRESA", kOfCompany, company).AsString();
    const std::string given = Trim(PegarValorCampo("CFGEMPRESAGEM", "DESCRFOLHALIVRO", kOfCompany, company).AsString());
    // A company may have its own word for the sheets, expected in the plural; it is put in lower
    // case because it stands inside a sentence.
    const std::string sheets = given.empty() ? "folhas" : AnsiLowerCase(given);

    // A single sheet has its own wording, in which the word loses its final "s": "1" gives "1
    // folha, com o número 1,", while "50" gives "50 folhas com numeração seguida de 1 a 50".
    const std::string count = lastSheet == "1" ? "1 " + sheets.substr(0, sheets.find_last_not_of('s') + 1) + ", com o número 1,"
                                               : lastSheet + " " + sheets + " com numeração seguida de 1 a " + lastSheet;
    // Any last argument other than "1" gets the wording of the closing term.
    return "O presente livro, de número " + book + ", contém " + count + " e " +
           (arguments[kWhichTerm] == "1" ? "servirá" : "serviu") + " para a escrituração das operações de " + name +
           " no período de " + start + " a " + end + ".";
}

// Every kind but 2 and 3 counts as the Junta Comercial.
std::string Registry(std::int64_t kind) {
    const std::map<std::int64_t, const char*> others{{2, "Cartório"}, {3, "OAB"}};
    return others.contains(kind) ? others.at(kind) : "Junta Comercial";
}

/// The report reads the city from the fourth pair and the state from the seventh, shows the last pair only in the opening term, and
/// never shows the final item.
std::string TermData(Report&, const TnStringArray& arguments) {
    enum { kCompany, kBranchCode, kDate, kEndOfYear, kRuralMark, kCount };
    Expect(arguments, kCount, "gemVDadosTermo");
    // Branch before company: the values follow the order in which kBranch names its placeholders.
    const TnClientDataSet row = ExecutarSQL(kBranch, {StrToInt(arguments[kBranchCode]), StrToInt(arguments[kCompany])});
    const auto text = [&](std::string_view column) { return Trim(row[column].AsString()); };
    // Any text at all marks a rural producer; only an empty argument does not.
    const bool rural = !arguments[kRuralMark].empty();

    TnStringArray items;
    // A pair is added even when its value is empty, because leaving it out would move the later
    // ones from the places where they are read.
    const auto add = [&](const std::string& legend, const std::string& value) { items.insert(items.end(), {legend, value}); };
    add(rural ? "Produtor rural" : "Nome empresarial", text("NOMEEMPRESA"));
    // Without a street type the joined text would begin with a blank, which the outer Trim takes
    // off.
    add("Endereço", Trim(text("DESCRTIPOLOGRAD") + " " + text("ENDERECOESTAB")));
    add("Número", text("NUMENDERESTAB"));
    add("Município", text("NOMEMUNIC"));
    add("Bairro", text("BAIRROENDERESTAB"));
    add("CEP", text("CEPENDERESTAB"));
    add("Estado", text("SIGLAESTADO"));
    // Leaving this pair out moves up only those after it. It is the eighth, so the city and the
    // state keep their places.
    if (!rural) add(Registry(row["TIPOREGIST"].AsInteger()), text("NUMEROREGIST"));
    add("Inscrição federal", RegistrationText(row["TIPOINSCR"].AsInteger(), text("INSCRFEDERAL")));
    add("Inscrição estadual", text("INSCRESTAD"));
    add("Fim do exercício social", arguments[kEndOfYear]);
    // Brings the list to 23 items, or 21 for a rural producer: eleven or ten pairs and this one.
    items.emplace_back(".");
    return Juntar(items, kItemSeparator);
}

// Nothing else here calls the two functions: these objects, made during static initialization, tie
// them to the names of their variables.
const VariableRegistration kTermText{"gemVTextoTermo", TermText};
const VariableRegistration kTermData{"gemVDadosTermo", TermData};

}  // namespace
}  // namespace standin
