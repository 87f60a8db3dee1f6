/*
 * Prints entries by company and branch, with counts and sums for debit and credit. TConferencia
 * walks a TFonteLancamentos forward once: IrAoListado stops on a listed row, ImprimirEmpresa works
 * through one company, and ImprimirLancamentosDaFilial consumes one branch and leaves the source
 * on the row where the next group starts. Rows of the same company and branch must arrive
 * together, since a break is just a change of code. Entries, labels and totals share the R
 * variables, so each band prints before they are filled again.
 */
#include "verification.h"

#include <algorithm>
#include <iterator>

#include "frame/amounts.h"
#include "frame/caller_data.h"
#include "frame/companies.h"
#include "frame/events.h"
#include "frame/paging.h"
#include "host/format.h"
#include "host/sql.h"
#include "host/text.h"
#include "verification_sources.h"

namespace {

enum TSection : int {
    scLancamento = 8,
    scTotais = 9,
    scRotulo = 10,
    scAposFilial = 11,
    scAntesRotulo = 12,
    scContinuacaoFilial = 13,
};

/// A total under its label, and a branch's with the space that sets it apart from the next branch.
const TEspaco BandasDoTotal{{scAntesRotulo}, {scRotulo}, {scTotais}};
const TEspaco BandasDoTotalDaFilial{{scAntesRotulo}, {scRotulo}, {scTotais}, {scAposFilial}};

/// The value of CONTROLAFECHAM by which each branch closes its own books, and so has totals of its own.
constexpr int FechamentoPorFilial = 2;

/// The entries that have an account on one side.
struct TLado {
    int quantidade = 0;
    double valor = 0;

    void Somar(const TLado& outro) {
        quantidade += outro.quantidade;
        // Rounding after each addition keeps binary residue, such as that of 0.1 + 0.2, from
        // building up over a long listing.
        valor = RoundValor(valor + outro.valor);
    }
};

// An entry counts once in lancamentos but can count on both sides: one of 100 with both accounts
// adds 1 entry, 1 debit of 100 and 1 credit of 100.
struct TTotais {
    int lancamentos = 0;
    TLado debito;
    TLado credito;

    void Somar(const TTotais& outros) {
        lancamentos += outros.lancamentos;
        debito.Somar(outros.debito);
        credito.Somar(outros.credito);
    }
};

/// R1 to R7.
std::array<TnpqParamItem*, 7> VariaveisDaLinha(TnpqPowerParam& params) {
    return {&params["R1"], &params["R2"], &params["R3"], &params["R4"], &params["R5"], &params["R6"], &params["R7"]};
}

class TConferencia {
public:
    // The source must be open already, since its fields are taken here once and then read for each
    // row. CODIGOCENTROCUSTO stays a default field without that column, so it may be read only
    // under comCentroCusto.
    TConferencia(TnrwReport& report, const TTipoConferencia& tipo, TFonteLancamentos& fonte)
        : FReport{report},
          FTipo{tipo},
          FFonte{fonte},
          FParams{report.GetParams()},
          FVariaveis{VariaveisDaLinha(report.GetParams())},
          FCabecalho{report,
                     {.impressaoIndividual = report.GetParams().Flag("pImpressaoIndividual"),
                      .codigoEstab = report.GetParams().Texto("pCodigoEstab")}},
          FContinuacao{report, {{scContinuacaoFilial, {"C1"}}}},
          CODIGOESTAB{fonte.Campo("CODIGOESTAB")},
          CHAVELCTOCTB{fonte.Campo("CHAVELCTOCTB")},
          DATALCTOCTB{fonte.Campo("DATALCTOCTB")},
          CODIGOCENTROCUSTO{tipo.comCentroCusto ? fonte.Campo("CODIGOCENTROCUSTO") : TField{}},
          CONTACTBDEB{fonte.Campo("CONTACTBDEB")},
          CONTACTBCRED{fonte.Campo("CONTACTBCRED")},
          VALOR{fonte.Campo(tipo.colunaValor)},
          FTotalRegistros{fonte.Total()} {}

    void Imprimir() {
        const TEventos eventos{FReport, {.inicioPagina = [this] { FContinuacao.Repetir(); }}};
        IrAoListado();
        while (HaLancamento()) {
            ImprimirEmpresa();
            if (HaLancamento()) ReiniciarPaginas(FReport);
        }
    }

private:
    bool HaLancamento() const { return !FFonte.Eof() && !FCancelado; }
    bool HaLancamentoDe(TCodigo empresa) const { return HaLancamento() && FFonte.Empresa() == empresa; }

    /// Rows that are left out take no part in the breaks.
    void IrAoListado() {
        // The current row is tested before any advance, so a caller that has finished with a row
        // must call Next first, or it would get the same row again.
        for (; !FFonte.Eof(); FFonte.Next()) {
            // Skipped rows count too: with 10 rows of which 3 are listed, FLidos still reaches 10,
            // in step with FTotalRegistros.
            FCancelado = FReport.CSLShowProgress(++FLidos, FTotalRegistros);
            if (FCancelado || FFonte.Listado()) return;
        }
    }

    void ImprimirEmpresa() {
        const TCodigo codigo = FFonte.Empresa();
        const auto cadastro = [&](const char* tabela, const char* campo) {
            return PegarValorCampo(tabela, campo, "CODIGOEMPRESA = :pCodigoEmpresa", {codigo});
        };
        const TEmpresa empresa{.codigo = codigo, .nome = cadastro("EMPRESA", "NOMEEMPRESA").AsString()};
        const bool totalPorFilial = cadastro("CFGEMPRESACTB", "CONTROLAFECHAM").AsInteger() == FechamentoPorFilial;
        FCabecalho.Executar(codigo);
        FParams.SetValues("pControleCustoEmpresa", codigo);

        TTotais daEmpresa;
        while (HaLancamentoDe(codigo)) {
            // Taken now, because the source already stands on the next branch, or at the end, when
            // the total is labelled.
            const std::string filial = DescreverFilial();
            ImprimirRotulo("Filial: " + filial, scLancamento);
            // Opened after the label and closed before the totals, which confines the repeated
            // branch line to pages that start among the entries.
            FContinuacao.Abrir(0, {"  Filial: " + filial});
            const TTotais daFilial = ImprimirLancamentosDaFilial(totalPorFilial);
            FContinuacao.Fechar();
            // The sums may cover only part of the branch by now, so neither its total nor the
            // company's prints.
            if (FCancelado) return;
            if (totalPorFilial) {
                ImprimirTotais("Total da Filial: " + filial, daFilial);
                FReport.RepPrintSection(scAposFilial);
            }
            daEmpresa.Somar(daFilial);
        }
        ImprimirTotais("Total da Empresa: " + empresa.CodigoNome(), daEmpresa);
    }

    /// A name too long for its line is cut before the short name, which tells two branches apart.
    std::string DescreverFilial() const {
        const auto nome = PegarValorCampo("ESTAB", "NOMEESTAB", "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab",
                                          {FFonte.Empresa(), CODIGOESTAB.AsInteger()});
        return ComApelidoEstab(FormatFloat("0000", CODIGOESTAB.AsFloat()) + " " + nome.AsString(), "- " + FFonte.ApelidoEstab());
    }

    /// Each entry prints once the next is read, so that the branch's last one goes along with the totals that close after it.
    TTotais ImprimirLancamentosDaFilial(bool totalPorFilial) {
        const TCodigo empresa = FFonte.Empresa(), estab = CODIGOESTAB.AsInteger();
        TTotais somas;
        while (HaLancamentoDe(empresa) && CODIGOESTAB.AsInteger() == estab) {
            const TLado lado{.quantidade = 1, .valor = VALOR.AsFloat()};
            ++somas.lancamentos;
            if (!CONTACTBDEB.IsNull()) somas.debito.Somar(lado);
            if (!CONTACTBCRED.IsNull()) somas.credito.Somar(lado);
            // The variables must be filled before Next: the fields follow the source, while the
            // variables hold this entry's texts during the look-ahead.
            PreencherLancamento();
            FFonte.Next();
            IrAoListado();
            // With branches 1, 1, 2 in one company, the second entry is ultimo while daEmpresa
            // stays true, so at most the branch total follows it; the entry of branch 2 also has
            // the company total after it.
            const bool daEmpresa = HaLancamentoDe(empresa), ultimo = !daEmpresa || CODIGOESTAB.AsInteger() != estab;
            // The totals of the branch, of the company, or both, as they print after it.
            if (ultimo && !FCancelado) {
                TEspaco juntas{{scLancamento}};
                if (totalPorFilial) std::ranges::copy(BandasDoTotalDaFilial, std::back_inserter(juntas));
                if (!daEmpresa) std::ranges::copy(BandasDoTotal, std::back_inserter(juntas));
                if (juntas.size() > 1) ManterJuntas(FReport, juntas);
            }
            // Reached after a cancel as well: the entry already filled in still prints.
            FReport.RepPrintSection(scLancamento);
        }
        return somas;
    }

    // The columns take R1 onwards in the order written. With the cost centre the history lands in
    // R7; without it the columns after the date move up one and the history lands in R6. The array
    // has no room for an eighth.
    void PreencherLancamento() {
        auto variavel = FVariaveis.begin();
        const auto escrever = [&](std::string_view texto) { (*variavel++)->SetValue(texto); };
        escrever(CHAVELCTOCTB.AsString());
        escrever(DateToStr(DATALCTOCTB.AsDate()));
        if (FTipo.comCentroCusto) escrever(CODIGOCENTROCUSTO.AsString());
        escrever(CONTACTBDEB.AsString());
        escrever(CONTACTBCRED.AsString());
        escrever(FormatarValor(VALOR.AsFloat()));
        escrever(FFonte.Historico());
    }

    /// On the page of the band that follows it.
    void ImprimirRotulo(const std::string& texto, int seguinte) {
        FParams.SetValues("R1", "  " + texto);
        ManterJuntas(FReport, {{scAntesRotulo}, {scRotulo}, {seguinte}});
        FReport.RepPrintSection(scAntesRotulo);
        FReport.RepPrintSection(scRotulo);
    }

    void ImprimirTotais(const std::string& rotulo, const TTotais& totais) {
        ImprimirRotulo(rotulo, scTotais);
        // R1 held the label until here, so the counts can be set only after ImprimirRotulo has
        // printed.
        FParams.SetValues("R1", totais.lancamentos);
        FParams.SetValues("R2", totais.debito.quantidade);
        FParams.SetValues("R3", totais.credito.quantidade);
        FParams.SetValues("R4", FormatarValor(totais.debito.valor));
        FParams.SetValues("R5", FormatarValor(totais.credito.valor));
        if (FTipo.comDiferenca) FParams.SetValues("R6", FormatarValor(totais.credito.valor - totais.debito.valor));
        FReport.RepPrintSection(scTotais);
    }

    TnrwReport& FReport;
    const TTipoConferencia& FTipo;
    TFonteLancamentos& FFonte;
    TnpqPowerParam& FParams;
    const std::array<TnpqParamItem*, 7> FVariaveis;
    TnCabecalhoRelatorio FCabecalho;
    /// The branch whose entries are printing.
    TContinuacao FContinuacao;

    const TField CODIGOESTAB;
    const TField CHAVELCTOCTB;
    const TField DATALCTOCTB;
    const TField CODIGOCENTROCUSTO;
    const TField CONTACTBDEB;
    const TField CONTACTBCRED;
    const TField VALOR;

    const int FTotalRegistros;
    int FLidos = 0;
    // Set only by IrAoListado, which is not called again once it is true, so a later row cannot
    // undo a cancel.
    bool FCancelado = false;
};

}  // namespace

void ImprimirConferencia(TnrwReport& report, const TTipoConferencia& tipo) {
    const auto& params = report.GetParams();
    auto* doChamador = DataSetDoChamador(report, "pClientRefer");
    // An empty dataset from the caller prints nothing; it does not fall back on the statement.
    if (doChamador && doChamador->IsEmpty()) return;
    const auto fonte =
        doChamador ? LancamentosCliente(params, *doChamador, tipo.ordemCliente) : LancamentosSQL(params, tipo.montarSQL(params));
    TConferencia{report, tipo, *fonte}.Imprimir();
}
