// Text routines. Texts are UTF-8; lengths, positions, case and spacing count characters, accented ones too.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

using TnStringArray = std::vector<std::string>;

inline namespace Nutil {

std::string Trim(std::string_view texto);
int Length(std::string_view texto);
/// At most `quantidade` characters from position `inicio`, the first being 1.
std::string Copy(std::string_view texto, int inicio, int quantidade);
/// Empty for a count of 0 or less.
std::string Espacos(int quantidade);
std::string RepeatChar(char caractere, int quantidade);
std::string StringReplace(std::string_view texto, std::string_view antigo, std::string_view novo);

std::string AnsiUpperCase(std::string_view texto);
std::string AnsiLowerCase(std::string_view texto);
/// Equal but for case.
bool SameText(std::string_view a, std::string_view b);
/// Whether the list holds the text, whatever its case.
bool AnsiMatchText(std::string_view texto, std::span<const std::string> lista);
/// Capitalises every word except "de", "da", "do", "das", "dos" and "e".
std::string CapitalizeCaption(std::string_view texto);
std::string LimparAcentuacao(std::string_view texto);
/// Keeps letters, digits, the decimal comma and a leading minus; gives `padrao` when nothing is left.
std::string LimparStrToAlphaNumeric(std::string_view texto, std::string_view padrao = {});

/// Splits at the whole separator and keeps empty items, except a final one. Empty text gives no items.
TnStringArray StrToStrArray(std::string_view texto, std::string_view separador = ";");
std::string Juntar(std::span<const std::string> itens, std::string_view separador);
/// Narrative and complement joined by a blank; either alone when the other is empty.
std::string MontarHist(std::string_view historico, std::string_view complemento);

}  // namespace Nutil

inline namespace Nrwutilapp {

std::string PorEspacosEntreLetras(std::string_view texto);
/// The reverse; a text that is not letter-spaced stays as it is.
std::string TiraEspacosEntreLetras(std::string_view texto);
/// Doubles every blank.
std::string PorEspacosEntrePalavras(std::string_view texto);

/// Prints as a blank. A label too narrow for its text cuts what stands before the last of these and keeps what follows it whole.
inline constexpr char kInicioDoFimFixo = '\x1F';
/// The description and then the branch's short name, which a label too narrow for both keeps whole; the description alone when
/// the short name is empty.
std::string ComApelidoEstab(std::string_view descricao, std::string_view apelido);

}  // namespace Nrwutilapp

inline namespace Nutilrtf {

/// The words of a rich text, with a line break for each paragraph. Plain text stays as it is, and malformed text gives what can be
/// read.
std::string RTFToTXT(std::string_view texto);

}  // namespace Nutilrtf
