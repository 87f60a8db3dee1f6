/*
 * Turns the account balances at a date into the lines of a balance sheet and decides which of them
 * print. TGruposBalanco reads the type and nature of the top groups; with it, TSaldosBalanco keeps
 * the lines of the groups that belong in the sheet, and adds up the result groups apart as the
 * result still open. TFiltroBalanco tests a line against the report's options, and looks at the
 * lines after it to tell whether a title is zeroed. Splitting into groups and searching under a
 * title both rely on the chart order set when the lines are read.
 */
#include "frame/position_accounts.h"

#include <algorithm>
#include <cmath>

#include "frame/amounts.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// The two EMITIRBALANCO marks of an account that belongs in the balance sheet.
constexpr int Emitir = 1;
constexpr int EmitirForaDaAnalise = 10;

// Conta and Grupo return references, so the balance they give when nothing is found has to outlive
// the call.
const TSaldo SemSaldo;
// Stands for a report without a comparison date: its lookups find nothing and give SemSaldo.
const TSaldosBalanco SemAnteriores;

std::vector<TSaldo> LinhasDoBalanco(TnClientDataSet& saldos, const TGruposBalanco& grupos) {
    // SepararPorGrupo and TemFilhaComSaldo need this order, with each title directly before the
    // lines under it.
    saldos.SetIndexFieldNames(OrdemDoPlano);
    const TMapSaldo linha{saldos};
    std::vector<TSaldo> linhas;
    for (saldos.First(); !saldos.Eof(); saldos.Next())
        if (grupos.EntraNoBalanco(linha.CLASSIFCONTA.AsString())) linhas.push_back(linha.Ler());
    return linhas;
}

/// A credit balance is a profit, whatever the nature of the group that holds it.
double ResultadoDosGrupos(TnClientDataSet& saldos, const TGruposBalanco& grupos) {
    const TMapSaldo linha{saldos};
    double resultado = 0;
    for (saldos.First(); !saldos.Eof(); saldos.Next()) {
        const auto classif = linha.CLASSIFCONTA.AsString();
        // Only the group's own row counts, since adding the rows under it would take the same
        // balance twice. The nature evens out the sign: income of 500 in a credit group and
        // expenses of 300 in a debit group give a profit of 200.
        if (grupos.Tipo(classif) == tgResultado && classif == PegarGrupoClassif(classif))
            resultado -= grupos.Natureza(classif) * linha.SALDOATUAL.AsFloat();
    }
    return resultado;
}

TnStringArray LerClassificacoes(const TnpqPowerParam& params, std::string_view nome) {
    // Quotes and outer spaces go because the items are compared with classifications as plain
    // text.
    auto itens = StrToStrArray(StringReplace(params.Texto(nome), "'", ""));
    for (auto& item : itens) item = Trim(item);
    return itens;
}

bool Abrange(const TnStringArray& lista, std::string_view classif) {
    // An item covers the classifications that start with it. An empty list covers none, which is
    // why an empty list of inclusions is tested apart.
    return std::ranges::any_of(lista, [&](const auto& item) { return IniciaCom(item, classif); });
}

}  // namespace

TGruposBalanco::TGruposBalanco(TCodigo empresa) {
    const auto tipos = PegarValorCampos(
        "CFGPLANOESPEC",
        "TIPOGRUPO1, TIPOGRUPO2, TIPOGRUPO3, TIPOGRUPO4, TIPOGRUPO5, TIPOGRUPO6, TIPOGRUPO7, TIPOGRUPO8, TIPOGRUPO9",
        "CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
    FNaturezas = CriarNaturezaGrupos(empresa);
    // Field i holds the type of group i + 1, so an assets type in TIPOGRUPO1 makes FAtivo "1". If
    // two groups have the same type, the later one stays.
    for (std::size_t i = 0; i < FTipos.size(); ++i) {
        FTipos[i] = static_cast<int>(tipos[i].AsInteger());
        if (FTipos[i] == tgAtivo) FAtivo = std::to_string(i + 1);
        if (FTipos[i] == tgPassivo) FPassivo = std::to_string(i + 1);
    }
}

int TGruposBalanco::Tipo(std::string_view classif) const {
    const auto grupo = IndiceDoGrupo(classif);
    // A classification without a group counts as unused, which keeps it out of the sheet through
    // EntraNoBalanco.
    return grupo ? FTipos[*grupo] : tgSemUso;
}

int TGruposBalanco::Natureza(std::string_view classif) const {
    const auto grupo = IndiceDoGrupo(classif);
    return grupo ? FNaturezas[*grupo] : ntDevedora;
}

bool TGruposBalanco::EntraNoBalanco(std::string_view classif) const {
    const int tipo = Tipo(classif);
    return tipo != tgSemUso && tipo != tgResultado;
}

TProvedor CriarProvedorBalanco(const TnpqPowerParam& params, TData data) {
    TProvedor provedor{ProvedorSaldos,
                       {{"pListarContasMovimentoZero", true}, {"pConsiderarEntraBalanco", params.Texto("pEmitirBalanco")}}};
    // A balance sheet shows a position at a date, so the period opens on the first day of year 1
    // to take in all that came before.
    provedor.DefinirPeriodo({TData{1, 1, 1}, data});
    provedor.Repassar(params, {"pCodigoIdioma", "pCodigoMoeda", "pGerarMoedaFuncionalEmReais"});
    return provedor;
}

TSaldosBalanco::TSaldosBalanco(TnClientDataSet& saldos, const TGruposBalanco& grupos)
    : TSaldosBalanco{LinhasDoBalanco(saldos, grupos)} {
    // The lines kept leave out the result groups, so their total takes a second pass over the
    // dataset.
    FResultadoEmAberto = ResultadoDosGrupos(saldos, grupos);
}

TSaldosBalanco::TSaldosBalanco(std::vector<TSaldo> linhas) : FLinhas{std::move(linhas)} {
    // Positions rather than pointers stay valid when the object is copied or moved. For an account
    // that comes twice, the first line is the one found.
    for (std::size_t i = 0; i < FLinhas.size(); ++i) FPosicoes.try_emplace(FLinhas[i].conta, i);
}

const TSaldo& TSaldosBalanco::Conta(TCodigo conta) const {
    const auto posicao = FPosicoes.find(conta);
    return posicao == FPosicoes.end() ? SemSaldo : FLinhas[posicao->second];
}

const TSaldo& TSaldosBalanco::Grupo(std::string_view classif) const {
    const auto linha = std::ranges::find(FLinhas, PegarGrupoClassif(classif), &TSaldo::classif);
    return linha == FLinhas.end() ? SemSaldo : *linha;
}

void AvisarResultadoEmAberto(TnrwReport& report, const TEmpresa& empresa, TData data, const TSaldosBalanco& saldos) {
    const double resultado = saldos.ResultadoEmAberto();
    if (EhZero(resultado)) return;
    const bool lucro = resultado > 0;
    AvisarEmpresa(report, empresa,
                  "Em " + DateToStr(data) + " o resultado do período, " + (lucro ? "lucro" : "prejuízo") + " de " +
                      FormatarValor(std::abs(resultado)) + ", ainda não foi encerrado no patrimônio líquido: " +
                      (lucro ? "o ativo excede o passivo" : "o passivo excede o ativo") + " nesse valor.");
}

// Groups only neighbouring lines, so lines out of chart order would split a group in two. The
// spans point into the caller's lines, which must outlive them.
std::vector<std::span<const TSaldo>> SepararPorGrupo(std::span<const TSaldo> linhas) {
    std::vector<std::span<const TSaldo>> grupos;
    for (auto inicio = linhas.begin(); inicio != linhas.end();) {
        const auto grupo = PegarGrupoClassif(inicio->classif);
        // The first line always matches its own group, so each span holds at least one line and
        // the loop moves on.
        const auto fim = std::find_if(inicio, linhas.end(), [&](const TSaldo& s) { return PegarGrupoClassif(s.classif) != grupo; });
        grupos.emplace_back(inicio, fim);
        inicio = fim;
    }
    return grupos;
}

TFiltroBalanco::TFiltroBalanco(const TnpqPowerParam& params, TCodigo empresa, TGruposBalanco grupos, TEmissao emissao)
    : FGrupos{std::move(grupos)},
      FEmissao{emissao},
      FLstGrupIncluir{LerClassificacoes(params, "pClassifConta")},
      FLstGrupExcluir{LerClassificacoes(params, "pClassifContaExc")},
      FLstContasCliFor{params.Inteiro("pDetalharCliFornec") == 0 ? OmitirContasClienteFornec(empresa) : TnStringArray{}},
      FImpNivel{params.Inteiro("pImpNivel")},
      FImpSintetica{params.Flag("pImpSintetica")},
      FEmitirBalanco{params.Flag("pEmitirBalanco")},
      FListarContasZeradas{params.Flag("pListarContasZeradas")} {
    // The tests read the marks of accounts through this object, so it needs the company before the
    // first of them runs.
    FControleCTB.SetCodigoEmpresa(empresa);
}

bool TFiltroBalanco::Seleciona(const TSaldo& saldo) const {
    // The top rows of assets and liabilities are not selected as lines; SoOGrupo answers for them
    // when the report stops at level 1.
    if (saldo.classif == FGrupos.Ativo() || saldo.classif == FGrupos.Passivo()) return false;
    return PassaNosTestes(saldo);
}

bool TFiltroBalanco::SoOGrupo(std::span<const TSaldo> grupo, const TSaldosBalanco& anteriores) const {
    // The first line has to be the group's own row; a span that starts lower down gives false.
    if (FImpNivel != 1 || grupo.empty()) return false;
    const TSaldo& topo = grupo.front();
    return topo.classif == PegarGrupoClassif(topo.classif) && PassaNosTestes(topo) && !Zerada(grupo, anteriores);
}

bool TFiltroBalanco::SoOGrupo(std::span<const TSaldo> grupo) const { return SoOGrupo(grupo, SemAnteriores); }

bool TFiltroBalanco::PassaNosTestes(const TSaldo& saldo) const {
    if (!FLstGrupIncluir.empty() && !Abrange(FLstGrupIncluir, saldo.classif)) return false;
    if (Abrange(FLstGrupExcluir, saldo.classif)) return false;
    // Customer and supplier accounts are left out only as analytic lines, so their titles still
    // print with the full balance.
    if (saldo.Analitica() && AnsiMatchText(saldo.classif, FLstContasCliFor)) return false;
    // This mark excludes an account from the balance sheet even when pEmitirBalanco is off, a case
    // that the test of marks further on lets through.
    if (FEmissao == TEmissao::Balanco && FControleCTB.DadosConta(saldo.conta).emitirBalanco == TnUtilCtb::NuncaEmitir) return false;
    return SelecionaPeloNivelEEmissao(saldo);
}

bool TFiltroBalanco::SelecionaPeloNivelEEmissao(const TSaldo& saldo) const {
    if (FImpSintetica && !saldo.Sintetica()) return false;
    if (PassaDoNivel(saldo.classif, FImpNivel)) return false;
    const int marca = FControleCTB.DadosConta(saldo.conta).emitirBalanco;
    // With pEmitirBalanco on, mark 1 passes for either kind of emission and mark 10 only for the
    // balance sheet.
    return !FEmitirBalanco || marca == Emitir || (marca == EmitirForaDaAnalise && FEmissao == TEmissao::Balanco);
}

bool TFiltroBalanco::Zerada(std::span<const TSaldo> linhaESeguintes, const TSaldosBalanco& anteriores) const {
    const TSaldo& saldo = linhaESeguintes.front();
    // The span must not be empty. A title at 0 because the accounts under it hold 100 and -100 is
    // not zeroed, so it still heads them. When zeroed accounts are listed, the title's own debits
    // and credits decide and the lines under it are not searched.
    return SemValores(saldo) && SemValores(anteriores.Conta(saldo.conta)) &&
           (FListarContasZeradas || !saldo.Sintetica() || !TemFilhaComSaldo(linhaESeguintes, anteriores));
}

bool TFiltroBalanco::Zerada(std::span<const TSaldo> linhaESeguintes) const { return Zerada(linhaESeguintes, SemAnteriores); }

bool TFiltroBalanco::SemValores(const TSaldo& saldo) const {
    // When zeroed accounts are listed, a balance of 0 made by debits of 80 and credits of 80 still
    // counts as having values.
    return EhZero(saldo.saldoAtual) && (!FListarContasZeradas || (EhZero(saldo.debito) && EhZero(saldo.credito)));
}

bool TFiltroBalanco::TemFilhaComSaldo(std::span<const TSaldo> tituloESeguintes, const TSaldosBalanco& anteriores) const {
    for (const auto& filha : tituloESeguintes.subspan(1)) {
        // In chart order the first line outside the title ends its block, so nothing after it can
        // lie under the title.
        if (!IniciaCom(tituloESeguintes.front().classif, filha.classif)) break;
        const bool comSaldo = !EhZero(filha.saldoAtual) || !EhZero(anteriores.Conta(filha.conta).saldoAtual);
        // With only titles printing, an analytic account with a balance does not keep its title,
        // since it would not show below it.
        if (comSaldo && (filha.Sintetica() || !FImpSintetica)) return true;
    }
    return false;
}
