/*
 * Runs the merged trial balance company by company: the provider computes the rows, they are read
 * ahead in ID order, and those that print are formatted, exported and sent to the page. FParams
 * links the steps, since PreencherLinha writes the cells there and the export reads them back.
 * FBases carries the percentage bases from one printed line to the next, so lines must be filled
 * once each and in order. The derived class decides through its hooks where blank lines go, how a
 * line prints and how a company ends.
 */
#include "merged_trial.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "frame/account_text.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"

// The caller names the flag for graphic mode, and ReportFor counts as on when the report does not
// set it.
TOpcoesPaginas PaginasDoMesclado(const TnpqPowerParam& params, std::string_view paramGrafico) {
    const bool grafico = params.Flag(paramGrafico);
    // Read before the options are built, so that nothing raises once part of them holds memory.
    const bool entrelinhas = params.Flag("ReportFor", true);
    TRecParams assinaturas = LerAssinaturasCentros(params, {scAssinaturas, scMaisAssinaturas});
    return {.sectionLinha = scLinha,
            .cabecalho = LerOpcoesCabecalho(params, SemLogotipo, {scCabecalho, scCabecalho}, scTitulos),
            .entrelinhas = {.aplicar = entrelinhas, .grafico = grafico},
            .paginacao = {.grafico = grafico, .sectionFecho = scFecho, .sectionEspaco = scLinhaEmBranco},
            .encerramento = {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                             .assinaturas = std::move(assinaturas)},
            .quebraReiniciaZebra = true,
            .continuacao = {scContinuacao, {"C1"}}};
}

// Returns every match, those of the titles band before those of the line band, and an empty list
// when no object has the name.
std::vector<TnpqObject*> ObjetosDaColuna(TnrwReport& report, const TOpcoesPaginas& paginas, std::string_view nome) {
    std::vector<TnpqObject*> objetos;
    for (const int section : {paginas.cabecalho.sectionTitulos, paginas.sectionLinha})
        for (auto* objeto : report.GetObjects(section))
            if (SameText(objeto->name, nome)) objetos.push_back(objeto);
    return objetos;
}

// Every part is built from the arguments, none from another member.
TBalanceteMesclado::TBalanceteMesclado(TnrwReport& report, const TOrientacao& orientacao)
    : FReport{report},
      FParams{report.GetParams()},
      FOrientacao{orientacao},
      FDebitoCredito{ListarDebitoCredito(report.GetParams())},
      FPularLinha{report.GetParams().Flag("pPularLinha")},
      FPaginas{report, orientacao.paginas},
      FProvedor{CriarProvedorCentros(report, {{"pTipoMesclarPlano", int{orientacao.mesclar}}})},
      FColunas{Colunas(ListarDebitoCredito(report.GetParams()), orientacao.comMovimento)},
      FExportacao{report, CamposExportacao(orientacao.exportarConta,
                                           Colunas(ListarDebitoCredito(report.GetParams()), orientacao.comMovimento))} {
    for (const auto& coluna : FColunas) FParams.SetValues(coluna.paramTitulo, coluna.titulo);
    EscreverNomeMoeda();
}

// The order here is the order of the export's fields, while numero picks the cell: the optional
// movement comes before the closing balance but prints in R7, not R5. A percentage column repeats
// the amount of the column before it.
std::vector<TBalanceteMesclado::TColuna> TBalanceteMesclado::Colunas(bool debitoCredito, bool comMovimento) {
    if (!debitoCredito) {
        return {{2, "T1", "Movimento", Movimento},
                {3, "T2", "%", Movimento, "PERCENTUALMOVIMENTO"},
                {4, "T3", "Saldo Atual", SaldoAtual},
                {5, "T4", "%", SaldoAtual, "PERCENTUALSALDO"}};
    }
    std::vector<TColuna> colunas{
        {2, "T1", "Saldo Anterior", SaldoAnterior}, {3, "T2", "Débito", Debito}, {4, "T3", "Crédito", Credito}};
    if (comMovimento) colunas.push_back({7, "T7", "Movimento", Movimento});
    colunas.push_back({5, "T4", "Saldo Atual", SaldoAtual});
    return colunas;
}

void TBalanceteMesclado::EscreverNomeMoeda() {
    const auto nome = NomeDaMoeda(FParams);
    FParams.SetValues("pNomeMoeda", nome ? "em " + *nome : " ");
}

// A company that LerEmMoeda turns down is left out altogether, without even FecharEmpresa. One
// that is read but has no rows after the filter still gets its page header and FecharEmpresa, but
// no closing.
void TBalanceteMesclado::ImprimirEmpresa(const TEmpresa& empresa) {
    FEmpresa = empresa.codigo;
    VerificarDiferencasLcto(FEmpresa, FReport);
    if (!LerEmMoeda(FReport, empresa, [&] { FProvedor.Processar({{"pCodigoEmpresa", FEmpresa}}); })) return;
    FProvedor.AvisarMoeda(FReport, empresa);

    auto& saldos = FProvedor.Resultado();
    IniciarEmpresa(saldos);
    saldos.SetFilter(FOrientacao.condicao);
    FPaginas.IniciarEmpresa(empresa);  // also the empty page of a company without rows bears its own name
    if (!saldos.IsEmpty()) {
        // The flag is spent only by a company that has rows, so empty ones ahead of it do not
        // count. Each later company with rows restarts the page numbers.
        if (!std::exchange(FPrimeiraEmpresa, false)) FReport.SetPageNo(0);
        ImprimirLinhas(saldos);
        FPaginas.ImprimirEncerramento();
    }
    FecharEmpresa();
}

void TBalanceteMesclado::ImprimirLinhas(TnClientDataSet& saldos) {
    const int nivel = FParams.Inteiro("pImpNivel");
    // Only an explicit 0 drops the lines without amounts; an empty parameter keeps them.
    const bool omitirZeradas = FParams.Texto("pImpSaldoZero") == "0", quebraGrupo = FParams.Flag("pQuebraGrupo");
    // TemSaldoOuMovimento is given this copy rather than saldos, whose cursor drives the printing
    // loop.
    auto copia = CloneCDS(saldos);
    saldos.SetIndexFieldNames("ID");  // the provider numbers the lines of the merged tree
    const TMapSaldo map{saldos};
    const auto CODIGOCENTROCUSTO = saldos["CODIGOCENTROCUSTO"], LINHAEMBRANCO = saldos["LINHAEMBRANCO"];

    // Read ahead, so that a heading knows the lines that it keeps on its page.
    std::vector<TLinhaMesclada> linhas;
    for (saldos.First(); !saldos.Eof(); saldos.Next())
        linhas.push_back({map.Ler(), map.CONTACTB.Value(), CODIGOCENTROCUSTO.Value(), static_cast<int>(LINHAEMBRANCO.AsInteger())});
    // Runs parallel to linhas: the same index means the same row in both.
    std::vector<bool> impressas;
    for (const auto& linha : linhas)
        impressas.push_back(!PassaDoNivel(linha.classif, nivel) && (!omitirZeradas || TemSaldoOuMovimento(linha, copia)));

    FBases = {};
    // Points into linhas, which must not grow from here on or the pointer would dangle.
    const TLinhaMesclada* anterior = nullptr;
    std::size_t indice = 0;
    // Second pass over the same rows in the same order. The index moves on with the cursor, also
    // for rows that do not print, or linhas[indice] would stop matching the current row.
    for (saldos.First(); !saldos.Eof(); ++indice) {
        if (InformarProgresso(FReport, saldos)) return;
        const TLinhaMesclada& linha = linhas[indice];
        if (impressas[indice]) {
            // An outer line opens a page of its own, if one starts here, and the inner lines after it go on with it.
            if (linha.Externa()) FPaginas.FecharContinuacao();
            // Must come before the export, which takes its amounts from the text that this leaves
            // in the parameters.
            PreencherLinha(linha);
            IncluirLinhaExportacao(linha);
            // Asked before the blank line prints, so that a page break falls ahead of the blank
            // line and not between it and its line.
            ManterComOsDeBaixo(linhas, impressas, indice, anterior);
            if (Separada(linha, anterior)) FPaginas.ImprimirLinhaEmBranco();
            ImprimirLinha(linha, anterior);
            // Opened only after the outer line has printed, so that its own page does not name it
            // twice.
            if (linha.Externa()) Continuar(linha);
            anterior = &linha;
        }
        saldos.Next();
        // The cursor is already on the next row, whose group is compared with that of the row just
        // handled. Rows that were left out are compared too, so a group still ends its page when
        // its last row does not print.
        if (quebraGrupo && PegarGrupoClassif(map.CLASSIFCONTA.AsString()) != PegarGrupoClassif(linha.classif))
            FPaginas.QuebrarPagina();
    }
    FPaginas.FecharContinuacao();
}

// The outer tree is the accounts under mpContasComCentros and the centres otherwise, so the code
// is taken from the field that an outer line has filled.
void TBalanceteMesclado::Continuar(const TLinhaMesclada& externa) {
    const bool centros = FOrientacao.mesclar == mpContasComCentros;
    const auto codigo = centros ? externa.contaCtb : externa.centro;
    FPaginas.AbrirContinuacao(std::string{centros ? "Conta: " : "Centro de Custo: "} + codigo.AsString() + " - " + externa.classif +
                              AposClassificacao + externa.descricao);
}

void TBalanceteMesclado::ManterComOsDeBaixo(std::span<const TLinhaMesclada> linhas, const std::vector<bool>& impressas,
                                            std::size_t indice, const TLinhaMesclada* anterior) {
    // The index comes from the line's address, so this works only for elements of linhas itself,
    // never for a copy.
    const auto imprime = [&](const TLinhaMesclada& linha) { return impressas[&linha - linhas.data()]; };
    // A line heads others when the next line that prints lies beneath it.
    const auto encabecaOutras = [&](const TLinhaMesclada& linha) {
        // Rows that do not print are passed over, so a title whose lines were all left out heads
        // nothing and asks for no room.
        const auto seguinte = std::find_if(linhas.begin() + (&linha - linhas.data()) + 1, linhas.end(), imprime);
        return seguinte != linhas.end() && Encabeca(*seguinte, linha);
    };
    if (!encabecaOutras(linhas[indice])) return;
    const auto juntas = LinhasEBrancasDoCabecalho(
        linhas.subspan(indice), anterior, imprime,
        [&](const TLinhaMesclada& abaixo, const TLinhaMesclada& acima) {
            // The chain goes on only through lines that head others in turn: a title over a title
            // over an account keeps all three together.
            return Encabeca(abaixo, acima) && encabecaOutras(abaixo);
        },
        [&](const TLinhaMesclada& linha, const TLinhaMesclada* acima) { return Separada(linha, acima); });
    FPaginas.ManterLinhasJuntas(juntas.linhas, juntas.brancas);
}

// An outer line heads the inner lines beneath it, and a title, of either tree, the lines of its classification in that tree.
bool TBalanceteMesclado::Encabeca(const TLinhaMesclada& linha, const TLinhaMesclada& acima) {
    if (acima.Externa() && !linha.Externa()) return true;
    return acima.Externa() == linha.Externa() && EstaSob(linha.classif, acima.classif);
}

// Changes FBases, so it must be called once for each printed line, in order. Say that all
// classifications start with 1 and the outer lines show 200 and then 50: both are taken of 200,
// giving 100% and 25%. An inner line of 10 after them is taken of the 50, giving 20%.
TMontantes TBalanceteMesclado::BasePercentual(const TLinhaMesclada& linha) {
    if (const auto chave = Copy(linha.classif, 1, 1); chave != FBases.chaveGrupo) {
        FBases.chaveGrupo = chave;
        FBases.grupo = linha;
    }
    if (!linha.Externa()) return FBases.externa;
    FBases.externa = linha;
    return FBases.grupo;
}

void TBalanceteMesclado::PreencherLinha(const TLinhaMesclada& linha) {
    FParams.SetValues("R0", linha.centro);
    FParams.SetValues("R6", linha.contaCtb);
    FParams.SetValues("R1", linha.classif + AposClassificacao + linha.descricao);

    const auto bases = BasePercentual(linha);
    for (const auto& coluna : FColunas) {
        const double valor = linha.*coluna.montante.valor, base = bases.*coluna.montante.valor;
        const auto variavel = Numerado("R", coluna.numero);
        // A zero base shows 0 instead of dividing; otherwise 50 on a base of 200 shows 25 with
        // four decimals.
        if (coluna.percentual)
            FParams.SetValues(variavel, FormatFloat("#,##0.0000", EhZero(base) ? 0 : valor * 100 / base));
        else
            TColunaValor{FParams, variavel, Numerado("P", coluna.numero), FOrientacao.parenteses}.Escrever(valor);
    }
}

// The amount fields are text because they receive formatted cells. A percentage column has a name
// of its own, since the plain column of the same amount already uses the amount's.
// IncluirLinhaExportacao must add its values in this order.
TFieldDefs TBalanceteMesclado::CamposExportacao(bool exportarConta, std::span<const TColuna> colunas) {
    TFieldDefs campos{{"CODIGOEMPRESA", TFieldType::Inteiro}, {"CENTROCUSTO", TFieldType::Inteiro}};
    if (exportarConta) campos.push_back({"CONTACONTABIL", TFieldType::Real});
    campos.push_back({"CLASSIFCENTRO", TFieldType::Texto, 30});
    campos.push_back({"DESCRCENTRO", TFieldType::Texto, 50});
    for (const auto& coluna : colunas)
        campos.push_back({coluna.percentual ? coluna.percentual : coluna.montante.coluna, TFieldType::Texto, 30});
    return campos;
}

// The amounts are exported as they print.
void TBalanceteMesclado::IncluirLinhaExportacao(const TLinhaMesclada& linha) {
    TValores valores{FEmpresa, linha.centro};
    if (FOrientacao.exportarConta) valores.push_back(linha.contaCtb);
    valores.insert(valores.end(), {linha.classif, linha.descricao});
    // R and P are joined because PreencherLinha gives both to the writer of a single amount.
    for (const auto& coluna : FColunas) {
        const auto numero = std::to_string(coluna.numero);
        valores.emplace_back(FParams.GetValues("R" + numero) + FParams.GetValues("P" + numero));
    }
    FExportacao.Dados().AppendRecord(valores);
}
