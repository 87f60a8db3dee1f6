#include "retained_figures.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "frame/account_chart.h"
#include "frame/account_roles.h"
#include "frame/amounts.h"
#include "frame/balances.h"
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
        auto conta = PegarValorCampo("DEFPLANOESPEC", "max(CONTACTB)", "CODIGOEMPRESA = :pCodigoEmpresa and TIPOCONTA = :pTipo",
                                     {empresa.codigo, int{papel}});
        if (conta.IsNull()) AvisarEmpresa(report, empresa, "Falta configurar Conta Contábil " + nome + "!", TTipoMensagem::Erro);
        return conta;
    };
    const auto lucro = buscar(pcLucrosAcumulados, "Lucro");
    const auto prejuizo = buscar(pcPrejuizosAcumulados, "Prejuízo");
    if (lucro.IsNull() || prejuizo.IsNull()) return std::nullopt;
    return TContasResultado{lucro.AsInteger(), prejuizo.AsInteger()};
}

/// The entries that have the account on one side.
std::string MontarSQLLado(const TTabelaLancamentos& tabela, TNatureza lado, const std::string& filiais) {
    const bool zeramento = tabela.nome == TabelaZeramentos().nome;
    std::string sql = "select " + std::to_string(lado) + " LADO, " + (zeramento ? "1" : "0") + " ZERAMENTO, ";
    sql += tabela.chave + " CHAVE, " + tabela.data + " DATALCTOCTB, " + tabela.valor + " VALORLCTOCTB, ";
    sql += ColunaDaContrapartida(lado) + " CONTACTB, CODIGOEMPRESA, CODIGOHISTCTB, COMPLHIST from " + tabela.nome + " L";
    sql += " where CODIGOEMPRESA = :pCodigoEmpresa and " + ColunaDaConta(lado) + " = :pContaCtb";
    return sql + " and " + tabela.data + " between :pDataInicial and :pDataFinal " + FilterInterval("CODIGOESTAB", filiais);
}

/// An account's entries in a period, by date, each with its counterpart's place in the chart.
std::string MontarSQLLctoLucPrej(bool moedaFuncional, const std::string& filiais) {
    std::vector tabelas{TabelaLancamentos(moedaFuncional)};
    if (moedaFuncional) tabelas.push_back(TabelaZeramentos());
    TnStringArray lados;
    for (const auto& tabela : tabelas)
        for (const auto lado : {ntDevedora, ntCredora}) lados.push_back(MontarSQLLado(tabela, lado, filiais));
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

struct TMapLancamento {
    const TnClientDataSet& cds;
    TField LADO = cds["LADO"], ZERAMENTO = cds["ZERAMENTO"], DATALCTOCTB = cds["DATALCTOCTB"], VALORLCTOCTB = cds["VALORLCTOCTB"];
    TField DESCRHISTCTB = cds["DESCRHISTCTB"], COMPLHIST = cds["COMPLHIST"];
    TMapSaldo contrapartida{cds};
};

TLinhaDLPA NovaLinha(const TSaldo& conta, int natureza = 0) {
    return {.conta = conta.conta,
            .tipoConta = conta.tipoConta,
            .classif = conta.classif,
            .descricao = conta.descricao,
            .natureza = natureza};
}

}  // namespace

/// Collects one company's lines.
class TApuracaoDLPA::TApuracaoEmpresa {
public:
    TApuracaoEmpresa(const TnpqPowerParam& params, const TEmpresa& empresa, TContasResultado contas)
        : FEmpresa{empresa.codigo}, FFiliais{empresa.filiais}, FIdioma{params.Codigo("pCodigoIdioma")}, FContas{contas} {
        if (const auto moeda = params.Codigo("pCodigoMoeda"); moeda != 0) FMoeda.emplace(moeda);
    }

    void SomarColuna(const TColuna& coluna) {
        auto& saldos = coluna.saldos.Resultado();
        const TMapSaldo linha{saldos};
        for (saldos.First(); !saldos.Eof(); saldos.Next()) {
            if (!FContas.Contem(linha.CONTACTB.AsInteger())) continue;
            const auto saldo = linha.Ler();
            FDemonstrativo.saldoInicial.*coluna.valor += saldo.saldoAnterior;
            if (!saldo.Zerados()) SomarLancamentos(coluna, saldo);
        }
    }

    void OcultarLucroPrejuizo() {
        for (auto& [conta, linha] : FLinhas) linha.imprime = !FContas.Contem(conta);
    }

    /// Only the level just above each line that prints.
    void IncluirSinteticas() {
        std::set<std::string> superiores;
        for (const auto& [conta, linha] : FLinhas)
            if (linha.imprime) superiores.insert(RetirarUltimoNivelClassificacao(linha.classif));
        for (const auto& conta : LerPlanoDeContas(FEmpresa, FIdioma))
            if (conta.Sintetica() && superiores.erase(conta.classif) > 0) FLinhas.try_emplace(conta.conta, NovaLinha(conta));
    }

    TDemonstrativoDLPA Concluir() && {
        for (auto& [conta, linha] : FLinhas) {
            std::ranges::stable_partition(linha.lancamentos,
                                          [&](const auto& lancamento) { return lancamento.conta == FContas.lucro; });
            FDemonstrativo.linhas.push_back(std::move(linha));
        }
        std::ranges::sort(FDemonstrativo.linhas, {}, ChaveDoPlano);
        return std::move(FDemonstrativo);
    }

private:
    void SomarLancamentos(const TColuna& coluna, const TSaldo& resultado) {
        const int natureza = BuscarNaturezaGrupoCtb(FEmpresa, resultado.classif) == ntDevedora ? ntDevedora : ntCredora;
        auto lancamentos = ExecutarSQL(MontarSQLLctoLucPrej(coluna.moedaFuncional, FFiliais),
                                       {FEmpresa, resultado.conta, coluna.periodo.inicial, coluna.periodo.final, FIdioma});
        std::map<int, double> semContrapartida;  // by side
        for (const TMapLancamento lcto{lancamentos}; !lancamentos.Eof(); lancamentos.Next()) {
            const int lado = static_cast<int>(lcto.LADO.AsInteger());
            const double valor = lcto.VALORLCTOCTB.AsFloat();
            if (lcto.contrapartida.CONTACTB.IsNull()) {
                semContrapartida[lado] += valor;
                continue;
            }
            // An entry that does not count still gives its counterpart a line.
            const auto outra = lcto.contrapartida.Ler();
            auto& linha = FLinhas.try_emplace(outra.conta, NovaLinha(outra, natureza)).first->second;
            if (!EhPositivo(valor) && lcto.ZERAMENTO.AsInteger() == 0) continue;

            const auto data = lcto.DATALCTOCTB.AsDate();
            const double debito = lado * ConverterValorMoeda(coluna, valor, data);
            linha.movimento.*coluna.valor = RoundValor(linha.movimento.*coluna.valor + natureza * debito);
            if (coluna.valor == &TValoresDLPA::atual)
                linha.lancamentos.push_back(
                    {resultado.conta, data, MontarHist(lcto.DESCRHISTCTB.AsString(), lcto.COMPLHIST.AsString()), debito});
        }
        for (const auto& [lado, valor] : semContrapartida)
            FDemonstrativo.semContrapartida[resultado.conta].*coluna.valor +=
                ConverterValorMoeda(coluna, valor, coluna.periodo.final);
    }

    double ConverterValorMoeda(const TColuna& coluna, double valor, TData data) const {
        return FMoeda && !coluna.moedaFuncional ? FMoeda->GetCotacao(data).ConverterValorEmMoeda(valor) : valor;
    }

    const TCodigo FEmpresa;
    const std::string FFiliais;
    const TCodigo FIdioma;
    const TContasResultado FContas;
    /// None for the company's own currency.
    std::optional<TnUtilMoeda> FMoeda;
    std::map<TCodigo, TLinhaDLPA> FLinhas;
    TDemonstrativoDLPA FDemonstrativo;
};

TApuracaoDLPA::TApuracaoDLPA(TnrwReport& report, const TOpcoesDLPA& opcoes) : FReport{report}, FOpcoes{opcoes} {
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
    FColunas.push_back({periodo, valor, std::move(saldos)});
}

std::optional<TDemonstrativoDLPA> TApuracaoDLPA::Apurar(const TEmpresa& empresa) {
    const auto& params = FReport.GetParams();
    const auto contas = BuscarContasResultado(FReport, empresa);
    if (!contas) return std::nullopt;

    for (auto& coluna : FColunas) {
        const auto moedaFuncional = VerificarMoedaFuncional(FReport, empresa, params.Codigo("pCodigoMoeda"), coluna.periodo);
        if (!moedaFuncional.has_value()) return std::nullopt;
        coluna.moedaFuncional = *moedaFuncional;
        if (!LerEmMoeda(FReport, empresa, [&] { coluna.saldos.Processar({{"pCodigoEmpresa", empresa.codigo}}); }))
            return std::nullopt;
    }
    if (std::ranges::none_of(FColunas, &TProvedor::ExisteMovimento, &TColuna::saldos)) return std::nullopt;

    TApuracaoEmpresa apuracao{params, empresa, *contas};
    if (!LerEmMoeda(FReport, empresa, [&] {
            for (const auto& coluna : FColunas) apuracao.SomarColuna(coluna);
        }))
        return std::nullopt;
    if (!FOpcoes.comLucroPrejuizo) apuracao.OcultarLucroPrejuizo();
    if (FOpcoes.comSinteticas) apuracao.IncluirSinteticas();
    return std::move(apuracao).Concluir();
}
