/*
 * Turns balance rows into one series of months per account or centre, prints a series as lines of
 * four value columns and exports its months. LerSeriesMensais builds the series, and
 * TLinhasCentros prints them one by one. Titles and values share the same division, FBlocos, and
 * the same order, months first and then the optional total, which is what puts a figure under its
 * own title. RecusarMesesDemais bounds the months beforehand, because the bands of a series are
 * kept on one page.
 */
#include "cost_centre_lines.h"

#include <algorithm>
#include <iterator>
#include "frame/amounts.h"

#include "frame/breaks.h"
#include "frame/period_totals.h"
#include "frame/request_limits.h"

namespace {

// Columns 1 to 4 use the parameters C4 to C7 for titles and R4 to R7 for values, so a change here
// needs a layout to match.
constexpr int ColunasPorLinha = 4;

/// The parameters of the value columns are numbered from 4.
std::string NomeDaColuna(std::string_view prefixo, int coluna) { return Numerado(prefixo, coluna + 3); }

// Exportar appends its values by position, so both lists must keep the same order.
TFieldDefs CamposExportacao(const TValorListado& valor) {
    return {{"CODIGOEMPRESA", TFieldType::Inteiro},
            {"CENTROCUSTO", TFieldType::Inteiro},
            {"CONTACTB", TFieldType::Inteiro},
            {"CLASSIFCONTA", TFieldType::Texto, 30},
            {"DESCRCONTA", TFieldType::Texto, 50},
            {valor.montante == &TMontantes::saldoAtual ? "SALDO" : valor.coluna, TFieldType::Real}};
}

}  // namespace

std::vector<TSerieMensal> LerSeriesMensais(TnClientDataSet& saldos, const std::string& ordem, const std::string& campoCodigo) {
    saldos.SetIndexFieldNames(ordem + ";" + campoCodigo + ";DATASALDO");
    const TMapSaldo linha{saldos};
    const auto codigo = saldos[campoCodigo], CODIGOCENTROCUSTO = saldos["CODIGOCENTROCUSTO"];

    std::vector<TSerieMensal> series;
    // No step here: the inner loop moves the cursor past the series.
    for (saldos.First(); !saldos.Eof();) {
        auto& serie = series.emplace_back(TSerieMensal{.centro = CODIGOCENTROCUSTO.AsInteger(), .linha = linha.Ler()});
        // The series ends where the code changes. Should two rows share a date, the later one's
        // amounts replace the earlier's.
        for (const TQuebra mesma{saldos, {codigo}}; mesma.Continua(); saldos.Next())
            serie.meses[linha.DATASALDO.AsDate()] = linha.Montantes();
    }
    return series;
}

void RecusarMesesDemais(TnrwReport& report, const TPeriodo& periodo) {
    constexpr int scCabecalho = 1;
    const int linhas = LinhasNaPagina(report, {scCabecalho, scAbertura, scFecho, scCentro}, {scTitulos, scValores});
    const int total = report.GetParams().Flag("pTotalizarPeriodos") ? 1 : 0;
    // The total takes one column away from the months: with room for 10 lines, 10 × 4 - 1 = 39
    // months pass when it is asked for, and 40 when it is not. The product is taken in long long
    // so that it cannot overflow an int.
    RecusarAlemDe(MonthsBetween(periodo.inicial, periodo.final), static_cast<long long>(linhas) * ColunasPorLinha - total, "meses",
                  std::to_string(linhas) + " linhas de " + std::to_string(ColunasPorLinha) + " colunas" +
                      (total ? ", uma delas a do total" : ""));
}

// Every part is built from the arguments, none from another member.
TLinhasCentros::TLinhasCentros(TnrwReport& report, const std::vector<TPeriodo>& meses, TValorListado valor)
    : FReport{report},
      FParams{report.GetParams()},
      FMeses{meses},
      FValor{valor},
      FImprimirTotalPeriodo{report.GetParams().Flag("pTotalizarPeriodos")},
      FTitulos{TitulosDosMeses(meses)},
      FExportacao{report, CamposExportacao(valor)} {
    // The total counts as one more column, so it must be added before the division: 12 months and
    // a total make 13 titles, which need four lines, the last with a single column.
    if (FImprimirTotalPeriodo) FTitulos.push_back("Total Saldo");
    FBlocos = DividirEmBlocos(static_cast<int>(FTitulos.size()), ColunasPorLinha);
}

void TLinhasCentros::ImprimirTitulosColunas() {
    FReport.RepPrintSection(scAbertura);
    for (const auto& bloco : FBlocos) {
        FParams.SetValues("C1", bloco.Primeiro() ? "Conta Contábil" : "");
        // Parameters keep their text from one line to the next, so the columns that a short block
        // leaves over are blanked. The test also keeps Periodo from pointing past the last title.
        for (int coluna = 1; coluna <= ColunasPorLinha; ++coluna)
            FParams.SetValues(NomeDaColuna("C", coluna), coluna <= bloco.colunas ? FTitulos[bloco.Periodo(coluna)] : "");
        FReport.RepPrintSection(scTitulos);
    }
    FReport.RepPrintSection(scFecho);
}

void TLinhasCentros::Imprimir(TCodigo empresa, const TSerieMensal& serie, const std::string& texto) {
    Exportar(empresa, serie);
    // The figures of a line stay on the page that names it.
    ManterJuntas(FReport, Bandas(serie));
    // This band and the value lines below must agree with what Bandas counts, or the room reserved
    // will not be the room used.
    if (serie.linha.Sintetica()) FReport.RepPrintSection(scAbertura);

    const auto valores = Valores(serie);
    for (const auto& bloco : FBlocos) {
        FParams.SetValues("R3", bloco.Primeiro() ? texto : "");
        for (int coluna = 1; coluna <= ColunasPorLinha; ++coluna) {
            const TColunaValor celula{FParams, NomeDaColuna("R", coluna), NomeDaColuna("pParent", coluna)};
            // Unused cells are cleared for the same reason as the titles: they would still show
            // the figures of the block before.
            if (coluna <= bloco.colunas)
                celula.Escrever(valores[bloco.Periodo(coluna)]);
            else
                celula.Limpar();
        }
        FReport.RepPrintSection(scValores);
    }
}

// Without a following series, room is reserved for the heading alone.
void TLinhasCentros::ImprimirCabecalho(int section, const TSerieMensal* seguinte) {
    TEspaco juntas{{section}};
    if (seguinte) std::ranges::copy(Bandas(*seguinte), std::back_inserter(juntas));
    ManterJuntas(FReport, juntas);
    FReport.RepPrintSection(section);
}

TEspaco TLinhasCentros::Bandas(const TSerieMensal& serie) const {
    // A count of 0 stands for the band that an analytic line does not print.
    return {{scAbertura, serie.linha.Sintetica() ? 1 : 0}, {scValores, static_cast<int>(FBlocos.size())}};
}

std::vector<double> TLinhasCentros::Valores(const TSerieMensal& serie) const {
    std::vector<double> valores;
    // Runs over the requested months, not over the rows, so the result lines up with FTitulos. A
    // row is found only if its date is the first day of the period.
    for (const auto& mes : FMeses)
        valores.push_back(serie.meses.contains(mes.inicial) ? FValor.De(serie.meses.at(mes.inicial)) : 0);
    // Computed from the months alone, before it joins them as the last value.
    if (FImprimirTotalPeriodo) valores.push_back(TotalDosPeriodos(FValor, valores));
    return valores;
}

void TLinhasCentros::Exportar(TCodigo empresa, const TSerieMensal& serie) {
    const auto& linha = serie.linha;
    // A centre's series has no account, so its code of 0 is exported as an empty value.
    const auto conta = linha.conta == 0 ? TValor{} : TValor{linha.conta};
    for (const auto& [mes, montantes] : serie.meses)
        FExportacao.Dados().AppendRecord({empresa, serie.centro, conta, linha.classif, linha.descricao, FValor.De(montantes)});
}
