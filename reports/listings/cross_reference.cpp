/*
 * Prints pairs as groups of lines, with either side of the relation able to act as the group. The
 * chosen sides determine the sort order, and the sort in turn makes each group one unbroken run of
 * rows. Two nested loops share the dataset's cursor: the outer one opens a group and the inner one
 * consumes its rows, so the outer loop has no step of its own.
 */
#include "cross_reference.h"

#include "frame/breaks.h"
#include "frame/paging.h"
#include "frame/progress.h"

namespace {

enum TSection : int { scGrupo = 8, scLinha = 9, scEntreGrupos = 10 };

constexpr int QuebraPeloSegundo = 2;
constexpr int OrdemPorCodigo = 1;

// For a company's relation in the order of descriptions this gives CODIGOEMPRESA, the group's
// description, its code, then the line's code. The owner stays first so that its pages are not
// split up.
std::string Ordem(const TRelacao& relacao, const TLado& grupo, const TLado& linha, bool porCodigo) {
    TnStringArray colunas;
    if (relacao.dono) colunas.push_back(ColunaDoDono(*relacao.dono));
    // In the order of descriptions, groups that read the same stay apart by their code: otherwise their lines would interleave.
    if (!porCodigo) colunas.push_back(grupo.colunaDescricao);
    colunas.push_back(grupo.colunaCodigo);
    colunas.push_back(linha.colunaCodigo);
    return Juntar(colunas, ";");
}

}  // namespace

void ImprimirRelacao(TnrwReport& report, const TRelacao& relacao) {
    auto& params = report.GetParams();
    auto& dados = report.MainDataSet();
    const bool invertida = params.Inteiro("pQuebra") == QuebraPeloSegundo;
    const TLado& grupo = invertida ? relacao.segundo : relacao.primeiro;
    const TLado& linha = invertida ? relacao.primeiro : relacao.segundo;
    params.SetValues("pTitulo", linha.titulo);
    // Without poStep_1 the default selects the order of codes; a value other than 1 selects
    // descriptions.
    dados.SetIndexFieldNames(Ordem(relacao, grupo, linha, params.Inteiro("poStep_1", OrdemPorCodigo) == OrdemPorCodigo));

    // Without an owner the field is unbound, so all rows make one run.
    const auto dono = relacao.dono ? dados[ColunaDoDono(*relacao.dono)] : TField{};
    const auto codigoGrupo = dados[grupo.colunaCodigo], descricaoGrupo = dados[grupo.colunaDescricao];
    const auto codigoLinha = dados[linha.colunaCodigo], descricaoLinha = dados[linha.colunaDescricao];
    // PlanoPadrao stands in for a missing owner because TPaginasListagem builds a header block
    // only for companies.
    TPaginasListagem paginas{report, relacao.dono.value_or(TDono::PlanoPadrao)};

    for (dados.First(); !dados.Eof();) {
        paginas.Entrar(dono.AsInteger());
        ManterJuntas(report, {{scEntreGrupos}, {scGrupo}, {scLinha}});
        // The gap separates groups on the same page. The check follows ManterJuntas, which may
        // have just ended the page, and then no gap is wanted at the top of the next one.
        if (!report.CSLIsPageEnd()) report.RepPrintSection(scEntreGrupos);
        params.SetValues("pCabecalho", grupo.prefixo + codigoGrupo.AsString() + " " + descricaoGrupo.AsString());
        report.RepPrintSection(scGrupo);
        // The owner is part of the break, so equal group codes of two owners remain two groups.
        for (const TQuebra quebra{dados, {dono, codigoGrupo}}; quebra.Continua(); dados.Next()) {
            params.SetValues("R1", codigoLinha.AsString());
            params.SetValues("R2", descricaoLinha.AsString());
            report.RepPrintSection(scLinha);
            if (InformarProgresso(report, dados)) return;
        }
    }
}
