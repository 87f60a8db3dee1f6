/*
 * Joins the figures of periods through one table that ties each amount to a rule: keep the first,
 * add up, or take the last. The total of a list and the running total share the table and Juntar,
 * so both follow the same rules.
 */
#include "frame/period_totals.h"

#include <algorithm>
#include <array>

#include "host/errors.h"

namespace {

enum class TJuncao { Primeiro, Soma, Ultimo };

struct TRegra {
    double TMontantes::*montante;
    TJuncao juncao;
};

// Two periods with opening balances 100 and 130, debits 50 and 20, and closing balances 130 and
// 140 give 100, 70 and 140.
constexpr std::array Regras{TRegra{&TMontantes::saldoAnterior, TJuncao::Primeiro}, TRegra{&TMontantes::debito, TJuncao::Soma},
                            TRegra{&TMontantes::credito, TJuncao::Soma}, TRegra{&TMontantes::movimento, TJuncao::Soma},
                            TRegra{&TMontantes::saldoAtual, TJuncao::Ultimo}};

TJuncao JuncaoDe(double TMontantes::*montante) {
    const auto regra = std::ranges::find(Regras, montante, &TRegra::montante);
    if (regra == Regras.end()) throw EErro{"Não há regra para o total dos períodos deste valor."};
    return regra->juncao;
}

double Juntar(TJuncao juncao, double ateAqui, double seguinte) {
    switch (juncao) {
        case TJuncao::Primeiro: return ateAqui;
        case TJuncao::Ultimo: return seguinte;
        case TJuncao::Soma: break;
    }
    return ateAqui + seguinte;
}

}  // namespace

double TotalDosPeriodos(const TValorListado& valor, std::span<const double> valores) {
    if (valores.empty()) return 0;
    const TJuncao juncao = JuncaoDe(valor.montante);
    double total = valores.front();
    for (const double seguinte : valores.subspan(1)) total = Juntar(juncao, total, seguinte);
    return total;
}

void AcrescentarPeriodo(TMontantes& total, const TMontantes& seguinte) {
    // The total must start as a copy of the first period: started from zeros, its opening balance
    // would stay 0, because that rule keeps what is already there.
    for (const auto& [montante, juncao] : Regras) total.*montante = Juntar(juncao, total.*montante, seguinte.*montante);
}
