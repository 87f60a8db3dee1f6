// The block that names the company, with its registration number and address, above the recognition term.
#pragma once

#include "frame/position_pages.h"

/// The layout's band for the third and further signers. It is also the room that this block asks for.
constexpr int scOutrasAssinaturas = 21;

void ImprimirIdentificacao(TPaginasBalanco& paginas, const TEmpresa& empresa, const TEnderecoEstab& endereco);
