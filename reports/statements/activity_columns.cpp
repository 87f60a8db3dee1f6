/*
 * Lays out the amounts of one company in columns, one for each activity and a last one for the
 * total. The constructor clears the labels of the company before, fills FColunas in order of name
 * and maps each activity's code to its index there; Distribuir then shares out the width. After
 * that, each account needs Limpar and then its amounts through Escrever and EscreverTotal. A
 * column reaches its labels by suffix, "1" to "11" or "Total", added to pTitAtiv and pAtiv.
 */
#include "activity_columns.h"

#include <cmath>

#include "frame/amounts.h"
#include "frame/layout.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr int MaximoAtividades = 11;

// Any overlap with the period is enough: an activity that runs from January to March is found for
// February alone.
constexpr char SQLAtividades[] = R"(
    select A.CODIGOATIVDIF, A.DESCRATIVDIF, A.DATAFINAL
    from ATIVDIFERENC A
    where A.CODIGOEMPRESA = :pCodigoEmpresa and A.DATAFINAL >= :pDataInicial and A.DATAINICIAL <= :pDataFinal)";

void AvisarExcedentes(TnrwReport& report, const TEmpresa& empresa, const TnStringArray& excedentes) {
    report.MsgMensagem(TTipoMensagem::Aviso,
                       "A empresa '" + empresa.nome + "' apresenta mais de 11 atividades, as atividades excedentes('" +
                           Juntar(excedentes, "', '") + "') não serão demonstradas por falta de espaço no relatório.");
}

}  // namespace

TColunasAtividades::TColunasAtividades(TnrwReport& report, const TEmpresa& empresa, TPeriodo periodo) : FReport{report} {
    auto& params = report.GetParams();
    TVariaveisLinha{params, {{"pTitAtiv", MaximoAtividades}, {"pAtiv", MaximoAtividades}}}.Limpar();

    auto atividades = ExecutarSQL(SQLAtividades, {empresa.codigo, periodo.inicial, periodo.final});
    atividades.SetIndexFieldNames("DESCRATIVDIF;CODIGOATIVDIF");  // by name, as a reader looks them up
    atividades.First();
    const auto CODIGOATIVDIF = atividades["CODIGOATIVDIF"], DESCRATIVDIF = atividades["DESCRATIVDIF"],
               DATAFINAL = atividades["DATAFINAL"];
    TnStringArray notas, excedentes;
    for (; !atividades.Eof(); atividades.Next()) {
        auto titulo = DESCRATIVDIF.AsString();
        // Tested before the footnotes, so an activity without a column takes no note number. It
        // stays out of the map too, and Escrever returns false for it.
        if (FColunas.size() == MaximoAtividades) {
            excedentes.push_back(titulo);
            continue;
        }
        // An activity that ends on the last day of the period also counts as ended. The first such
        // gets "(1)" both in its title and in its note.
        if (DATAFINAL.AsDate() <= periodo.final) {
            const auto marca = "(" + std::to_string(notas.size() + 1) + ")";
            titulo += marca;
            notas.push_back("    " + marca + " Descontinuada em " + DateToStr(DATAFINAL.AsDate()));
        }
        // The index is taken before the column is added: the third activity has index 2 and suffix
        // "3".
        FDicAtividades[CODIGOATIVDIF.AsInteger()] = FColunas.size();
        FColunas.push_back({.sufixo = std::to_string(FColunas.size() + 1)});
        params.SetValues("pTitAtiv" + FColunas.back().sufixo, titulo);
    }
    if (!excedentes.empty()) AvisarExcedentes(report, empresa, excedentes);
    params.SetValues("pRodape", Juntar(notas, ""));
    Distribuir();
}

void TColunasAtividades::Distribuir() {
    // With three activities, 810 / 4 = 202.5 rounds to 202, less 2 is 200. The columns start at
    // 213, 414 and 615, and the total at 816. With none, the total takes all the width, 808.
    constexpr int PrimeiraColuna = 213, LarguraTotal = 810, Folga = 2;
    // Halves go to the even neighbour.
    const int largura = static_cast<int>(std::lrint(LarguraTotal / static_cast<double>(FColunas.size() + 1))) - Folga;
    int left = PrimeiraColuna;
    const auto posicionar = [&](TColuna& coluna) {
        coluna.left = left;
        PosicionarObjetos(FReport, {"pTitAtiv" + coluna.sufixo, "pAtiv" + coluna.sufixo}, left, largura);
        left += largura + 1;
    };
    for (auto& coluna : FColunas) posicionar(coluna);
    posicionar(FTotal);
}

// The total's cell is not emptied here and keeps its last amount until EscreverTotal replaces it.
void TColunasAtividades::Limpar() const {
    for (const auto& coluna : FColunas) FReport.GetParams()["pAtiv" + coluna.sufixo].Clear();
}

bool TColunasAtividades::Escrever(TCodigo atividade, double valor) const {
    const auto coluna = FDicAtividades.find(atividade);
    if (coluna == FDicAtividades.end()) return false;
    Escrever(FColunas[coluna->second], valor);
    return true;
}

/// A negative amount moves right by the width of its closing parenthesis, so that the commas stay in one line.
void TColunasAtividades::Escrever(const TColuna& coluna, double valor) const {
    constexpr int LarguraParentese = 4;
    const auto nome = "pAtiv" + coluna.sufixo;
    // Placed anew for every amount, positive ones too, which undoes the shift left by a negative
    // one in the row above. A column at 414 moves to 418 and back.
    PosicionarObjetos(FReport, {nome}, coluna.left + (EhNegativo(valor) ? LarguraParentese : 0));
    FReport.GetParams().SetValues(nome, FormatValorCtb(valor));
}
