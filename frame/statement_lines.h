// The lines of a statement layout, as the host's provider computes them for a company and a period.
#pragma once

#include <string>
#include <vector>

#include "frame/note_index.h"
#include "frame/provider.h"
#include "host/accounting.h"
#include "host/classification.h"

/// The values of pTipoProcesso.
enum TTipoDemonstrativo : int { tdDRE = 1, tdDOAR, tdDVA, tdDFCD, tdDFCI, tdDLPA, tdDRA };

/// The values of TIPOCLASSIFDRE.
enum TTipoLinha : int { tlGrupo = 1, tlConta = 2 };

struct TLinhaDemonstrativo {
    /// The line's place in the layout.
    std::string classif;
    int tipo = tlGrupo;
    std::string classifConta;
    std::string descricao;
    /// The line's code; on an account line, the account's.
    TCodigo codigo = 0;
    int natureza = ntCredora;
    /// Positive on the side of the line's nature.
    double saldo = 0;
    int movimento = 0;
    int imprimir = 0;
    int regime = 0;

    bool Grupo() const { return tipo == tlGrupo; }
    bool Conta() const { return tipo == tlConta; }
    bool PrimeiroNivel() const { return QtdNiveis(classif) == 1; }

    std::string Recuo() const;
    /// The indented description, and an account's note numbers. `espacar` letter-spaces a line of the first level.
    std::string Texto(bool espacar, const TIndiceNotas& notas = {}) const;
};
using TLinhasDemonstrativo = std::vector<TLinhaDemonstrativo>;

/// Layout order: a group line comes before the lines under it.
bool VemAntes(const TLinhaDemonstrativo& uma, const TLinhaDemonstrativo& outra);

/// A line's value as it prints: negative, and so between parentheses, when it is a net debit.
double ValorPelaNatureza(double saldo, int natureza);

/// The provider of one period, in the report's language and currency.
class TProvedorDemonstrativo {
public:
    TProvedorDemonstrativo(const TnpqPowerParam& params, int tipo, TPeriodo periodo, std::string_view filtroOrigem);

    /// For the inputs that only some reports set.
    TProvedor& Provedor() { return FProvedor; }

    /// In layout order; none for a company without that layout.
    TLinhasDemonstrativo Gerar(const TEmpresa& empresa, int tipoSaldoCtb = tsSocietario);

private:
    TProvedor FProvedor;
};

/// The host's print rules for one company, under its tax regime at a date.
class TRegrasImpressao {
public:
    TRegrasImpressao(TCodigo empresa, TData data) { FUtil.CarregarRegimeEmpresa(empresa, data); }

    /// Whether the print code admits the line's value.
    bool Admite(int imprimir, const TLinhaDemonstrativo& linha) const;

private:
    TnUtilDemonstContabil FUtil;
};
