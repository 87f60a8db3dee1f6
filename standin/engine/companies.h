// What the header block, the term and the signatures read of a company and its branches.
#pragma once

#include <optional>
#include <string>

#include "host/value.h"

namespace standin {

constexpr TCodigo kHeadOffice = 1;

struct Branch {
    std::string name;
    /// "CNPJ: 00.000.000/0000-00"; empty without a number.
    std::string registration;
    std::string city;
    /// On one line, missing parts left out.
    std::string address;
};

std::optional<Branch> FindBranch(TCodigo company, TCodigo branch);

/// The number with its name and mask, by the code of a TIPOINSCR column; empty without a number.
std::string RegistrationText(std::int64_t kind, std::string_view number);

}  // namespace standin
