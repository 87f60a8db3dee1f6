// The detailed journal, a day at a time: the day's entries are split into their sides, ordered, and printed in runs of one account.
#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "frame/amounts.h"
#include "frame/digits.h"
#include "host/format.h"
#include "journal_models.h"
#include "wrapped_line.h"

namespace {

/// The values of pOrdenarDetalhado. Any other orders by account.
enum TOrdemDetalhado : int { odDebitosPrimeiro = 1, odPorLancamento = 2 };

/// The debit or the credit of an entry.
struct TPartida {
    // Points into FDoDia, which must be full before the first side is made: a vector that grows
    // may move its entries.
    const TLancamento* lancamento;
    // Found in FPlano; ImprimirDia compares these addresses to tell one account from the next.
    const TConta* conta;
    int lado;
};
using TPartidas = std::span<TPartida>;

// Moves the sides of `lado` to the front within the same storage; both groups keep their inner
// order, so entries stay by date and key.
void PorNaFrente(TPartidas partidas, int lado) {
    if (partidas.size() > 1)
        std::ranges::stable_partition(partidas, [lado](const TPartida& partida) { return partida.lado == lado; });
}

struct TLinhaDetalhada {
    int lado;
    double valor;
    // Borrowed from an entry of FDoDia or, for a folded line, from the account's texts in FCaixas.
    std::string_view historico;
    /// Key, document or date, as the user chose; a folded line has only the date.
    std::string_view identificacao;
    std::string_view filial;
};

/// The folded lines of a consolidated cash account: those whose sum is not zero.
struct TLinhasDoCaixa {
    std::array<TLinhaDetalhada, 2> linhas;
    std::size_t quantas = 0;
    // The span looks into this object's own array, so the object must be held in a variable while
    // the span is in use, as ImprimirConta does.
    std::span<const TLinhaDetalhada> Impressas() const { return {linhas.data(), quantas}; }
};

// Prints one book. LerDia fills FPartidas, ImprimirDia cuts it into runs of one account, and
// ImprimirConta prints each run in place, as a span of FPartidas. The heading, the lines and the
// day's total share R1 to R3, so each sets its own values just before its band prints.
class TDiarioDetalhado {
public:
    // Every part is built from the arguments, none from another member.
    TDiarioDetalhado(TPaginasDiario& paginas, const TLivroDiario& livro)
        : FPaginas{paginas},
          FReport{paginas.Report()},
          FOpcoes{paginas.Opcoes()},
          FOrdem{paginas.Report().GetParams().Inteiro("pOrdenarDetalhado", odDebitosPrimeiro)},
          R1{paginas.Report().GetParams()["R1"]},
          R2{paginas.Report().GetParams()["R2"]},
          R3{paginas.Report().GetParams()["R3"]},
          R4{paginas.Report().GetParams()["R4"]},
          R5{paginas.Report().GetParams()["R5"]},
          R10{paginas.Report().GetParams()["R10"]},
          C1{paginas.Report().GetParams()["C1"]},
          C2{paginas.Report().GetParams()["C2"]},
          C3{paginas.Report().GetParams()["C3"]},
          FLinha{
              paginas.Report(),
              {.grafico = paginas.Opcoes().grafico,
               .section = scLinhaDetalhada,
               .colunas = {{.variavel = "R1", .objeto = "Memorando1", .limite = 48}},
               .soNaPrimeira = {"R2", "R3", "R5"},
               .soNaUltima = {"R4", "R10"},
               .manterJuntas = [&livro = paginas.Livro()](int section, int bandas) { livro.ManterBandasJuntas(section, bandas); }}},
          FEmpresa{livro.empresa.codigo},
          FLancamentos{paginas.Report(), livro},
          FPlano{livro.empresa.codigo, paginas.Opcoes().idioma},
          FCaixas{LerCaixasConsolidados(livro.empresa.codigo)} {}

    bool Imprimir() {
        while (!FLancamentos.Eof()) {
            LerDia();
            // A day with no side whose account is in the plan prints nothing, not even a total.
            if (!FPartidas.empty() && !ImprimirDia()) break;
        }
        FPaginas.ZerarTransporte();  // of a day that was cancelled
        // True once a heading has printed, even if the user cancelled afterwards.
        return FImprimiuConta;
    }

private:
    void LerDia() {
        // Taken before the loop, because Proximo moves the cursor on and Data then tells of the
        // following entry.
        const TData dia = FLancamentos.Data();
        FDia = DateToStr(dia);
        FDoDia.clear();
        while (FLancamentos.RestaNoDia(dia)) FDoDia.push_back(FLancamentos.Proximo());

        FPartidas.clear();
        for (const auto& lancamento : FDoDia) {
            // A side whose account the plan does not have is dropped, so an entry gives two sides,
            // one or none.
            if (const auto* conta = FPlano.Procurar(lancamento.contaDebito)) FPartidas.push_back({&lancamento, conta, ntDevedora});
            if (const auto* conta = FPlano.Procurar(lancamento.contaCredito)) FPartidas.push_back({&lancamento, conta, ntCredora});
        }
        Ordenar();
    }

    /// The sides come by entry, the debit first, and keep that order among equals.
    void Ordenar() {
        // Takes entries that debit 10 and credit 20, then debit 10 and credit 30. Debits first
        // gives 10, 10, 20, 30, so account 10 has one heading with two lines; by entry it stays
        // 10, 20, 10, 30, with four headings.
        if (FOrdem == odDebitosPrimeiro) PorNaFrente(FPartidas, ntDevedora);
        if (PorConta())
            std::ranges::stable_sort(FPartidas, {}, [](const TPartida& partida) {
                // The code comes last to part accounts of equal classification and description;
                // otherwise their sides could mix and break into several runs.
                return std::tie(partida.conta->classif, partida.conta->descricao, partida.conta->codigo);
            });
    }

    bool PorConta() const { return FOrdem != odDebitosPrimeiro && FOrdem != odPorLancamento; }

    /// False when the user cancelled.
    bool ImprimirDia() {
        FTotalDia = {};
        for (auto inicio = FPartidas.begin(); inicio != FPartidas.end();) {
            // Only neighbours form a run, so an account that comes back later in the day gets a
            // new heading.
            const auto fim =
                std::find_if(inicio, FPartidas.end(), [&](const TPartida& outra) { return outra.conta != inicio->conta; });
            if (!ImprimirConta({inicio, fim})) return false;
            inicio = fim;
        }
        ImprimirTotaisDia();
        return true;
    }

    // Needs at least one side, all of the same account. False when the user cancelled.
    bool ImprimirConta(TPartidas partidas) {
        const TConta& conta = *partidas.front().conta;
        const auto caixa = FCaixas.find(conta.codigo);
        const bool consolidada = caixa != FCaixas.end();

        // Compares places in FPartidas, not contents, so it holds only because the span shares
        // that storage. Reordering the run below does not change the answer.
        const bool ultimaDoDia = &partidas.back() == &FPartidas.back();
        if (consolidada) {
            const auto doCaixa = LinhasDoCaixa(partidas, caixa->second);
            const auto linhas = doCaixa.Impressas();
            // Both sums may be zero, which leaves no line to take a narrative from; the heading
            // still prints.
            ImprimirTitulo(conta, linhas.empty() ? std::string_view{} : linhas.front().historico,
                           ultimaDoDia && linhas.size() == 1);
            if (FLancamentos.Cancelado()) return false;
            for (const auto& linha : linhas) {
                if (ultimaDoDia && &linha == &linhas.back()) FPaginas.ManterComOTotalDoDia(FLinha.Espaco({linha.historico}));
                ImprimirLinha(linha, "");
            }
            return true;
        }
        // With debits first, a run mixes sides when the last account debited is also the first
        // credited: 5, 10 | 10, 20 makes one run of 10. Its debits then lead, so unequal ends
        // reveal the mix, and the side of the account's nature is put in front. This precedes the
        // heading, which measures the line that will print first.
        if (FOrdem == odDebitosPrimeiro && partidas.front().lado != partidas.back().lado) PorNaFrente(partidas, Natureza(conta));
        ImprimirTitulo(conta, partidas.front().lancamento->historico, partidas.size() == 1 && ultimaDoDia);
        for (const auto& partida : partidas) {
            if (FLancamentos.Cancelado()) return false;
            // The loop must take each side by reference, since a copy would have another address
            // and never match the day's last.
            if (&partida == &FPartidas.back()) FPaginas.ManterComOTotalDoDia(FLinha.Espaco({partida.lancamento->historico}));
            ImprimirPartida(partida);
        }
        return true;
    }

    /// The heading keeps its first line on its page, every band of it, and the day's total too when that line is the day's last.
    void ImprimirTitulo(const TConta& conta, std::string_view primeiroHistorico, bool ultimaDoDia) {
        const TDigitos digitos{conta.codigo};
        const auto codigo = digitos.Texto();
        R1.SetValue(conta.descricao);
        R2.SetValue(conta.classif);
        R3.SetValue(codigo);
        // A page that the heading starts goes on with no account.
        FPaginas.Continuacao().Fechar();
        if (FPaginas.Exporta()) FPaginas.Exportar({"", conta.descricao, conta.classif, codigo, "", "", "0", "0"});
        const TSectionQtd titulo{scConta}, linha = FLinha.Espaco({primeiroHistorico});
        if (ultimaDoDia)
            FPaginas.Livro().ManterJuntas(scConta, {titulo, linha, {scTotalDia}});
        else
            FPaginas.Livro().ManterJuntas(scConta, {titulo, linha});
        FReport.RepPrintSection(scConta);
        // Opened only after the heading has printed, so that pages started by its lines repeat the
        // account.
        FPaginas.Continuacao().Abrir(0);
        FImprimiuConta = true;
        // The lines overwrite R1 to R3, so the continuation band has variables of its own.
        C1.SetValue(conta.descricao);
        C2.SetValue(conta.classif);
        C3.SetValue(codigo);
    }

    void ImprimirPartida(const TPartida& partida) {
        const auto& lancamento = *partida.lancamento;
        const auto identificacao = Identificacao(lancamento);
        ImprimirLinha({partida.lado, lancamento.valor, lancamento.historico, identificacao, lancamento.filial}, identificacao);
    }

    /// At most a debit and a credit line, the side of the account's nature first.
    TLinhasDoCaixa LinhasDoCaixa(TPartidas partidas, const THistoricosCaixa& historicos) const {
        TDebitoCredito somas;
        // Debits of 100 and 50 with a credit of 30 fold into a debit line of 150 and a credit line
        // of 30; with no credit, only the debit line is left.
        for (const auto& partida : partidas) somas.Somar(partida.lado, partida.lancamento->valor);
        const auto data = FOpcoes.incDetalhado == idData ? FDia : "";
        std::array<TLinhaDetalhada, 2> ambas{
            {{ntDevedora, somas.debito, historicos.debito, data}, {ntCredora, somas.credito, historicos.credito, data}}};
        if (Natureza(*partidas.front().conta) != ntDevedora) std::ranges::reverse(ambas);
        TLinhasDoCaixa linhas;
        for (const auto& linha : ambas)
            if (!EhZero(linha.valor)) linhas.linhas[linhas.quantas++] = linha;
        return linhas;
    }

    void ImprimirLinha(const TLinhaDetalhada& linha, std::string_view documentoExportado) {
        const auto valor = FormatarValor(linha.valor);
        std::string_view debito = valor, credito = " ";
        // The column of the other side gets a blank, not a zero.
        if (linha.lado != ntDevedora) std::swap(debito, credito);
        R2.SetValue(FDia);
        R3.SetValue(debito);
        R4.SetValue(credito);
        R5.SetValue(linha.identificacao);
        R10.SetValue(linha.filial);
        // Debits are handed to the pages before the line prints and credits after it. AposSection
        // adds the pending debit as soon as a detail band is out, so the two calls must stay on
        // their sides of Imprimir.
        if (linha.lado == ntDevedora) FPaginas.TransportarDebito(linha.valor);
        FLinha.Imprimir(linha.historico);
        if (linha.lado == ntCredora) FPaginas.TransportarCredito(linha.valor);
        if (FPaginas.Exporta()) FPaginas.Exportar({"", linha.historico, "", "", FDia, documentoExportado, debito, credito});
        // Lines feed the day's total as they print, folded ones by their sums.
        FTotalDia.Somar(linha.lado, linha.valor);
    }

    void ImprimirTotaisDia() {
        R1.SetValue(FDia);
        R2.SetValue(FormatarValor(FTotalDia.debito));
        R3.SetValue(FormatarValor(FTotalDia.credito));
        // The day is closed before its total prints, so a page that the total starts shows neither
        // a carried balance nor a continued account.
        FPaginas.ZerarTransporte();
        FPaginas.Continuacao().Fechar();
        FPaginas.Exportar({"", "Totais do Dia ", "", "", FDia, "", R2.GetAsString(), R3.GetAsString()});
        FReport.RepPrintSection(scTotalDia);
    }

    /// Valid until the next line's.
    std::string_view Identificacao(const TLancamento& lancamento) {
        switch (FOpcoes.incDetalhado) {
            // Each call rewrites FChave, which is why the text lasts only until the next line.
            case idSequencia: FChave.Escrever(lancamento.chave); return FChave.Texto();
            case idDocumento: return lancamento.documento;
            case idData: return FDia;
            default: return {};
        }
    }

    int Natureza(const TConta& conta) const { return BuscarNaturezaGrupoCtb(FEmpresa, conta.classif); }

    TPaginasDiario& FPaginas;
    TnrwReport& FReport;
    const TOpcoesDiario& FOpcoes;
    const int FOrdem;
    TnpqParamItem &R1, &R2, &R3, &R4, &R5;
    TnpqParamItem &R10, &C1, &C2, &C3;
    const TLinhaQuebrada FLinha;

    const TCodigo FEmpresa;
    TLancamentosDiario FLancamentos;
    const TPlanoContas FPlano;
    const std::map<TCodigo, THistoricosCaixa> FCaixas;
    bool FImprimiuConta = false;

    // The day being printed.
    std::string FDia;
    // Refilled for each day together with FPartidas, whose sides point into it; neither may be
    // changed alone.
    std::vector<TLancamento> FDoDia;
    std::vector<TPartida> FPartidas;
    TDebitoCredito FTotalDia;
    /// Of the line being printed, when the sequence identifies it.
    TDigitos FChave;
};

}  // namespace

// The object serves one book, so its entries, plan and cash accounts are read anew for that book's
// company.
bool ImprimirModeloDetalhado(TPaginasDiario& paginas, const TLivroDiario& livro) {
    return TDiarioDetalhado{paginas, livro}.Imprimir();
}
