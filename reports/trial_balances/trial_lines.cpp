#include "trial_lines.h"

#include "host/format.h"

namespace {

constexpr char AposClassificacao[] = "   ";

}  // namespace

TLinhasBalancete::TLinhasBalancete(TPaginasBalancete& paginas, TColunasBalancete& colunas, TOpcoesFiltroContas filtro)
    : FPaginas{paginas}, FColunas{colunas}, FParams{paginas.Report().GetParams()}, FFiltro{std::move(filtro)} {}

void TLinhasBalancete::ImprimirEmpresa(const TEmpresa& empresa, TnClientDataSet& saldos) {
    const TFiltroContas filtro{FFiltro, empresa.codigo};
    VerificarDiferencasLcto(empresa.codigo, FPaginas.Report());
    FPaginas.IniciarEmpresa(empresa);
    if (FFiltro.relacionarFiliais != rfNao) FApelidoEstab.Refresh(empresa.codigo);
    FTotais.Descartar();
    FContaDetalhada.reset();

    const TMapSaldo linha{saldos};
    std::optional<std::string> grupoAnterior;
    for (saldos.First(); !saldos.Eof(); saldos.Next()) {
        FPaginas.Report().CSLShowProgress(saldos.RecNo(), saldos.RecordCount());
        const auto saldo = linha.Ler();
        const auto grupo = PegarGrupoClassif(saldo.classif);
        if (grupo != grupoAnterior) FColunas.IniciarGrupo(saldo);
        if (filtro.Imprime(saldo)) ImprimirConta(saldo, grupoAnterior && grupo != grupoAnterior);
        grupoAnterior = grupo;
    }

    FTotais.FecharTodos([&](const TSaldo& total, bool primeiro) { ImprimirTotal(total, total.descricao, primeiro); });
    FPaginas.EncerrarEmpresa();
}

void TLinhasBalancete::ImprimirConta(const TSaldo& saldo, bool abreGrupo) {
    const bool totalizadora = Totalizadora(saldo);
    // An account without a company row follows the branch rows of one that had it.
    const bool outraConta = !totalizadora && FContaDetalhada && FContaDetalhada != saldo.conta;

    if (FTotalEmBaixo && (totalizadora || outraConta)) FecharTotais(saldo);
    if (FTotalEmBaixo && totalizadora) FTotais.Guardar(saldo);
    if (FQuebraGrupo && abreGrupo) FPaginas.QuebrarPagina();
    if (outraConta || (totalizadora && FPularLinha)) FPaginas.ImprimirLinhaEmBranco();

    if (totalizadora || outraConta) FContaDetalhada.reset();
    if (totalizadora && !saldo.Sintetica() && FFiltro.relacionarFiliais == rfTotalSeVarias) FContaDetalhada = saldo.conta;

    FConta.SetAsInteger(saldo.conta);
    FMarcaTitulo.SetValue(totalizadora ? "S" : "");
    FDescricao.SetValue((FIncluiClassif ? saldo.classif + AposClassificacao : Espacos(Length(saldo.classif))) + Descricao(saldo));
    if (FUltMovim && !totalizadora)
        if (const auto data = FColunas.UltimoMovimento(saldo)) FDataUltMovim.SetValue(FormatDateTime("dd/mm/yy", *data));
    if (!(FTotalEmBaixo && totalizadora)) FColunas.PreencherValoresLinha(saldo);
    ImprimirLinha(saldo, NegritoSe(totalizadora));
}

// An account's total closes before whatever follows its branches; a group's waits for the next title that is not inside it.
void TLinhasBalancete::FecharTotais(const TSaldo& saldo) {
    const auto terminou = [&](const TSaldo& total) {
        return !total.Sintetica() || (saldo.Sintetica() && !EstaAbaixo(saldo.classif, total.classif));
    };
    FTotais.FecharEnquanto(terminou, [&](const TSaldo& total, bool primeiro) {
        const bool recuar = !total.Sintetica() && saldo.Sintetica() && FFiltro.relacionarFiliais == rfTotalEFiliais;
        ImprimirTotal(total, total.Sintetica() ? total.descricao : AnsiUpperCase(total.descricao), primeiro, recuar ? 2 : 0);
    });
}

void TLinhasBalancete::ImprimirTotal(const TSaldo& total, const std::string& descricao, bool primeiro, int recuoExtra) {
    if (!primeiro) FPaginas.ImprimirLinhaEmBranco();
    const auto recuo = Espacos(Length(total.classif) + recuoExtra) + (FIncluiClassif ? AposClassificacao : "");
    FDescricao.SetValue(recuo + "*** Total " + descricao);
    FColunas.PreencherValoresLinha(total);
    ImprimirLinha(total, fsNegrito);
}

void TLinhasBalancete::ImprimirLinha(const TSaldo& saldo, TFontStyle estilo) {
    FColunas.GravarLinhaExportacao(saldo);
    FPaginas.ImprimirLinha(estilo);
    FVariaveis.Limpar();
}

// A line that sums those after it: a title, or the company row of an account whose branches are listed.
bool TLinhasBalancete::Totalizadora(const TSaldo& saldo) const {
    const bool comTotal = FFiltro.relacionarFiliais == rfTotalEFiliais || FFiltro.relacionarFiliais == rfTotalSeVarias;
    return saldo.Sintetica() || (comTotal && saldo.DaEmpresa());
}

std::string TLinhasBalancete::Descricao(const TSaldo& saldo) const {
    if (FFiltro.relacionarFiliais == rfNao) return saldo.descricao;
    if (Totalizadora(saldo) && !saldo.Sintetica()) return AnsiUpperCase(saldo.descricao);
    return saldo.descricao + " " + FApelidoEstab.PegarApelidoEstab(saldo.estab);
}
