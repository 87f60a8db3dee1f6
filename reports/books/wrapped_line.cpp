#include "wrapped_line.h"

TLinhaQuebrada::TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes)
    : FReport{report},
      FSection{opcoes.section},
      FLimite{opcoes.limite},
      FVariavel{report.GetParams()[opcoes.variavel]},
      FObjeto{opcoes.grafico ? report.TextByName(opcoes.objeto) : nullptr} {
    for (const auto nome : opcoes.soNaPrimeira) FSoNaPrimeira.push_back(&report.GetParams()[nome]);
    for (const auto nome : opcoes.soNaUltima) FSoNaUltima.push_back(&report.GetParams()[nome]);
}

void TLinhaQuebrada::Imprimir(std::string_view texto) const {
    ImprimirAtePenultima(texto);
    FReport.RepPrintSection(FSection);
}

void TLinhaQuebrada::ImprimirAtePenultima(std::string_view texto) const {
    if (!Quebra(texto)) return FVariavel.SetValue(texto);
    const auto partes = FReport.WrapText(texto, *FObjeto);

    TnStringArray adiados;
    for (auto* item : FSoNaUltima) {
        adiados.push_back(item->GetAsString());
        item->Clear();
    }
    for (const auto& parte : std::span{partes}.first(partes.size() - 1)) {
        FVariavel.SetValue(parte);
        FReport.RepPrintSection(FSection);
        for (auto* item : FSoNaPrimeira) item->Clear();
    }
    for (std::size_t i = 0; i < adiados.size(); ++i) FSoNaUltima[i]->SetValue(adiados[i]);
    FVariavel.SetValue(partes.back());
}

bool TLinhaQuebrada::Quebra(std::string_view texto) const {
    return FObjeto && (Length(texto) > FLimite || texto.find('\n') != texto.npos);
}
