// The simplified journal: each entry with both its accounts, by day. Only the graphic layout has day totals.
#include <unordered_map>

#include "frame/amounts.h"
#include "frame/paging.h"
#include "host/format.h"
#include "journal_columns.h"
#include "journal_models.h"
#include "wrapped_line.h"

namespace {

// A day starts on the next page unless this many of its separator still fit.
constexpr int EspacosAntesDoDia = 10;

class TDiarioSimplificado {
public:
    // Every part is built from the arguments, none from another member.
    TDiarioSimplificado(TPaginasDiario& paginas, const TLivroDiario& livro)
        : FPaginas{paginas},
          FReport{paginas.Report()},
          FParams{paginas.Report().GetParams()},
          FOpcoes{paginas.Opcoes()},
          R1{paginas.Report().GetParams()["R1"]},
          R2{paginas.Report().GetParams()["R2"]},
          R4{paginas.Report().GetParams()["R4"]},
          R10{paginas.Report().GetParams()["R10"]},
          FLinha{
              paginas.Report(),
              {.grafico = paginas.Opcoes().grafico,
               .section = paginas.Opcoes().comDescricoes ? scLinhaDescricoes : scLinhaCodigos,
               // The accounts stand whole on the first band; with their descriptions, the text layout's memos wrap them.
               .colunas = {{.variavel = "R3",
                            .objeto = HistoricoSimplificado(paginas.Opcoes()),
                            .limite = paginas.Opcoes().comDescricoes ? 33 : 68},
                           {.variavel = "R1", .objeto = paginas.Opcoes().comDescricoes ? "EtqContaDebitoD13" : "", .inteira = true},
                           {.variavel = "R2",
                            .objeto = paginas.Opcoes().comDescricoes ? "EtqContaCreditoD13" : "",
                            .inteira = true}},
               .soNaUltima = {"R4", "R10"},
               .manterJuntas = [&livro = paginas.Livro()](int section, int bandas) { livro.ManterBandasJuntas(section, bandas); }}},
          FLancamentos{paginas.Report(), livro} {
        if (FOpcoes.comDescricoes) FPlano.emplace(livro.empresa.codigo, FOpcoes.idioma);
    }

    bool Imprimir() {
        FPaginas.Livro().ReiniciarZebra();
        if (FLancamentos.Eof()) return false;
        ImprimirDia(/*exportarTitulo=*/true);
        while (!FLancamentos.Eof() && !FLancamentos.Cancelado()) {
            SepararDias();
            ImprimirDia(/*exportarTitulo=*/!FOpcoes.grafico);
        }
        return true;
    }

private:
    void ImprimirDia(bool exportarTitulo) {
        const TData dia = FLancamentos.Data();
        const auto data = DateToStr(dia);
        const auto primeiro = FLancamentos.Proximo();
        R1.SetValue(data);
        // The heading keeps the first entry, every line of it, and the day's total too when that entry is the day's last.
        const TSectionQtd primeira = Espaco(primeiro);
        if (ComTotal(dia))
            FPaginas.Livro().ManterJuntas(scDia, {{scDia}, primeira, {scTotalDia}});
        else
            FPaginas.Livro().ManterJuntas(scDia, {{scDia}, primeira});
        FReport.RepPrintSection(scDia);
        if (exportarTitulo) FPaginas.Exportar({"Data: " + data, "", "", "", ""});

        FPaginas.Continuacao().Abrir(0, {data});
        ImprimirLancamento(primeiro);
        double total = primeiro.valor;
        while (!FLancamentos.Cancelado() && FLancamentos.RestaNoDia(dia)) {
            const auto lancamento = FLancamentos.Proximo();
            if (ComTotal(dia)) FPaginas.ManterComOTotalDoDia(Espaco(lancamento));
            ImprimirLancamento(lancamento);
            total += lancamento.valor;
        }
        // Nothing more of the day goes on: the text layout's sheet of spilled signatures or blank back page is not its
        // continuation.
        FPaginas.Continuacao().Fechar();
        if (FOpcoes.grafico) ImprimirTotaisDia(data, total);
    }

    void SepararDias() {
        if (FOpcoes.comDescricoes) {
            if (!FOpcoes.grafico || FReport.CanPrintSection(scEspaco, EspacosAntesDoDia))
                FReport.RepPrintSection(scEspaco);
            else
                FPaginas.Livro().TerminarPagina();
        }
    }

    /// The room that an entry's line takes on the page.
    TSectionQtd Espaco(const TLancamento& lancamento) {
        return FLinha.Espaco({lancamento.historico, Conta(lancamento.contaDebito), Conta(lancamento.contaCredito)});
    }

    /// Whether the line just read is the day's last, and the day's total follows it.
    bool ComTotal(TData dia) const { return FOpcoes.grafico && !FLancamentos.RestaNoDia(dia); }

    void ImprimirLancamento(const TLancamento& lancamento) {
        const auto &debito = Conta(lancamento.contaDebito), &credito = Conta(lancamento.contaCredito);
        const auto valor = FormatarValor(lancamento.valor);
        R4.SetValue(valor);
        R10.SetValue(lancamento.filial);
        FLinha.Imprimir({lancamento.historico, debito, credito});
        FPaginas.Exportar({"", debito, credito, lancamento.historico, valor});
        // With one amount column, what is carried is the day's sum so far.
        FPaginas.TransportarCredito(lancamento.valor);
    }

    void ImprimirTotaisDia(const std::string& data, double total) {
        R1.SetValue(data);
        R2.Clear();
        FParams.SetValues("R3", FormatarValor(total));
        FPaginas.ZerarTransporte();
        FPaginas.Exportar({data, "", FormatarValor(total), "Totais do Dia ", ""});
        FReport.RepPrintSection(scTotalDia);
    }

    /// Made once for each account of the book.
    const std::string& Conta(TCodigo codigo) {
        const auto [texto, novo] = FContas.try_emplace(codigo);
        if (novo) texto->second = DescreverConta(codigo);
        return texto->second;
    }

    std::string DescreverConta(TCodigo codigo) const {
        if (!FPlano) return codigo == 0 ? "" : std::to_string(codigo);
        const auto* conta = FPlano->Procurar(codigo);
        return conta ? std::to_string(codigo) + "  " + conta->descricao : "";
    }

    TPaginasDiario& FPaginas;
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TOpcoesDiario& FOpcoes;
    TnpqParamItem &R1, &R2, &R4, &R10;
    const TLinhaQuebrada FLinha;
    TLancamentosDiario FLancamentos;
    std::optional<TPlanoContas> FPlano;
    std::unordered_map<TCodigo, std::string> FContas;
};

}  // namespace

bool ImprimirModeloSimplificado(TPaginasDiario& paginas, const TLivroDiario& livro) {
    return TDiarioSimplificado{paginas, livro}.Imprimir();
}
