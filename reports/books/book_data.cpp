/*
 * Serves the books with lookups that are loaded once and then answered from memory, next to small
 * helpers for page headers, quotations and two-sided totals. The chart of accounts and the
 * narratives load whole in their constructors and do not change afterwards, so the pointers and
 * views they hand out stay good while the object lives. The lock on unbalanced companies works on
 * demand instead, through one data module that it points at each company in turn.
 */
#include "book_data.h"

#include "frame/account_chart.h"
#include "frame/account_roles.h"
#include "host/accounting.h"
#include "host/classification.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// The inner join leaves no rows for a company without the consolidation flag, while the left joins
// keep a cash account that lacks one or both narratives.
constexpr char SQLCaixas[] = R"(
    select DEF.CONTACTB, HD.DESCRHISTCTB DESCRDEB, HC.DESCRHISTCTB DESCRCRED
    from DEFPLANOESPEC DEF
    join CFGEMPRESACTB C on C.CODIGOEMPRESA = DEF.CODIGOEMPRESA and C.CONSOLIDACONTACAIXA = 1
    left join HISTORICOCTB HD on HD.CODIGOHISTCTB = DEF.CODIGOHISTCTBDEB
    left join HISTORICOCTB HC on HC.CODIGOHISTCTB = DEF.CODIGOHISTCTBCRED
    where DEF.CODIGOEMPRESA = :pCodigoEmpresa and DEF.TIPOCONTA = :pPapel)";

}  // namespace

void ExibirPeriodo(TnpqPowerParam& params, TPeriodo periodo) {
    params.SetValues("pDataInicial", periodo.inicial);
    params.SetValues("pDataFinal", periodo.final);
}

TnUtilCotacao CotacaoDoDia(TCodigo moeda, TData data) { return moeda > 0 ? TnUtilMoeda{moeda}.GetCotacao(data) : TnUtilCotacao{}; }

int ContarFiliais(TCodigo empresa) {
    return PegarQtdRegistro("ESTAB", "CODIGOESTAB", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
}

// Any side other than ntDevedora adds to the credit.
void TDebitoCredito::Somar(int lado, double valor) { (lado == ntDevedora ? debito : credito) += valor; }

TDebitoCredito& TDebitoCredito::operator+=(const TDebitoCredito& outro) {
    debito += outro.debito;
    credito += outro.credito;
    return *this;
}

TPlanoContas::TPlanoContas(TCodigo empresa, TCodigo idioma) {
    for (const auto& linha : LerPlanoDeContas(empresa, idioma)) {
        const TConta conta{linha.conta, linha.classif, linha.descricao, linha.Sintetica()};
        FContas.emplace(conta.codigo, conta);
        // Title accounts are found by classification too; try_emplace lets the first one read keep
        // a classification that a later one repeats.
        if (conta.sintetica) FTitulos.try_emplace(conta.classif, conta.codigo);
    }
}

const TConta* TPlanoContas::Procurar(TCodigo conta) const {
    const auto achada = FContas.find(conta);
    return achada == FContas.end() ? nullptr : &achada->second;
}

const TConta* TPlanoContas::ProcurarTitulo(const std::string& classif) const {
    const auto achado = FTitulos.find(classif);
    return achado == FTitulos.end() ? nullptr : Procurar(achado->second);
}

THistoricos::THistoricos() {
    for (auto linhas = ExecutarSQL("select CODIGOHISTCTB, DESCRHISTCTB from HISTORICOCTB"); !linhas.Eof(); linhas.Next())
        FDescricoes.emplace(linhas["CODIGOHISTCTB"].AsInteger(), Trim(linhas["DESCRHISTCTB"].AsString()));
}

std::string_view THistoricos::Descricao(const TField& codigo) const {
    if (codigo.IsNull()) return {};
    const auto achada = FDescricoes.find(codigo.AsInteger());
    return achada == FDescricoes.end() ? std::string_view{} : achada->second;
}

std::map<TCodigo, THistoricosCaixa> LerCaixasConsolidados(TCodigo empresa) {
    std::map<TCodigo, THistoricosCaixa> caixas;
    for (auto linhas = ExecutarSQL(SQLCaixas, {empresa, int{pcCaixa}}); !linhas.Eof(); linhas.Next())
        caixas[linhas["CONTACTB"].AsInteger()] = {linhas["DESCRDEB"].AsString(), linhas["DESCRCRED"].AsString()};
    return caixas;
}

TBloqueioDiferencas::TBloqueioDiferencas(TnrwReport& report, TData dataFinal)
    : FReport{report}, FDiferencas{CriarDMNovo<TnDMValorSaldoDebCred>("TnDMValorSaldoDebCred")} {
    FDiferencas->SetDataFinal(dataFinal);
}

bool TBloqueioDiferencas::Bloqueada(const TEmpresa& empresa) {
    // The answer is kept by company, so a second call neither opens the differences again nor
    // posts the error twice.
    if (FExaminadas.contains(empresa.codigo)) return FExaminadas.at(empresa.codigo);
    // The company has to be set before the differences are opened; the final date was set once, in
    // the constructor.
    FDiferencas->SetCodigoEmpresa(empresa.codigo);
    FDiferencas->AbrirDiferencaGlobal();
    const bool bloqueada = FExaminadas[empresa.codigo] = !FDiferencas->Diferencas().IsEmpty();
    if (bloqueada)
        AvisarEmpresa(FReport, empresa, "Possui diferenças nos lançamentos! Relatório desta empresa foi bloqueado.",
                      TTipoMensagem::Erro);
    return bloqueada;
}
