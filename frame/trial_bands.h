// The bands of a trial balance by account, plain or analysed, and how its options set them up.
#pragma once

#include "frame/layout.h"
#include "frame/paging.h"
#include "host/header_block.h"

/// The numbers that definitions/trial_balances/_trial_pages.toml gives these bands, and definitions/analysis/_trial.toml those
/// that it uses; a test of the frame holds them equal.
enum TSectionBalancete : int {
    scCabecalho = 8,
    scTitulos = 9,
    scLinha = 10,
    scLinhaEmBranco = 11,
    scTermo = 12,
    scDataTermo = 13,
    scAssinaturas = 14,
    scMaisAssinaturas = 15,
    scFecho = 16,
};

constexpr TSectionsTermo TermoDoBalancete{.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo};

TOpcoesCabecalho CabecalhoDoBalancete(const TnpqPowerParam& params);
TEntrelinhas::TOpcoes EntrelinhasDoBalancete(const TnpqPowerParam& params);
TOpcoesPaginacao PaginacaoDoBalancete(const TnpqPowerParam& params);
