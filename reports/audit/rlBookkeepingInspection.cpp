// The audit by configured rules: the two sides of each rule next to each other with their totals, for the reader to compare. After
// a company's rules comes, if asked, its balance control.
#include <algorithm>
#include <optional>

#include "balance_control.h"
#include "frame/amounts.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/events.h"
#include "frame/formula.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"
#include "inspection_bands.h"

namespace {

/// The values of pTipoRelatorio.
enum TTipoRelatorio : int { trDetalhado = 1, trResumido = 2 };

/// A side of a rule: its TIPOREGRAAUDCTB, and its word in the names of the display parameters.
struct TTipoLado {
    int codigo;
    const char* nome;
};
constexpr TTipoLado Origem{trOrigem, "Origem"}, Confronto{trConfronto, "Confronto"};

constexpr char SQLLinhasRegra[] = R"(
    select distinct PS.CODIGOEMPRESA, PL.CODIGOGRUAUDITORIA, PS.CODIGOREGRAAUDCTB, PS.SEQ, PS.CONTACTB, PS.TIPOSALDO, PS.OPERACAO,
           PE.DESCRCONTA
    from PLESPREGRAAUDCTB PL
    join PLESPREGRAAUDCTBSEQ PS on PS.CODIGOEMPRESA = PL.CODIGOEMPRESA and PS.CODIGOREGRAAUDCTB = PL.CODIGOREGRAAUDCTB
    join GRUAUDITORIA PG on PG.CODIGOGRUAUDITORIA = PL.CODIGOGRUAUDITORIA
    join PLANOESPEC PE on PE.CODIGOEMPRESA = PS.CODIGOEMPRESA and PE.CONTACTB = PS.CONTACTB
    where PS.TIPOREGRAAUDCTB = :pTipo and PS.CODIGOEMPRESA = :pCodigoEmpresa
      and PL.CODIGOGRUAUDITORIA = :pCodigoGruAuditoria and PS.CODIGOREGRAAUDCTB = :pCodigoRegraAudCtb
    order by PS.CODIGOEMPRESA, PL.CODIGOGRUAUDITORIA, PS.CODIGOREGRAAUDCTB)";

std::string_view DescricaoOperacao(int operacao) {
    if (operacao == opSomar) return "+";
    return operacao == opSubtrair ? "-" : "";
}

struct TMapRegra {
    // Every field is found in the dataset given, none through another member.
    explicit TMapRegra(TnClientDataSet& dados)
        : CODIGOEMPRESA{dados["CODIGOEMPRESA"]},
          CODIGOGRUAUDITORIA{dados["CODIGOGRUAUDITORIA"]},
          CODIGOREGRAAUDCTB{dados["CODIGOREGRAAUDCTB"]} {}

    TField CODIGOEMPRESA;
    TField CODIGOGRUAUDITORIA;
    TField CODIGOREGRAAUDCTB;
};

/// The lines of one side of a rule, valued.
class TLadoRegra {
public:
    TLadoRegra(TTipoLado tipo, const TMapRegra& regra, const TSaldosPorConta& saldos) : FNome{tipo.nome} {
        auto linhas = ExecutarSQL(SQLLinhasRegra, {tipo.codigo, regra.CODIGOEMPRESA.AsInteger(),
                                                   regra.CODIGOGRUAUDITORIA.AsInteger(), regra.CODIGOREGRAAUDCTB.AsInteger()});
        std::vector<TLinhaFormula> formula;
        for (; !linhas.Eof(); linhas.Next()) {
            const TLinhaFormula linha = LerLinhaFormula(linhas);
            const auto tipoSaldo = DescricaoTipoSaldo(linha.tipoSaldo);
            const TSaldo* saldo = tipoSaldo.empty() ? nullptr : saldos.Procurar(linha.conta);
            if (saldo) formula.push_back(linha);
            FLinhas.push_back({.conta = std::to_string(linha.conta),
                               .descricao = linhas["DESCRCONTA"].AsString(),
                               .tipoSaldo = tipoSaldo,
                               .operacao = DescricaoOperacao(linha.operacao),
                               .valor = FormatarValor(saldo ? ValorPorTipoSaldo(*saldo, linha.tipoSaldo) : 0)});
        }
        FTotal = saldos.Avaliar(formula, TOutraOperacao::Ignora);
    }

    std::size_t QtdLinhas() const { return FLinhas.size(); }
    std::string Total() const { return FormatarValor(FTotal); }

    /// Past its last line, the side's half of the band is empty.
    void EscreverLinha(TnpqPowerParam& params, std::size_t indice) const {
        const TLinha linha = indice < FLinhas.size() ? FLinhas[indice] : TLinha{};
        params.SetValues("p" + FNome + "ContaCtb", linha.conta);
        params.SetValues("p" + FNome + "DescrConta", linha.descricao);
        params.SetValues("p" + FNome + "TipoSaldo", linha.tipoSaldo);
        params.SetValues("p" + FNome + "Operacao", linha.operacao);
        params.SetValues("pTotal" + FNome + "5", linha.valor);
    }

private:
    struct TLinha {
        std::string conta;
        std::string descricao;
        std::string_view tipoSaldo;
        std::string_view operacao;
        std::string valor;
    };

    std::string FNome;
    std::vector<TLinha> FLinhas;
    double FTotal = 0;
};

class TAuditoria {
public:
    // Every part is built from the arguments, none from another member.
    explicit TAuditoria(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FRegras{report.MainDataSet()},
          FRegra{report.MainDataSet()},
          FTipo{report.GetParams().Inteiro("pTipoRelatorio")},
          FPeriodo{PeriodoEstrito(report.GetParams())},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))},
          FProvedor{ProvedorSaldos},
          FEventos{report, {.inicioPagina = [this] { FReport.RepPrintSection(FSectionTitulos); }}} {
        AvisarFiltrosAtivos(report, FPeriodo.final);
        FProvedor.Definir({{"pCodigoEstab", FParams.Texto("pCodigoEstab")}, {"pListarContasMovimentoZero", false}});
        FProvedor.DefinirPeriodo(FPeriodo);
        if (FParams.Flag("pControlaSaldo")) FControle.emplace(report, FPeriodo, FSectionTitulos);
    }

    void Imprimir() {
        for (FRegras.First(); !FRegras.Eof();) {
            ImprimirEmpresa(FRegra.CODIGOEMPRESA.AsInteger());
            if (!FRegras.Eof()) ReiniciarPaginas(FReport);
        }
    }

private:
    void ImprimirEmpresa(TCodigo codigo) {
        FSectionTitulos = FTipo == trDetalhado ? scTitulosDetalhe : scTitulosResumo;
        VerificarDiferencasLcto(codigo, FReport);
        FCabecalho.Executar(codigo);
        FProvedor.Processar({{"pCodigoEmpresa", codigo}});
        FSaldos = TSaldosPorConta{FProvedor.Resultado()};

        bool primeiroGrupo = true;
        for (const TQuebra empresa{FRegras, {FRegra.CODIGOEMPRESA}}; empresa.Continua();) {
            // The rules without a group come first, under no heading.
            if (!primeiroGrupo) ImprimirSections(FReport, {scEspaco, scFimGrupo});
            if (!primeiroGrupo || FRegra.CODIGOGRUAUDITORIA.AsInteger() != 0) {
                ImprimirSections(FReport, {scGrupo, scEspaco});
                primeiroGrupo = false;
            }
            ImprimirRegrasDoGrupo();
        }
        if (FControle) FControle->Imprimir(codigo);
    }

    /// A row that repeats the rule before it gets no heading and no summary line.
    void ImprimirRegrasDoGrupo() {
        std::optional<TCodigo> anterior;
        const bool grupoCadastrado = GrupoCadastrado();
        for (const TQuebra grupo{FRegras, {FRegra.CODIGOEMPRESA, FRegra.CODIGOGRUAUDITORIA}}; grupo.Continua(); FRegras.Next()) {
            const TCodigo regra = FRegra.CODIGOREGRAAUDCTB.AsInteger();
            const bool nova = regra != anterior;
            if (nova && FTipo == trDetalhado) {
                if (anterior) FReport.RepPrintSection(scEspaco);
                FReport.RepPrintSection(scRegra);
            }
            ImprimirRegra(nova, grupoCadastrado);
            InformarProgresso(FReport, FRegras);
            anterior = regra;
        }
    }

    /// The lines of a rule are read through its group, so a rule whose group is not registered cannot be reckoned.
    bool GrupoCadastrado() const {
        return FRegra.CODIGOGRUAUDITORIA.AsString().empty() ||
               PegarQtdRegistro("GRUAUDITORIA", "CODIGOGRUAUDITORIA", "CODIGOGRUAUDITORIA = :pCodigoGruAuditoria",
                                {FRegra.CODIGOGRUAUDITORIA.AsInteger()}) > 0;
    }

    /// A rule that could not be reckoned says so and why, in place of totals of nothing that would read as sides that agree.
    void ImprimirRegra(bool nova, bool grupoCadastrado) {
        const TLadoRegra origem{Origem, FRegra, FSaldos}, confronto{Confronto, FRegra, FSaldos};
        if (FTipo == trDetalhado) ImprimirLinhas(origem, confronto);

        if (FRegra.CODIGOGRUAUDITORIA.AsString().empty()) {
            FReport.RepPrintSection(scRegraSemGrupo);
        } else if (!grupoCadastrado) {
            FReport.RepPrintSection(scRegraGrupoNaoCadastrado);
        } else if (FTipo == trDetalhado) {
            FParams.SetValues("pTotalRegraOrigem", origem.Total());
            FParams.SetValues("pTotalRegraConfronto", confronto.Total());
            FReport.RepPrintSection(scTotalRegra);
        } else if (FTipo == trResumido && nova) {
            FParams.SetValues("pTotalOrigem3", origem.Total());
            FParams.SetValues("pTotalConfronto3", confronto.Total());
            FReport.RepPrintSection(scResumoRegra);
        }
    }

    void ImprimirLinhas(const TLadoRegra& origem, const TLadoRegra& confronto) {
        for (std::size_t linha = 0; linha < std::max(origem.QtdLinhas(), confronto.QtdLinhas()); ++linha) {
            origem.EscreverLinha(FParams, linha);
            confronto.EscreverLinha(FParams, linha);
            FReport.RepPrintSection(scLinhaRegra);
        }
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TnClientDataSet& FRegras;
    const TMapRegra FRegra;
    const int FTipo;
    const TPeriodo FPeriodo;

    TnCabecalhoRelatorio FCabecalho;
    TProvedor FProvedor;
    TSaldosPorConta FSaldos;
    /// The column captions that a new page starts with.
    int FSectionTitulos = SemSection;
    std::optional<TControleSaldo> FControle;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

class TrlBookkeepingInspection final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.21.0]"; }

    void ImprimirInterno() override { TAuditoria{Report()}.Imprimir(); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBookkeepingInspection)
