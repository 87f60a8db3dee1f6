// A statement layout's lines for a period, each beside its value in an earlier period when the user asks for one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "frame/paging.h"
#include "frame/statement_lines.h"

/// A line of the period and the two rows whose values it shows. A row that is missing, or that the line's print code does not
/// admit, is null and shows as zero.
struct TLinhaComparada {
    const TLinhaDemonstrativo& linha;
    const TLinhaDemonstrativo* atual = nullptr;
    const TLinhaDemonstrativo* anterior = nullptr;
};

class TComparativo {
public:
    struct TOpcoes {
        int tipo = tdDRE;
        /// With the period from pDataInicialPerAnt to pDataFinalPerAnt.
        bool comAnterior = false;
        std::string filtroOrigem;
    };

    /// Whether a print code admits a row's value.
    using TAdmite = std::function<bool(int imprimir, const TLinhaDemonstrativo& linha)>;
    struct TPassos {
        TAdmite admiteAtual;
        TAdmite admiteAnterior;
        std::function<void(const TLinhaComparada&)> imprimir;
        /// Whether a blank line prints before the line, as `imprimir` prints it.
        std::function<bool(const TLinhaDemonstrativo&)> separada;
        /// Before a group, with the lines that must share its page, when there are more than one, and the blank lines among them
        /// and before the first.
        std::function<void(TLinhasJuntas juntas)> manterJuntas;
    };

    /// Raises when the earlier period is not before the period.
    TComparativo(TnrwReport& report, const TOpcoes& opcoes);

    /// False when the company has no such layout, or when an amount has no quotation, which is posted for the company.
    bool Gerar(const TEmpresa& empresa, int tipoSaldoCtb = tsSocietario);
    /// Prints the lines that have an admitted value, until the user cancels. Those of the earlier period alone never print.
    void Imprimir(const TPassos& passos) const;

private:
    TLinhaComparada Comparar(const TLinhaDemonstrativo& linha, const TPassos& passos) const;

    TnrwReport& FReport;
    TProvedorDemonstrativo FProvedor;
    std::optional<TProvedorDemonstrativo> FProvedorAnterior;
    TLinhasDemonstrativo FLinhas;
    /// By type, place and code: an account that feeds two lines has a row under each.
    using TChave = std::tuple<int, std::string, TCodigo>;
    static TChave Chave(const TLinhaDemonstrativo& linha) { return {linha.tipo, linha.classif, linha.codigo}; }
    std::map<TChave, TLinhaDemonstrativo> FAnteriores;
};
