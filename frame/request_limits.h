// The limits of what one page can show, checked before any work: a request beyond them is refused as a wrong request.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/report.h"

/// How many lines of periods one page holds, where the bands `fixas` take their height once and every line of periods takes
/// that of the bands `porLinha` (its title, and one row's values). Beyond it, no page can show even one row. At least 1.
int LinhasNaPagina(TnrwReport& report, std::initializer_list<int> fixas, std::initializer_list<int> porLinha);

/// Raises EPedidoInviavel, before any work, when `pedidos` passes `maximo`. `nome` is what is counted, in the plural, and `razao`
/// says what holds that many, such as "26 linhas de 6 colunas".
void RecusarAlemDe(long long pedidos, long long maximo, std::string_view nome, std::string_view razao);

/// The same for a listing of many pages, whose `razao` names how many pages hold `maximo`.
void RecusarListagemAlemDe(unsigned long long pedidos, long long maximo, std::string_view nome, std::string_view razao);
