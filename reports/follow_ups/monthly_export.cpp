/*
 * Copies the displayed texts of the monthly follow-up into export records. One list of columns
 * gives both the field definitions and the values, which keeps the two in the same order. The
 * company must be set before a record is added, and a line must be added while the parameters
 * still hold its texts.
 */
#include "monthly_export.h"

#include "frame/amounts.h"
#include "periods.h"

namespace {

using TColuna = TExportacaoMensal::TColuna;

// The montante mark makes IncluirLinhaDados treat the text as an amount and turn its parentheses
// into a minus sign.
TColuna Montante(std::string nome, std::string titulo, std::string valor) {
    return {.campo = {std::move(nome), TFieldType::Texto, 30},
            .titulo = std::move(titulo),
            .valor = std::move(valor),
            .montante = true};
}

std::vector<TColuna> ListarColunas(int meses, bool comVariacao) {
    std::vector<TColuna> colunas{{{"CONTACTB", TFieldType::Texto, 30}, "pCabContaCtb", "pConta"},
                                 {{"TIPOCONTA", TFieldType::Texto, 1}, "pCabTipoConta", "pTipoConta"},
                                 {{"DESCRCONTA", TFieldType::Texto, 100}, "pCabDescrConta", "pDescrConta"}};
    // Two months with variation give PERIODO1, PERCPERIODO1, PERIODO2, PERCPERIODO2 and then the
    // average.
    for (int mes = 1; mes <= meses; ++mes) {
        colunas.push_back(Montante(Numerado("PERIODO", mes), Numerado("C", mes), Numerado("D", mes)));
        if (comVariacao) colunas.push_back(Montante(Numerado("PERCPERIODO", mes), Numerado("PercC", mes), Numerado("PercD", mes)));
    }
    if (comVariacao) colunas.push_back(Montante("RECEITATOTALMEDIA", "CReceitaTotalMedia", "DReceitaTotalMedia"));
    return colunas;
}

TFieldDefs Campos(const std::vector<TColuna>& colunas) {
    // The company comes first here because each title or line record starts with FEmpresa; the two
    // must change together.
    TFieldDefs campos{{"CODIGOEMPRESA", TFieldType::Inteiro}};
    for (const auto& coluna : colunas) campos.push_back(coluna.campo);
    return campos;
}

/// "(1.234,56)" becomes "-1.234,56".
std::string TrocarParenteses(std::string_view texto) { return StringReplace(StringReplace(texto, "(", "-"), ")", ""); }

}  // namespace

TExportacaoMensal::TExportacaoMensal(TnrwReport& report, int colunas, bool comVariacao)
    : TExportacaoMensal{report, ListarColunas(colunas, comVariacao)} {}

// Every part is built from the arguments, none from another member.
TExportacaoMensal::TExportacaoMensal(TnrwReport& report, const std::vector<TColuna>& colunas)
    : FParams{report.GetParams()}, FColunas{colunas}, FExportacao{report, Campos(colunas)} {}

void TExportacaoMensal::IncluirCabecalhoDados() {
    // Until FecharCabecalho is called, each call adds a record, so titles that take several lines
    // are all exported.
    if (FIncluiuRegistroDadosCabecalho) return;
    TValores linha{FEmpresa};
    for (const auto& coluna : FColunas) linha.emplace_back(LimparAcentuacao(FParams.GetValues(coluna.titulo)));
    FExportacao.Dados().AppendRecord(linha);
}

void TExportacaoMensal::IncluirLinhaDados() {
    TValores linha{FEmpresa};
    for (const auto& coluna : FColunas) {
        const auto& texto = FParams.GetValues(coluna.valor);
        // Amounts only have their sign rewritten, while the other texts lose their accents.
        linha.emplace_back(coluna.montante ? TrocarParenteses(texto) : LimparAcentuacao(texto));
    }
    FExportacao.Dados().AppendRecord(linha);
}
