// The periods, sums and percentages of the horizontal and vertical analyses.
#include "host/analysis_base.h"

#include <cmath>
#include <map>
#include <numeric>
#include <optional>

#include "host/classification.h"
#include "host/format.h"
#include "standin/core/defect.h"

namespace {

constexpr int kVerticalAnalysis = 1;

const std::map<int, std::string> kPeriodLabels{{1, "Mensal"}, {3, "Trimestral"}, {6, "Semestral"}, {12, "Anual"}};

std::size_t IndexOf(int column) {
    if (column < 1 || column > TnrwBaseAnaliseDll::QtdColunas)
        throw standin::Defect{"A análise não possui a coluna " + std::to_string(column) + "."};
    return column - 1;
}

/// Visits the rows that the filter hides too, and leaves filter and position as they were.
void ForAllRows(TnClientDataSet& rows, const std::function<void()>& visit) {
    const std::string filter = rows.Filter();
    const auto position = rows.SavePoint();
    rows.SetFilter("");
    for (rows.First(); !rows.Eof(); rows.Next()) visit();
    rows.SetFilter(filter);
    rows.RestoreSavePoint(position);
}

}  // namespace

void TnrwBaseAnaliseDll::ImprimirInterno() {
    FDadosAnalise.CreateDataSet(CriarCursorDeDados());
    for (int column = 1; column <= QtdColunas; ++column)
        FValores[IndexOf(column)] = FDadosAnalise.AddField({"VALORCOLUNA" + std::to_string(column), TFieldType::Real});
    for (int column = 1; column <= QtdColunas; ++column)
        FPercentuais[IndexOf(column)] = FDadosAnalise.AddField({"PERCENTUALCOLUNA" + std::to_string(column), TFieldType::Real});
    FDadosAnalise.SetOnAppend([this] {
        for (const TField& field : FValores) field.Set(0.0);
        for (const TField& field : FPercentuais) field.Set(0.0);
    });

    SetPeriodo(Params().Inteiro("pPeriodo", 1));
    GerarDatas();
}

void TnrwBaseAnaliseDll::SetAnalise(int tipo) { FAnalise = tipo == kVerticalAnalysis ? TAnalise::Vertical : TAnalise::Horizontal; }

std::string TnrwBaseAnaliseDll::GetLabelTipoAnalise() const { return FAnalise == TAnalise::Vertical ? "Vertical" : "Horizontal"; }

void TnrwBaseAnaliseDll::SetPeriodo(int meses) { FMesesPorColuna = kPeriodLabels.contains(meses) ? meses : 1; }

std::string TnrwBaseAnaliseDll::GetLabelPeriodo() const { return kPeriodLabels.at(FMesesPorColuna); }

void TnrwBaseAnaliseDll::GerarDatas() {
    FPeriodo = {};
    if (const TData base = Params().Data("pDataBase"); !base.IsZero()) {
        FPeriodo.inicial = base.InicioDoMes();
        FPeriodo.final = PeriodoColuna(QtdColunas).final;
    }
    Params().SetValues("pDataInicial", FPeriodo.inicial);
    Params().SetValues("pDataFinal", FPeriodo.final);
}

TPeriodo TnrwBaseAnaliseDll::PeriodoColuna(int coluna) const {
    const int monthsBefore = static_cast<int>(IndexOf(coluna)) * FMesesPorColuna;
    if (FPeriodo.inicial.IsZero()) return {};
    const TData start = FPeriodo.inicial.IncMonth(monthsBefore);
    return {start, start.IncMonth(FMesesPorColuna - 1).FimDoMes()};
}

std::string TnrwBaseAnaliseDll::PegarDescricaoColuna(int coluna) const {
    const auto [start, end] = PeriodoColuna(coluna);
    if (start.IsZero()) return {};
    const std::string firstMonth = FormatDateTime("mm/yyyy", start);
    return FMesesPorColuna == 1 ? firstMonth : firstMonth + " a " + FormatDateTime("mm/yyyy", end);
}

void TnrwBaseAnaliseDll::SomarValorColuna(int coluna, double valor) {
    const TField& sum = FValores[IndexOf(coluna)];
    sum.Set(RoundValor(sum.AsFloat() + valor));
}

void TnrwBaseAnaliseDll::SomarValorColuna(TData data, double valor) {
    if (FPeriodo.inicial.IsZero() || !FPeriodo.Contem(data)) return;
    const int monthsBefore = MonthsBetween(FPeriodo.inicial, data) - 1;
    SomarValorColuna(monthsBefore / FMesesPorColuna + 1, valor);
}

void TnrwBaseAnaliseDll::TotalizarAnalise() {
    if (FAnalise == TAnalise::Horizontal) {
        CalcularPercentuais([this] {
            TValoresColunas base;
            base.fill(PegarValorColuna(1));
            return base;
        });
        return;
    }

    // Analytic accounts may share a classification, so only a title can be another row's base.
    const TField classification = FDadosAnalise["CLASSIFCONTA"], kind = FDadosAnalise.FindField("TIPOCONTA");
    std::map<std::string, TValoresColunas> titles;
    ForAllRows(FDadosAnalise, [&] {
        if (kind.AsInteger() != tcAnalitica) titles.try_emplace(classification.AsString(), ValoresDaLinha());
    });
    CalcularPercentuais([&] {
        const std::string own = classification.AsString();
        for (int levels = 1; levels <= QtdNiveis(own); ++levels)
            if (const auto title = titles.find(ClassifAteNivel(own, levels)); title != titles.end()) return title->second;
        return ValoresDaLinha();
    });
}

void TnrwBaseAnaliseDll::TotalizarAnalise(TCodigo codigo, std::string_view campo) {
    if (FAnalise == TAnalise::Horizontal) return TotalizarAnalise();

    // A layout line and an account may have the same code; the line has the lower kind.
    const TField code = FDadosAnalise[campo], kind = FDadosAnalise.FindField("TIPOCLASSIFDRE");
    TValoresColunas base{};
    std::optional<std::int64_t> baseKind;
    ForAllRows(FDadosAnalise, [&] {
        if (code.AsInteger() != codigo || (baseKind && *baseKind <= kind.AsInteger())) return;
        baseKind = kind.AsInteger();
        base = ValoresDaLinha();
    });
    CalcularPercentuais([&] { return base; });
}

double TnrwBaseAnaliseDll::PegarValorColuna(int coluna) const { return FValores[IndexOf(coluna)].AsFloat(); }

std::optional<double> TnrwBaseAnaliseDll::PegarPercentualColuna(int coluna) const {
    const TField& percentage = FPercentuais[IndexOf(coluna)];
    if (percentage.IsNull()) return std::nullopt;
    return percentage.AsFloat();
}

double TnrwBaseAnaliseDll::PegarValorTotal() const {
    const TValoresColunas values = ValoresDaLinha();
    return RoundValor(std::accumulate(values.begin(), values.end(), 0.0));
}

TnrwBaseAnaliseDll::TValoresColunas TnrwBaseAnaliseDll::ValoresDaLinha() const {
    TValoresColunas values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = FValores[i].AsFloat();
    return values;
}

// The one place where a percentage gets its sign; the reports print it as they print any figure. A vertical share is of the base's
// size, so it keeps the sign of its own value. A horizontal index is the value over the base period's: the base period is 100, a
// line that grows or shrinks in the same direction stays positive, and one that changes sign turns negative.
void TnrwBaseAnaliseDll::CalcularPercentuais(const std::function<TValoresColunas()>& base) {
    const auto divisor = [vertical = FAnalise == TAnalise::Vertical](double valorBase) {
        return vertical ? std::abs(valorBase) : valorBase;
    };
    ForAllRows(FDadosAnalise, [&] {
        const TValoresColunas values = ValoresDaLinha(), bases = base();
        FDadosAnalise.Edit();
        for (std::size_t i = 0; i < values.size(); ++i)
            FPercentuais[i].Set(bases[i] == 0 ? TValor{} : TValor{RoundValor(values[i] * 100 / divisor(bases[i]))});
        FDadosAnalise.Post();
    });
}
