#include "standin/adapters/name_order.h"

#include <unicode/ucol.h>

#include <mutex>

#include "standin/core/text_order.h"

namespace standin {
namespace {

/// Opened once and never closed: a collator's comparisons do not change it, so every thread may share it.
UCollator* Collator() {
    static UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open("pt_BR", &status);
        return U_SUCCESS(status) ? opened : nullptr;
    }();
    return collator;
}

int Portuguese(std::string_view a, std::string_view b) noexcept {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(Collator(), a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return 0;  // the bytes decide
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace

void UsePortugueseOrder() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (Collator()) SetTextOrder(Portuguese);
    });
}

}  // namespace standin
