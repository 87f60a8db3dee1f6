// How an account's classification, or the room that it would take, stands before its description.
#pragma once

#include <string>
#include <string_view>

#include "host/text.h"

/// Between a classification and its description.
inline constexpr char AposClassificacao[] = "   ";

/// As many blanks as the classification has characters.
inline std::string RecuoDaClassif(std::string_view classif) { return Espacos(Length(classif)); }

/// What precedes a description: the classification when it is wanted, else its indent.
inline std::string ClassifOuRecuo(const std::string& classif, bool comClassif) {
    return comClassif ? classif + AposClassificacao : RecuoDaClassif(classif);
}
