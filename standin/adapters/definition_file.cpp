#include "standin/adapters/definition_file.h"

#include "standin/adapters/definition_bands.h"
#include "standin/adapters/definition_params.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr std::string_view kRowsKeys[] = {"param", "columns", "required", "sample"};
constexpr std::pair<std::string_view, TFieldType> kColumnTypes[] = {{"integer", TFieldType::Inteiro},
                                                                    {"decimal", TFieldType::Real},
                                                                    {"date", TFieldType::Data},
                                                                    {"timestamp", TFieldType::DataHora},
                                                                    {"text", TFieldType::Texto}};

/// A balance is a text that the report reads as an amount.
void ReadRowColumn(const TomlNode& column, CallerRows& rows) {
    const std::string& text = column.Text();
    const auto colon = text.find(':');
    if (colon == 0 || colon == text.npos) column.Fail(Say("the column {1} must read \"NAME:type\"", {Quoted(text)}));
    TFieldDef& read = rows.columns.emplace_back();
    read.nome = text.substr(0, colon);
    const std::string type = text.substr(colon + 1);
    if (type == "balance")
        rows.balances.push_back(read.nome);
    else
        read.tipo = Meaning(column, type, kColumnTypes);
}

CallerRows ReadRows(const TomlNode& table) {
    table.AllowOnly(kRowsKeys);
    CallerRows rows{.param = table.Require("param").Text(), .required = table.BooleanOr("required", false)};
    for (const auto& column : table.Require("columns").Items()) ReadRowColumn(column, rows);
    if (const TomlNode* sample = table.Find("sample")) rows.sample = sample->Text();
    return rows;
}

}  // namespace

Definition ReadDefinition(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const DefinitionSource source{folder, file};
    Definition definition{.name = file.stem().string()};
    definition.library = definition.name.substr(0, definition.name.find('-'));

    if (const TomlNode* value = source.Find("library")) definition.library = value->Text();
    if (const TomlNode* value = source.Find("title")) definition.title = value->Text();
    if (const TomlNode* value = source.Find("identification")) definition.identification = value->Text();
    if (const TomlNode* value = source.Find("landscape")) definition.landscape = value->Boolean();
    if (const TomlNode* value = source.Find("page_per_executar")) definition.pagePerExecutar = value->Boolean();
    if (const TomlNode* value = source.Find("book_dialog")) definition.bookDialog = value->Boolean();
    if (const TomlNode* value = source.Find("query")) definition.query = source.Expand(*value);
    if (const TomlNode* value = source.Find("forward_only")) definition.forwardOnly = value->Boolean();
    definition.exports = !definition.query.empty();
    if (const TomlNode* value = source.Find("export")) definition.exports = value->Boolean();
    if (const TomlNode* value = source.Find("rows")) definition.rows = ReadRows(*value);

    constexpr TPageSetup kPortrait;
    definition.params = ReadParams(source);
    definition.bands = ReadBands(source, definition.landscape ? kPortrait.height : kPortrait.width);
    DeclareShownParams(definition);
    return definition;
}

}  // namespace standin
