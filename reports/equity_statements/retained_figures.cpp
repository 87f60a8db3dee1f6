/*
 * Works out, for one company at a time, how the balance of its accumulated profit and loss
 * accounts moved over one or two periods. The constructor prepares a balance provider per period,
 * and Apurar runs them for the company. The entries of the two accounts are then read and gathered
 * into one line per counterpart account, with both periods side by side. Pointers to members of
 * TValoresDLPA choose the period that a sum goes to. When amounts are converted to another
 * currency, a last step adds the adjustment between converted entries and converted balances.
 */
#include "retained_figures.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <tuple>

#include "frame/account_chart.h"
#include "frame/account_roles.h"
#include "frame/amounts.h"
#include "frame/balances.h"
#include "frame/conversion.h"
#include "frame/entries.h"
#include "host/accounting.h"
#include "host/currency.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

struct TContasResultado {
    TCodigo lucro = 0;
    TCodigo prejuizo = 0;

    bool Contem(TCodigo conta) const { return conta == lucro || conta == prejuizo; }
};

/// Posts an error for each one that is missing. Of several in one role, the last counts.
std::optional<TContasResultado> BuscarContasResultado(TnrwReport& report, const TEmpresa& empresa) {
    const auto buscar = [&](TPapelConta papel, const std::string& nome) {
        // max() answers null when no row matches, which is how a missing account is noticed.
        auto conta = PegarValorCampo("DEFPLANOESPEC", "max(CONTACTB)", "CODIGOEMPRESA = :pCodigoEmpresa and TIPOCONTA = :pTipo",
                                     {empresa.codigo, int{papel}});
        if (conta.IsNull()) AvisarEmpresa(report, empresa, "Falta configurar Conta Contábil " + nome + "!", TTipoMensagem::Erro);
        return conta;
    };
    const auto lucro = buscar(pcLucrosAcumulados, "Lucro");
    const auto prejuizo = buscar(pcPrejuizosAcumulados, "Prejuízo");
    // Tested only after both searches, so a company that lacks both accounts gets both messages.
    if (lucro.IsNull() || prejuizo.IsNull()) return std::nullopt;
    return TContasResultado{lucro.AsInteger(), prejuizo.AsInteger()};
}

/// The entries that have the account on one side.
std::string MontarSQLLado(const TTabelaLancamentos& tabela, TNatureza lado, const std::string& filiais) {
    const bool zeramento = tabela.nome == TabelaZeramentos().nome;
    // The side is selected as the enum's own number, since SomarLancamentos multiplies by it.
    std::string sql = "select " + std::to_string(lado) + " LADO, " + (zeramento ? "1" : "0") + " ZERAMENTO, ";
    sql += tabela.chave + " CHAVE, " + tabela.data + " DATALCTOCTB, " + tabela.valor + " VALORLCTOCTB, ";
    // CONTACTB is the account on the other side of the entry, not the one asked for, and is null
    // when the entry has none.
    sql += ColunaDaContrapartida(lado) + " CONTACTB, CODIGOEMPRESA, CODIGOHISTCTB, COMPLHIST from " + tabela.nome + " L";
    sql += " where CODIGOEMPRESA = :pCodigoEmpresa and " + ColunaDaConta(lado) + " = :pContaCtb";
    return sql + " and " + tabela.data + " between :pDataInicial and :pDataFinal " + FilterInterval("CODIGOESTAB", filiais);
}

/// An account's entries in a period, by date, each with its counterpart's place in the chart.
std::string MontarSQLLctoLucPrej(bool moedaFuncional, const std::string& filiais) {
    std::vector tabelas{TabelaLancamentos(moedaFuncional)};
    // In the functional currency the closing entries come from a table of their own.
    if (moedaFuncional) tabelas.push_back(TabelaZeramentos());
    TnStringArray lados;
    for (const auto& tabela : tabelas)
        for (const auto lado : {ntDevedora, ntCredora}) lados.push_back(MontarSQLLado(tabela, lado, filiais));
    // "union all" keeps entries that look alike, which "union" would merge. The left joins keep
    // those without a history or counterpart, with nulls in their place. The description falls
    // back to the chart's own when there is no translation. On one date, closing entries come
    // last.
    return R"(
        select L.LADO, L.ZERAMENTO, L.DATALCTOCTB, L.VALORLCTOCTB, H.DESCRHISTCTB, L.COMPLHIST,
               L.CONTACTB, P.TIPOCONTA, P.CLASSIFCONTA, coalesce(I.DESCRCONTA, P.DESCRCONTA) DESCRCONTA
        from ()" +
           Juntar(lados, " union all ") + R"() L
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        left join PLANOESPEC P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CONTACTB = L.CONTACTB
        left join PLANOESPECIDIOMA I on I.CODIGOEMPRESA = P.CODIGOEMPRESA and I.CONTACTB = P.CONTACTB
                                    and I.CODIGOIDIOMA = :pCodigoIdioma
        order by L.DATALCTOCTB, L.ZERAMENTO, L.CHAVE, L.LADO desc)";
}

// The fields are looked up once and read again for each row as the dataset moves on.
struct TMapLancamento {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLancamento(const TnClientDataSet& cds)
        : LADO{cds["LADO"]},
          ZERAMENTO{cds["ZERAMENTO"]},
          DATALCTOCTB{cds["DATALCTOCTB"]},
          VALORLCTOCTB{cds["VALORLCTOCTB"]},
          DESCRHISTCTB{cds["DESCRHISTCTB"]},
          COMPLHIST{cds["COMPLHIST"]},
          contrapartida{cds} {}

    TField LADO, ZERAMENTO, DATALCTOCTB, VALORLCTOCTB;
    TField DESCRHISTCTB, COMPLHIST;
    TMapSaldo contrapartida;
};

TLinhaDLPA NovaLinha(const TSaldo& conta, int natureza = 0) {
    return {.conta = conta.conta,
            .tipoConta = conta.tipoConta,
            .classif = conta.classif,
            .descricao = conta.descricao,
            .natureza = natureza};
}

}  // namespace

// Rounds after each sum, so that binary remainders do not pile up over many lines. Hidden lines
// count as well.
TValoresDLPA TDemonstrativoDLPA::SaldoFinal() const {
    auto saldo = saldoInicial;
    for (const auto& linha : linhas) {
        saldo.atual = RoundValor(saldo.atual + linha.movimento.atual);
        saldo.anterior = RoundValor(saldo.anterior + linha.movimento.anterior);
    }
    if (ajusteConversao) {
        saldo.atual = RoundValor(saldo.atual + ajusteConversao->atual);
        saldo.anterior = RoundValor(saldo.anterior + ajusteConversao->anterior);
    }
    return saldo;
}

/// Collects one company's lines.
class TApuracaoDLPA::TApuracaoEmpresa {
public:
    TApuracaoEmpresa(const TnpqPowerParam& params, const TEmpresa& empresa, TContasResultado contas)
        : FEmpresa{empresa.codigo},
          FFiliais{empresa.filiais},
          FIdioma{params.Codigo("pCodigoIdioma")},
          FMoeda{params.Codigo("pCodigoMoeda")},
          FContas{contas} {}

    void SomarColuna(const TColuna& coluna) {
        TConversaoMoeda conversao{FMoeda, coluna.moedaFuncional};
        auto& saldos = coluna.saldos.Resultado();
        const TMapSaldo linha{saldos};
        for (saldos.First(); !saldos.Eof(); saldos.Next()) {
            if (!FContas.Contem(linha.CONTACTB.AsInteger())) continue;
            const auto saldo = linha.Ler();
            // Both accounts add to the same opening balance, so the statement starts from their
            // sum.
            FDemonstrativo.saldoInicial.*coluna.valor += saldo.saldoAnterior;
            FSaldoFinal.*coluna.valor += saldo.saldoAtual;
            if (!saldo.Zerados()) SomarLancamentos(coluna, conversao, saldo);
        }
    }

    void OcultarLucroPrejuizo() {
        // The lines are only marked, not removed, because their movement still belongs to the
        // final balance. IncluirSinteticas skips them, so this has to run before it.
        for (auto& [conta, linha] : FLinhas) linha.imprime = !FContas.Contem(conta);
    }

    /// Only the level just above each line that prints.
    void IncluirSinteticas() {
        std::set<std::string> superiores;
        for (const auto& [conta, linha] : FLinhas)
            if (linha.imprime) superiores.insert(RetirarUltimoNivelClassificacao(linha.classif));
        // Erasing the classification as it is found uses each one once, and try_emplace leaves a
        // line alone that the account already has.
        for (const auto& conta : LerPlanoDeContas(FEmpresa, FIdioma))
            if (conta.Sintetica() && superiores.erase(conta.classif) > 0) FLinhas.try_emplace(conta.conta, NovaLinha(conta));
    }

    /// The columns as SomarColuna had them.
    TDemonstrativoDLPA Concluir(const std::vector<TColuna>& colunas) && {
        for (auto& [conta, linha] : FLinhas) {
            // Puts the entries of the profit account before those of the loss account; each set
            // keeps its order by date.
            std::ranges::stable_partition(linha.lancamentos,
                                          [&](const auto& lancamento) { return lancamento.conta == FContas.lucro; });
            FDemonstrativo.linhas.push_back(std::move(linha));
        }
        std::ranges::sort(FDemonstrativo.linhas, {}, ChaveDoPlano);
        // Has to follow the loop above, since SaldoFinal adds up the lines already moved into the
        // statement.
        AjustarConversao(colunas);
        return std::move(FDemonstrativo);
    }

private:
    bool Converte(const TColuna& coluna) const { return TConversaoMoeda::Converte(FMoeda, coluna.moedaFuncional); }

    /// The earlier period goes first, since the current one may open at its closing.
    void AjustarConversao(const std::vector<TColuna>& colunas) {
        // Without conversion the adjustment stays absent, not zero.
        if (std::ranges::none_of(colunas, [&](const TColuna& coluna) { return Converte(coluna); })) return;
        auto& ajuste = FDemonstrativo.ajusteConversao.emplace();
        // The constructor puts the current period first, so going backwards starts with the
        // earlier one.
        for (const auto& coluna : colunas | std::views::reverse) {
            if (!Converte(coluna)) continue;
            // When the periods adjoin, the opening balance is replaced by the closing of the
            // earlier one, its adjustment included, so the two columns join without a gap.
            auto& saldoInicial = FDemonstrativo.saldoInicial.*coluna.valor;
            if (const auto* anterior = ColunaAnterior(colunas, coluna); anterior && Converte(*anterior))
                saldoInicial = FDemonstrativo.SaldoFinal().*anterior->valor;
            TColunaConvertida convertida{saldoInicial};
            convertida.Somar(FMovimentos.*coluna.valor);
            ajuste.*coluna.valor = convertida.Ajuste(FSaldoFinal.*coluna.valor);
        }
    }

    /// The column whose period ends the day before this one's begins.
    static const TColuna* ColunaAnterior(const std::vector<TColuna>& colunas, const TColuna& coluna) {
        // A period up to 31 December adjoins one from 1 January. The pointer returned points into
        // `colunas`.
        const auto anterior =
            std::ranges::find_if(colunas, [&](const TColuna& outra) { return outra.periodo.final == coluna.periodo.inicial - 1; });
        return anterior == colunas.end() ? nullptr : &*anterior;
    }

    void SomarLancamentos(const TColuna& coluna, TConversaoMoeda& conversao, const TSaldo& resultado) {
        // Any nature other than ntDevedora is treated as ntCredora, so the factor used below is
        // always one of the two.
        const int natureza = BuscarNaturezaGrupoCtb(FEmpresa, resultado.classif) == ntDevedora ? ntDevedora : ntCredora;
        auto lancamentos = ExecutarSQL(MontarSQLLctoLucPrej(coluna.moedaFuncional, FFiliais),
                                       {FEmpresa, resultado.conta, coluna.periodo.inicial, coluna.periodo.final, FIdioma});
        // Summed unconverted, because these amounts are converted together at the end of the
        // period.
        std::map<int, double> semContrapartida;  // by side
        for (const TMapLancamento lcto{lancamentos}; !lancamentos.Eof(); lancamentos.Next()) {
            const int lado = static_cast<int>(lcto.LADO.AsInteger());
            const double valor = lcto.VALORLCTOCTB.AsFloat();
            const auto data = lcto.DATALCTOCTB.AsDate();
            // Every entry moves the balance, also those that no line shows, so that only quotations make the adjustment.
            if (conversao.Converte() && !EhZero(valor))
                FMovimentos.*coluna.valor += natureza * lado * conversao.Converter(valor, data);
            if (lcto.contrapartida.CONTACTB.IsNull()) {
                semContrapartida[lado] += valor;
                continue;
            }
            // An entry that does not count still gives its counterpart a line.
            const auto outra = lcto.contrapartida.Ler();
            // The first entry creates the line and sets its nature; later ones, also from the
            // other period or account, find it and change only its figures.
            auto& linha = FLinhas.try_emplace(outra.conta, NovaLinha(outra, natureza)).first->second;
            // Zero and negative amounts are left out, except in closing entries.
            if (!EhPositivo(valor) && lcto.ZERAMENTO.AsInteger() == 0) continue;

            const double debito = lado * conversao.Converter(valor, data);
            // An entry on the account's own side multiplies two equal factors and so raises the
            // movement.
            linha.movimento.*coluna.valor = RoundValor(linha.movimento.*coluna.valor + natureza * debito);
            // Single entries are listed for the current period only; the earlier one has just its
            // totals.
            if (coluna.valor == &TValoresDLPA::atual)
                linha.lancamentos.push_back(
                    {resultado.conta, data, MontarHist(lcto.DESCRHISTCTB.AsString(), lcto.COMPLHIST.AsString()), debito});
        }
        // The sides are added without a sign: unconverted, 30 on one and 20 on the other give 50.
        for (const auto& [lado, valor] : semContrapartida)
            FDemonstrativo.semContrapartida[resultado.conta].*coluna.valor += conversao.Converter(valor, coluna.periodo.final);
    }

    const TCodigo FEmpresa;
    const std::string FFiliais;
    const TCodigo FIdioma;
    const TCodigo FMoeda;
    const TContasResultado FContas;
    // By counterpart account and shared by the periods, so that both meet in one line.
    std::map<TCodigo, TLinhaDLPA> FLinhas;
    TDemonstrativoDLPA FDemonstrativo;
    /// The balance of the accounts at the end, as the trial balance converts it, and every entry as this statement converts it.
    TValoresDLPA FSaldoFinal;
    TValoresDLPA FMovimentos;
};

TApuracaoDLPA::TApuracaoDLPA(TnrwReport& report, const TOpcoesDLPA& opcoes) : FReport{report}, FOpcoes{opcoes} {
    // The current period must be added first; AjustarConversao relies on that order.
    AdicionarColuna(opcoes.periodo, &TValoresDLPA::atual);
    if (opcoes.periodoAnterior) AdicionarColuna(*opcoes.periodoAnterior, &TValoresDLPA::anterior);
}

void TApuracaoDLPA::AdicionarColuna(TPeriodo periodo, double TValoresDLPA::*valor) {
    // The lines are all the period's entries. For the closing balance to be right, the opening one must be unfiltered too, and hold
    // any initial load within the period.
    TProvedor saldos{
        ProvedorSaldos,
        {{"pListarContasMovimentoZero", false}, {"pConsiderarFiltroLctoCtb", false}, {"pImplantacaoNoSaldoAnterior", true}}};
    saldos.DefinirPeriodo(periodo);
    saldos.Repassar(FReport.GetParams(), {"pCodigoEstab", "pCodigoIdioma", "pCodigoMoeda"});
    // The provider is kept and run again for each company.
    FColunas.push_back({periodo, valor, std::move(saldos)});
}

std::optional<TDemonstrativoDLPA> TApuracaoDLPA::Apurar(const TEmpresa& empresa) {
    const auto& params = FReport.GetParams();
    const auto contas = BuscarContasResultado(FReport, empresa);
    if (!contas) return std::nullopt;

    // All balances are read before any entry, so a company can be given up early. Each column
    // keeps its own answer about the functional currency, as that is checked per period.
    for (auto& coluna : FColunas) {
        const auto moedaFuncional = VerificarMoedaFuncional(FReport, empresa, params.Codigo("pCodigoMoeda"), coluna.periodo);
        if (!moedaFuncional.has_value()) return std::nullopt;
        coluna.moedaFuncional = *moedaFuncional;
        if (!LerEmMoeda(FReport, empresa, [&] { coluna.saldos.Processar({{"pCodigoEmpresa", empresa.codigo}}); }))
            return std::nullopt;
    }
    // One period with movement is enough for the company to get a statement.
    if (std::ranges::none_of(FColunas, &TProvedor::ExisteMovimento, &TColuna::saldos)) return std::nullopt;

    TApuracaoEmpresa apuracao{params, empresa, *contas};
    // When this fails, the half-filled collection is dropped and the company gets no statement.
    if (!LerEmMoeda(FReport, empresa, [&] {
            for (const auto& coluna : FColunas) apuracao.SomarColuna(coluna);
        }))
        return std::nullopt;
    if (!FOpcoes.comLucroPrejuizo) apuracao.OcultarLucroPrejuizo();
    if (FOpcoes.comSinteticas) apuracao.IncluirSinteticas();
    return std::move(apuracao).Concluir(FColunas);
}
