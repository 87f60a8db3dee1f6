// The nine models of the balance sheet, as what differs between them.
#pragma once

struct TModelo {
    enum class TLinhas {
        ComSaldo,       ///< every line has its balance, and a total line closes the group
        TotaisEmBaixo,  ///< a title's balance prints after its accounts
        LadoALado,      ///< the groups print in pairs, in two columns
    };
    enum class TPatrimonio {
        NoSeuGrupo,  ///< it prints where the chart has it
        PeloSinal,   ///< apart: after the assets when negative, after the liabilities when positive
        NoPassivo,   ///< apart, and always after the liabilities
    };
    /// Where the recognition term and the signatures print.
    enum class TTermo {
        AposGrupo,
        AposIdentificacao,  ///< the same, under the company's name, number and address
        AoFinal,
        Nunca,
    };

    TLinhas linhas = TLinhas::ComSaldo;
    TPatrimonio patrimonio = TPatrimonio::NoSeuGrupo;
    TTermo termo = TTermo::AposGrupo;
    /// It has room for the column of the previous balance sheet.
    bool comparativo = true;

    bool TotaisEmBaixo() const { return linhas == TLinhas::TotaisEmBaixo; }
    bool SeparaPatrimonio() const { return patrimonio != TPatrimonio::NoSeuGrupo; }
};

/// By pModeloBalanco.
constexpr TModelo ModeloBalanco(int numero) {
    using enum TModelo::TLinhas;
    using enum TModelo::TPatrimonio;
    using enum TModelo::TTermo;
    switch (numero) {
        case 1:
        case 7: return {};
        case 2: return {.linhas = LadoALado, .termo = AoFinal, .comparativo = false};
        case 3: return {.linhas = TotaisEmBaixo};
        case 4: return {.termo = AposIdentificacao, .comparativo = false};
        case 5: return {.patrimonio = PeloSinal};
        case 6: return {.linhas = TotaisEmBaixo, .patrimonio = PeloSinal};
        case 8: return {.patrimonio = NoPassivo};
        case 9: return {.linhas = TotaisEmBaixo, .patrimonio = NoPassivo};
        default: return {.termo = Nunca, .comparativo = false};
    }
}
