// What most listings do: name a stored code, and give each company or chart pages of its own.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "frame/breaks.h"
#include "frame/paging.h"
#include "host/header_block.h"
#include "host/report.h"

/// The text of a code; empty for one that the table lacks.
std::string_view Legenda(const TField& codigo, std::initializer_list<std::pair<int, std::string_view>> legendas);
/// Of an OPERACAO.
std::string_view DescricaoOperacao(const TField& operacao);

/// The header options of a chart of accounts, which may be bound as a book.
TOpcoesCabecalho LerCabecalhoDoPlano(const TnpqPowerParam& params, int sectionCabecalho, int sectionTitulos);

/// Whom the rows of a register belong to.
enum class TDono { Empresa, PlanoPadrao };

constexpr const char* ColunaDoDono(TDono dono) { return dono == TDono::Empresa ? "CODIGOEMPRESA" : "CODIGOPADRAO"; }

/// The pages of a listing whose header is band 1. For companies, a header block without bands fills it in.
class TPaginasListagem {
public:
    enum class TNumeracao { Reinicia, Continua };

    explicit TPaginasListagem(TnrwReport& report, TDono dono = TDono::Empresa, TNumeracao numeracao = TNumeracao::Reinicia);

    /// Told the company or chart of what prints next. Another company always starts a page; another chart only when the
    /// numbering restarts.
    void Entrar(TCodigo dono);

private:
    TnrwReport& FReport;
    TNumeracao FNumeracao;
    TMudanca FDono;
    std::optional<TnCabecalhoRelatorio> FCabecalho;
};

/// The bands of a chart's lines: the line, and the blank line that pPularLinha prints before each title.
struct TLinhasDoPlano {
    int linha = 0;
    int branco = 0;
};

/// Ends the page unless a title's lines fit on it, with the blank lines among them (LinhasEBrancasDoTitulo).
void ManterTituloJunto(TnrwReport& report, TLinhasDoPlano sections, TLinhasJuntas juntas);
/// A blank line comes before each title when asked.
inline auto BrancaAntesDosTitulos(bool pularLinha) {
    return [pularLinha](const auto& linha, auto /*acima*/) { return pularLinha && linha.Sintetica(); };
}
