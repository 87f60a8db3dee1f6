/*
 * Walks the sorted rows of the main dataset and prints them inside nested blocks, each opened
 * before its first row and totalled after its last. After a row, the walk finds the outermost
 * level at which the next row differs, and that one value decides which totals close now and which
 * blocks open on the next turn. The open blocks hold the running sums, and derived classes print
 * through the virtual methods. Sorting must come first, since a block is recognised only by
 * comparing neighbouring rows.
 */
#include "initial_loads.h"

#include "frame/amounts.h"
#include "frame/companies.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/accounting.h"
#include "host/format.h"

TListagemImplantacao::TListagemImplantacao(TnrwReport& report, const TOpcoesImplantacao& opcoes)
    : FReport{report},
      FParams{report.GetParams()},
      FDados{report.MainDataSet()},
      FLinha{opcoes.porConta ? CadastroMoeda : CadastroConta},
      FOpcoes{opcoes},
      FCadastros{{{"Empresa", "CodigoEmpresa", "NomeEmpresa"},
                  {"Filial", "CodigoEstab", "NomeEstab"},
                  opcoes.porConta ? CadastroConta : CadastroMoeda}},
      FCabecalho{report, CabecalhoSimples()} {}

void TListagemImplantacao::Imprimir() {
    Ordenar();
    TNivel quebra = nvEmpresa;
    for (FDados.First(); !FDados.Eof(); FDados.Next()) {
        if (quebra == nvEmpresa && FDados.RecNo() > 1) ReiniciarPaginas(FReport);
        AbrirBlocos(quebra);
        SomarEImprimirLinha();
        if (InformarProgresso(FReport, FDados)) return;
        quebra = QuebraAposLinha();
        // Totals close from the inside out. If the next row keeps the company but changes the
        // branch, `quebra` is 1: the group's total prints, then the branch's, and the next turn
        // opens both again. At nvLinha nothing closes.
        for (int nivel = nvGrupo; nivel >= quebra; --nivel) ImprimirTotal(FBlocos[nivel], quebra);
    }
}

void TListagemImplantacao::Ordenar() {
    TnStringArray colunas{FCadastros[nvEmpresa].codigo, FCadastros[nvFilial].codigo};
    if (FOpcoes.ordem == ogPorCodigo) colunas.push_back(FCadastros[nvGrupo].codigo);
    if (FOpcoes.ordem == ogPorNome) colunas.push_back(FCadastros[nvGrupo].nome);
    colunas.push_back(FLinha.codigo);
    FDados.SetIndexFieldNames(Juntar(colunas, ";"));
}

void TListagemImplantacao::AbrirBlocos(TNivel desde) {
    for (int nivel = desde; nivel < nvLinha; ++nivel) {
        const auto& [legenda, codigo, nome] = FCadastros[nivel];
        // Assigning a whole new block also puts both sums back to zero.
        FBlocos[nivel] = {.nivel = static_cast<TNivel>(nivel),
                          .legenda = legenda,
                          .codigo = FDados[codigo].AsInteger(),
                          .descricao = FDados[codigo].AsString() + " " + FDados[nome].AsString()};
        if (nivel == nvEmpresa)
            FCabecalho.Executar(FBlocos[nivel].codigo);
        else
            ImprimirCabecalho(FBlocos[nivel]);
    }
}

void TListagemImplantacao::SomarEImprimirLinha() {
    const double valor = FDados[FOpcoes.colunaValor].AsFloat();
    const bool devedora = FDados[FOpcoes.colunaNatureza].AsInteger() == ntDevedora;
    // The amount goes straight into all three blocks, so no total depends on an inner one having
    // closed.
    for (auto& bloco : FBlocos) {
        double& total = devedora ? bloco.debito : bloco.credito;
        total = RoundValor(total + valor);
    }
    ImprimirLinha(devedora ? TLados{.debito = FormatarValor(valor)} : TLados{.credito = FormatarValor(valor)});
}

// It only peeks at the next row: a page that starts among the totals must still see the row that they close.
TListagemImplantacao::TNivel TListagemImplantacao::QuebraAposLinha() {
    if (FDados.RecNo() == FDados.RecordCount()) return nvEmpresa;
    FDados.Next();
    // Compared from the outside in, so an equal branch code under another company still breaks at
    // the company.
    int nivel = nvEmpresa;
    while (nivel < nvLinha && FDados[FCadastros[nivel].codigo].AsInteger() == FBlocos[nivel].codigo) ++nivel;
    FDados.Prior();
    return static_cast<TNivel>(nivel);
}
