// The list of named parameters.
#include "host/params.h"

#include <utility>

#include "host/format.h"
#include "standin/core/cell.h"
#include "standin/core/names.h"

bool TnpqParamItem::Is(std::string_view nome) const { return SameText(FNome, nome); }

// The value is kept as text and converted again at each read.
std::int64_t TnpqParamItem::GetAsInteger() const { return standin::Cell::Of(FValor).AsInteger(); }
TData TnpqParamItem::GetAsDate() const { return standin::Cell::Of(FValor).AsMoment().data; }

// The number is stored as text. FGeracao points to a counter handed over by Param, so a change
// made through the item is counted too.
void TnpqParamItem::SetAsInteger(std::int64_t valor) {
    FValor = std::to_string(valor);
    ++*FGeracao;
}

void TnpqParamItem::SetAsDate(TData data) {
    FValor = DateToStr(data);
    ++*FGeracao;
}

// Deriving a struct from the map gives it a name of its own, which unique_ptr can hold while the
// type is incomplete. The constructor and destructor are defined below it because they need the
// whole type.
struct TnpqPowerParam::TItens : standin::NameMap<TnpqParamItem> {};

TnpqPowerParam::TnpqPowerParam() : FItens{std::make_unique<TItens>()} {}
TnpqPowerParam::~TnpqPowerParam() = default;

// Asking for an unknown name adds it, spelled as in this first call, and counts as a change.
// References to items survive later additions, since an unordered_map does not move its elements.
TnpqParamItem& TnpqPowerParam::Param(std::string_view nome) {
    if (TnpqParamItem* item = ParamUnCheck(nome)) return *item;
    ++FGeracao;
    return FItens->try_emplace(std::string{nome}, std::string{nome}, FGeracao).first->second;
}

TnpqParamItem* TnpqPowerParam::ParamUnCheck(std::string_view nome) const {
    const auto found = FItens->find(nome);
    return found == FItens->end() ? nullptr : &found->second;
}

// A missing name gives a static empty string, so the returned reference is valid in both cases and
// nothing is added.
const std::string& TnpqPowerParam::GetValues(std::string_view nome) const {
    static const std::string kEmpty;
    const TnpqParamItem* item = ParamUnCheck(nome);
    return item ? item->GetAsString() : kEmpty;
}

void TnpqPowerParam::SetValues(std::string_view nome, const TValor& valor) {
    if (const auto* text = std::get_if<std::string>(&valor.Conteudo()))
        Param(nome).SetValue(*text);
    else
        Param(nome).SetValue(valor.AsString());
}

std::string TnpqPowerParam::Texto(std::string_view nome) const { return Trim(GetValues(nome)); }

// A number that does not fit int gives padrao too, instead of a truncated value: "3000000000" with
// padrao 7 gives 7.
int TnpqPowerParam::Inteiro(std::string_view nome, int padrao) const {
    const std::int64_t value = StrToIntDef(GetValues(nome), padrao);
    return std::in_range<int>(value) ? static_cast<int>(value) : padrao;
}

TCodigo TnpqPowerParam::Codigo(std::string_view nome) const { return StrToIntDef(GetValues(nome), 0); }
// Only 1 is true. The default takes part as 1 or 0, so "2" is false even when padrao is true.
bool TnpqPowerParam::Flag(std::string_view nome, bool padrao) const { return StrToIntDef(GetValues(nome), padrao) == 1; }
TData TnpqPowerParam::Data(std::string_view nome) const { return StrToDateDef(GetValues(nome)); }
