// Numbers and dates to and from text, with Brazilian separators and month names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/date.h"

inline namespace Nutil {

/// Rounds half away from zero on the decimal value (1.005 gives 1.01), and never to a negative zero.
double RoundValor(double valor, int decimais = 2);

/// A mask has "0", "#", thousands commas, a decimal point, literals and, after ";", a section for negatives. It rounds like
/// RoundValor, and what rounds to zero takes the first section.
std::string FormatFloat(std::string_view mascara, double valor);
/// d, dd, m, mm, mmm, mmmm, yy, yyyy, hh, nn, ss in either case, and quoted literals.
std::string FormatDateTime(std::string_view mascara, TDataHora momento);
std::string FormatDateTime(std::string_view mascara, TData data);

/// dd/mm/yyyy
std::string DateToStr(TData data);
/// Up to 15 significant digits, with a decimal comma and no thousands separator.
std::string FloatToStr(double valor);

// The strict conversions raise EConversao, also for empty text; those with a default give it instead. All ignore outer blanks.
std::int64_t StrToInt(std::string_view texto);
std::int64_t StrToIntDef(std::string_view texto, std::int64_t padrao);
/// Reads a decimal comma or point, and no thousands separator.
double StrToFloat(std::string_view texto);
double StrToFloatDef(std::string_view texto, double padrao);
TData StrToDate(std::string_view texto);
TData StrToDateDef(std::string_view texto, TData padrao = {});

}  // namespace Nutil

inline namespace Nrwutilapp {

/// "1.234,56", or "(1.234,56)" for a negative amount.
std::string FormatValorCtb(double valor);

}  // namespace Nrwutilapp

inline namespace Vxsfuncoes_u {

enum class TTipoInscricao { CPF, CNPJ, CEI };

/// The usual mask of its kind; a number of another length stays as it is.
std::string FormatarInscrFederal(TTipoInscricao tipo, std::string_view numero);

}  // namespace Vxsfuncoes_u
