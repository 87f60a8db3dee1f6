/*
 * Loads the ratios of a company with their two formulas, evaluates them against account balances
 * and formats the result and its note. It also works out the earlier periods that a ratio is
 * compared with.
 */
#include "ratios.h"

#include "frame/amounts.h"
#include "frame/breaks.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr int TipoIndiceNumerador = 2;
constexpr std::string_view MarcaResultado = "[INDICE]";

}  // namespace

// A divisor of zero gives 0 instead of a division by zero.
double TIndice::Quociente(const TSaldosPorConta& saldos) const {
    const double divisor = saldos.Avaliar(denominador);
    return EhZero(divisor) ? 0 : saldos.Avaliar(numerador) / divisor;
}

// With two decimals the mask becomes ##,###,##0.00.
std::string TIndice::Formatar(double numero) const { return FormatFloat("##,###,##0." + RepeatChar('0', decimais), numero); }

// Scaled before it is rounded by the format, so a percentage keeps its decimals: a quotient of
// 0.256 is formatted from 25.6.
std::string TIndice::Resultado(const TSaldosPorConta& saldos) const { return Formatar(Quociente(saldos) * (percentual ? 100 : 1)); }

std::string TIndice::Observacao(const TSaldosPorConta& saldos) const {
    const auto resultado = Resultado(saldos);
    auto texto = observacao;
    // Each bracket is tested for the mark without regard to case. Other brackets stay as they are,
    // and the search goes on one character further, so several marks in one note are all replaced.
    for (auto posicao = texto.find('['); posicao != texto.npos; posicao = texto.find('[', posicao + 1))
        if (SameText(texto.substr(posicao, MarcaResultado.size()), MarcaResultado))
            texto.replace(posicao, MarcaResultado.size(), resultado);
    return texto;
}

std::vector<TIndice> CarregarIndices(TCodigo empresa, std::string_view selecao) {
    const std::string sql = R"(
        select P.CODIGOINDICE, P.DESCRINDICE, P.TIPORESULTADO, P.NUMERODECIMAL, P.OBSERVACAO,
               S.SEQ, S.TIPOINDICE, S.CONTACTB, S.TIPOSALDO, S.OPERACAO
        from PLESPINDICE P
        left join PLESPINDICESEQ S on S.CODIGOEMPRESA = P.CODIGOEMPRESA and S.CODIGOINDICE = P.CODIGOINDICE
        where P.CODIGOEMPRESA = :pCodigoEmpresa and P.ORIGEMDADO <> 0 )";
    auto linhas = ExecutarSQL(sql + FilterInterval("P.CODIGOINDICE", selecao) + " order by P.CODIGOINDICE, S.SEQ", {empresa});
    const TField codigo = linhas["CODIGOINDICE"], seq = linhas["SEQ"], tipo = linhas["TIPOINDICE"];

    std::vector<TIndice> indices;
    while (!linhas.Eof()) {
        // Read from the ratio's first row, before the inner loop moves on to the next ratio.
        TIndice indice{.descricao = linhas["DESCRINDICE"].AsString(),
                       .percentual = linhas["TIPORESULTADO"].AsInteger() != trValor,
                       .decimais = static_cast<int>(linhas["NUMERODECIMAL"].AsInteger()),
                       .observacao = linhas["OBSERVACAO"].AsString()};
        // Gathers the consecutive rows of one code, which is why the query sorts by code first.
        // The loop advances the rows for the outer one too.
        for (const TQuebra doIndice{linhas, {codigo}}; doIndice.Continua(); linhas.Next()) {
            auto& termo = tipo.AsInteger() == TipoIndiceNumerador ? indice.numerador : indice.denominador;
            // The left join gives a ratio without formula lines one row with a null SEQ; the ratio
            // is kept, with both formulas empty.
            if (!seq.IsNull()) termo.push_back(LerLinhaFormula(linhas));
        }
        indices.push_back(std::move(indice));
    }
    return indices;
}

std::vector<TPeriodo> CalcularPeriodosComparacao(TPeriodo periodo) {
    const bool mesesInteiros = periodo.inicial == periodo.inicial.InicioDoMes() && periodo.final == periodo.final.FimDoMes();
    const int meses = MonthsBetween(periodo.inicial, periodo.final);
    // Both ends count. May 11 to 20 is 10 days, so the earlier periods are May 1 to 10 and April
    // 21 to 30.
    const int dias = periodo.final - periodo.inicial + 1;
    const auto antesDe = [&](TData inicio) {
        return TPeriodo{mesesInteiros ? inicio.IncMonth(-meses) : inicio - dias, inicio - 1};
    };

    // Each earlier period ends on the day before the next one starts, so the second is derived
    // from the first.
    const auto anterior = antesDe(periodo.inicial);
    return {periodo, anterior, antesDe(anterior.inicial)};
}
