/*
 * Builds the list of companies or branches that a report loops over, and prepares each one before
 * it prints. ListarEmpresas takes its rows from the book and sheet dialog or from a query, and
 * LerEmpresas turns either into TEmpresa values, dropping those switched off. For each row,
 * PosicionarCabecalho then sets up the header block. The currency checks run their lookups inside
 * LerEmMoeda, so a currency that cannot be had becomes a posted error and an answer that tells the
 * caller to skip the row.
 */
#include "frame/companies.h"

#include <set>

#include "frame/form.h"
#include "host/accounting.h"
#include "host/currency.h"
#include "host/errors.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

std::string MontarSQLEmpresa(const TnpqPowerParam& params, const TOpcoesEmpresas& opcoes) {
    std::string sql = R"(
        select E.CODIGOEMPRESA, E.NOMEEMPRESA, F.CODIGOESTAB, F.SIGLAESTADO, F.INSCRFEDERAL, F.INSCRESTAD, F.NUMEROREGIST,
               coalesce(C.TIPOINFCABECALHO, 1) TIPOINFCABECALHO
        from EMPRESA E
        left join CFGEMPRESAGEM C on C.CODIGOEMPRESA = E.CODIGOEMPRESA )";
    sql += opcoes.porFilial || opcoes.soComMatriz ? "join" : "left join";
    sql += " ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA ";
    // Still part of the join condition. In the where clause, the test for branch 1 would drop the
    // companies without a head office that the left join is there to keep.
    sql += opcoes.porFilial ? FilterInterval("F.CODIGOESTAB", params.Texto("pCodigoEstab")) : "and F.CODIGOESTAB = 1";
    sql += " where 0 = 0 " + FilterInterval("E.CODIGOEMPRESA", params.Texto("pCodigoEmpresa"));
    return sql + " order by E.CODIGOEMPRESA, F.CODIGOESTAB";
}

// A source without INDICE, such as the query above, switches nothing off. Where the column exists,
// 0 and -1 both mean off.
bool Desligada(const TField& indice) { return indice.Existe() && (indice.AsInteger() == 0 || indice.AsInteger() == -1); }

TEmpresas LerEmpresas(TnClientDataSet& linhas, const TnpqPowerParam& params, const TOpcoesEmpresas& opcoes) {
    TEmpresas empresas;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        auto empresa = EmpresaDaLinha(linhas);
        if (empresa.desligada && !opcoes.comDesligadas) continue;
        if (opcoes.porFilial) empresa.estab = linhas["CODIGOESTAB"].AsInteger();
        // With one report per branch, branch 3 gives "3". Otherwise the row carries the whole
        // selection, such as "1;3", and estab stays 0, which EstabOuMatriz reads as the head
        // office.
        empresa.filiais = opcoes.porFilial ? std::to_string(empresa.estab) : params.Texto("pCodigoEstab");
        empresas.push_back(std::move(empresa));
    }
    return empresas;
}

}  // namespace

std::string TEmpresa::CodigoNome() const { return FormatFloat("0000", static_cast<double>(codigo)) + " " + nome; }

TEmpresa EmpresaDaLinha(const TnClientDataSet& dados) {
    // Columns other than CODIGOEMPRESA go through FindField because the sources differ: the query
    // has no LIVRO, FOLHA or INDICE.
    const auto inteiro = [&](const char* coluna) { return static_cast<int>(dados.FindField(coluna).AsInteger()); };
    const auto texto = [&](const char* coluna) { return dados.FindField(coluna).AsString(); };
    return {.codigo = dados["CODIGOEMPRESA"].AsInteger(),
            .nome = texto("NOMEEMPRESA"),
            .livro = inteiro("LIVRO"),
            .folha = inteiro("FOLHA"),
            .desligada = Desligada(dados.FindField("INDICE")),
            .siglaEstado = texto("SIGLAESTADO"),
            .inscrFederal = texto("INSCRFEDERAL"),
            .inscrEstad = texto("INSCRESTAD"),
            .numeroRegist = texto("NUMEROREGIST"),
            .tipoInfCabecalho = inteiro("TIPOINFCABECALHO")};
}

// Walks the report's own main dataset from its first row and leaves the cursor at the end.
TEmpresas EmpresasDoRelatorio(TnrwReport& report) { return LerEmpresas(report.MainDataSet(), report.GetParams(), {}); }

TEmpresas ListarEmpresas(TnrwReport& report, const TOpcoesEmpresas& opcoes) {
    const auto& params = report.GetParams();
    // The dialog's rows count only per branch. When it has none to give, the optional is empty and
    // the query runs instead.
    auto linhas = opcoes.porFilial && opcoes.livroFolha ? opcoes.livroFolha->Linhas() : std::nullopt;
    if (!linhas) linhas = ExecutarSQL(MontarSQLEmpresa(params, opcoes));
    return LerEmpresas(*linhas, params, opcoes);
}

TEmpresas ListarEmpresasDasFiliais(TnrwReport& report) {
    auto empresas = ListarEmpresas(report);
    const auto filiais = report.GetParams().Texto("pCodigoEstab");
    if (filiais.empty()) return empresas;
    std::set<TCodigo> comAlguma;
    // Lists branches without the dialog's rows, so a branch switched off there still counts as one
    // that the company has.
    for (const auto& filial : ListarEmpresas(report, {.porFilial = true})) comAlguma.insert(filial.codigo);
    // Only picks the wording: "3" is one branch, while a semicolon or a full stop marks a
    // selection of several.
    const bool uma = filiais.find_first_of(";.") == std::string::npos;
    // The predicate also posts the warning. erase_if calls it once for each company, so none is
    // reported twice.
    std::erase_if(empresas, [&](const TEmpresa& empresa) {
        if (comAlguma.contains(empresa.codigo)) return false;
        AvisarEmpresa(report, empresa,
                      (uma ? "Não possui a filial " : "Não possui nenhuma das filiais ") + filiais + " e fica fora do relatório.");
        return true;
    });
    return empresas;
}

TEmpresas EmpresasOuFiliais(TnrwReport& report, const TConfiguracaoLivroFolha& livroFolha) {
    return ListarEmpresas(report, {.porFilial = report.GetParams().Flag("pImpRelCadaFilial"), .livroFolha = &livroFolha});
}

TOpcoesCabecalho LerOpcoesCabecalho(const TnpqPowerParam& params, std::string_view paramLogotipo, std::vector<int> sections,
                                    int sectionTitulos) {
    return {.logotipo = params.Flag(paramLogotipo),
            .livroFolha = params.Flag("pInclLivroFol"),
            .impressaoIndividual = params.Flag("pImpressaoIndividual"),
            .frenteVerso = params.Flag("pFrenteVerso"),
            .folhaInicial = params.Flag("pImpFolhaInicial", true),
            .sections = std::move(sections),
            .sectionTitulos = sectionTitulos,
            .numeroFolha = params.Inteiro("pNumeroFolha", 1),
            .numeroLivro = params.Inteiro("pNumeroLivro", 1),
            .codigoEstab = params.Texto("pCodigoEstab"),
            .porFilial = params.Flag("pImpRelCadaFilial")};
}

void PosicionarCabecalho(TnCabecalhoRelatorio& cabecalho, const TOpcoesCabecalho& opcoes, const TEmpresa& empresa) {
    // The previous branch's page is closed first, so that its footer still shows its own numbers.
    cabecalho.SetCodigoEstab(empresa.filiais);
    cabecalho.Executar(empresa.codigo);
    if (opcoes.porFilial && opcoes.livroFolha) {
        // Zero means that the dialog gave no number. A branch with book 0 and sheet 12, under
        // options with book 5, prints as book 5, sheet 12.
        cabecalho.SetNumeroLivro(empresa.livro != 0 ? empresa.livro : opcoes.numeroLivro);
        cabecalho.SetNumeroFolha(empresa.folha != 0 ? empresa.folha : opcoes.numeroFolha);
    }
}

void VerificarEmpresa(TnrwReport& report, TCodigo empresa) {
    report.GetParams().SetValues("pControleCustoEmpresa", empresa);
    VerificarDiferencasLcto(empresa, report);
}

void AvisarEmpresa(TnrwReport& report, const TEmpresa& empresa, std::string_view texto, TTipoMensagem tipo) {
    report.MsgMensagem(tipo, "Empresa: " + empresa.CodigoNome() + " - " + std::string{texto});
}

std::optional<bool> VerificarMoedaFuncional(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TPeriodo periodo) {
    std::optional<bool> funcional;
    // The result of LerEmMoeda can be ignored: if the lookup raises, `funcional` is never assigned
    // and stays without an answer. Currency 0 gives false without a lookup.
    LerEmMoeda(report, empresa,
               [&] { funcional = moeda != 0 && TemFilialComOpcaoValida(empresa.codigo, moeda, empresa.filiais, periodo); });
    return funcional;
}

bool ExigirCotacao(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TData data) {
    // The quotation itself is dropped; the call is made for the exception it raises when there is
    // none.
    return moeda == 0 || LerEmMoeda(report, empresa, [&] { TnUtilMoeda{moeda}.GetCotacao(data); });
}

bool ExigirCotacao(TnrwReport& report, const TEmpresa& empresa, TCodigo moeda, TPeriodo periodo) {
    const auto funcional = VerificarMoedaFuncional(report, empresa, moeda, periodo);
    // No answer gives false, its error already posted. A row that keeps its books in the currency
    // passes without a quotation; any other needs one at the period's end.
    return funcional && (*funcional || ExigirCotacao(report, empresa, moeda, periodo.final));
}
