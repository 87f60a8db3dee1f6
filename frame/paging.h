// Where pages end, and the pages of the graphic mode: striped lines inside a frame that a rule closes before the page ends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/classification.h"
#include "host/report.h"

/// Bands that must fit together.
using TEspaco = std::vector<TSectionQtd>;

/// Ends the page unless these bands fit on it together, so that no heading is left behind at its foot: before a heading prints,
/// the page must hold it and at least the first line under it.
void ManterJuntas(TnrwReport& report, std::span<const TSectionQtd> sections);
inline void ManterJuntas(TnrwReport& report, std::initializer_list<TSectionQtd> sections) {
    ManterJuntas(report, std::span{sections.begin(), sections.size()});
}

/// A heading keeps its first line on its page, and so does that line when it heads others in turn. From the heading that starts
/// `linhas`, how many of the lines that print must fit together: `imprime(linha)` tells those, and `encabeca(linha, cabecalho)`
/// whether a line is a heading of its own under the one before. With totals below, TTotaisEmBaixo::Juntas adds the totals that
/// close after these lines.
template <class TLinha>
int LinhasDoCabecalho(std::span<const TLinha> linhas, auto&& imprime, auto&& encabeca) {
    int juntas = 1;
    const TLinha* cabecalho = &linhas.front();
    for (const auto& linha : linhas.subspan(1)) {
        if (!imprime(linha)) continue;
        ++juntas;
        if (!encabeca(linha, *cabecalho)) return juntas;
        cabecalho = &linha;
    }
    return juntas;
}
/// How many rows from `primeira`, of `total`, must share the page when each row keeps `juntas(linha)` rows from itself (1 for one
/// that keeps none): a row's run takes along, in turn, the run of each row inside it, as where two columns side by side open their
/// titles at different rows. A run longer than `porPagina`, the rows a page holds, cannot be kept whole and keeps what a page
/// holds; a `porPagina` of 0 sets no bound. The caller asks again only past the rows that a fit kept: the run of each row among
/// them ends within them, unless they filled a page.
int LinhasEncadeadas(std::size_t primeira, std::size_t total, auto&& juntas, int porPagina) {
    const auto propria = [&](std::size_t linha) { return linha + static_cast<std::size_t>(std::max(juntas(linha), 1)); };
    std::size_t fim = std::min(propria(primeira), total);
    for (std::size_t linha = primeira + 1; linha < fim; ++linha) fim = std::min(std::max(fim, propria(linha)), total);
    const auto encadeadas = static_cast<int>(fim - primeira);
    return porPagina > 0 ? std::min(encadeadas, porPagina) : encadeadas;
}
/// The sum of `valor(linha, acima)` over the first `quantas` of `linhas` that print, the first of which does: `acima` is the line
/// printed before `linha` among them, null for the first.
template <class TLinha>
int SomaDasLinhas(std::span<const TLinha> linhas, int quantas, auto&& imprime, auto&& valor) {
    int soma = 0;
    const TLinha* acima = nullptr;
    for (const auto& linha : linhas) {
        if (quantas <= 0) break;
        if (acima && !imprime(linha)) continue;
        soma += valor(linha, acima);
        acima = &linha;
        --quantas;
    }
    return soma;
}
/// How many blank lines print among the first `quantas` of `linhas` that print, the first of which does: `separada(linha, acima)`
/// tells whether a blank line comes before a line printed after `acima`. The blank line before the first has printed already, if it
/// has one; a fit that asks for it too adds `separada(linhas.front(), anterior)`, with the line printed before, or null.
template <class TLinha>
int BrancasEntre(std::span<const TLinha> linhas, int quantas, auto&& imprime, auto&& separada) {
    return SomaDasLinhas(linhas, quantas, imprime,
                         [&](const TLinha& linha, const TLinha* acima) { return acima && separada(linha, acima) ? 1 : 0; });
}
/// How many line bands the first `quantas` of `linhas` that print take, the first of which does, where a line may take several
/// or, waiting for a total below, a single one: `bandas(linha)` tells how many a line must keep together.
template <class TLinha>
int BandasDasLinhas(std::span<const TLinha> linhas, int quantas, auto&& imprime, auto&& bandas) {
    return SomaDasLinhas(linhas, quantas, imprime, [&](const TLinha& linha, const TLinha* /*acima*/) { return bandas(linha); });
}
/// The lines of LinhasDoCabecalho, and the blank lines of BrancasEntre among them.
struct TLinhasJuntas {
    int linhas = 1;
    int brancas = 0;
};
template <class TLinha>
TLinhasJuntas LinhasEBrancasDoCabecalho(std::span<const TLinha> linhas, auto&& imprime, auto&& encabeca, auto&& separada) {
    const int juntas = LinhasDoCabecalho(linhas, imprime, encabeca);
    return {.linhas = juntas, .brancas = BrancasEntre(linhas, juntas, imprime, separada)};
}
/// The same when the blank line before the first prints after the fit: `anterior` is the line printed before it, or null.
template <class TLinha>
TLinhasJuntas LinhasEBrancasDoCabecalho(std::span<const TLinha> linhas, std::type_identity_t<const TLinha*> anterior,
                                        auto&& imprime, auto&& encabeca, auto&& separada) {
    TLinhasJuntas juntas = LinhasEBrancasDoCabecalho(linhas, imprime, encabeca, separada);
    if (separada(linhas.front(), anterior)) ++juntas.brancas;
    return juntas;
}
/// The same for the rows of a chart, whose headings are the titles (`Sintetica()`), each under the one before by `classif`.
template <class TLinha>
TLinhasJuntas LinhasEBrancasDoTitulo(std::span<const TLinha> linhas, auto&& imprime, auto&& separada) {
    if (!linhas.front().Sintetica()) return {};
    return LinhasEBrancasDoCabecalho(
        linhas, imprime,
        [](const TLinha& linha, const TLinha& acima) { return linha.Sintetica() && EstaSob(linha.classif, acima.classif); },
        separada);
}
template <class TLinha>
int LinhasDoTitulo(std::span<const TLinha> linhas, auto&& imprime) {
    return LinhasEBrancasDoTitulo(linhas, imprime, [](const TLinha&, const TLinha*) { return false; }).linhas;
}

/// The headings of the block whose lines are printing, level by level (a day, and a counterpart under it), which a page that goes
/// on with the block names again under its header. Each level prints through a band of its own that shows display parameters that
/// no line uses, since the band that starts the page already holds its own values in the others; the definition marks the outer one
/// "Continuação...". A level without parameters prints its band as it stands, with what the block's heading left in the parameters
/// that it shares with it.
class TContinuacao {
public:
    struct TNivel {
        int section = SemSection;
        std::vector<std::string> parametros;
    };

    TContinuacao(TnrwReport& report, const std::vector<TNivel>& niveis);

    /// The heading of `nivel` has printed with these values, one for each of its parameters; the levels under it close. Asked at
    /// every heading and line, it reuses the room of the values before.
    void Abrir(std::size_t nivel, std::initializer_list<std::string_view> valores) {
        auto& doNivel = FValores.at(nivel);
        doNivel.resize(valores.size());
        auto destino = doNivel.begin();
        for (const auto valor : valores) *destino++ = valor;
        Marcar(nivel);
    }
    void Abrir(std::size_t nivel, std::span<const std::string> valores);
    /// Opens `nivel` with no values: its band prints as it stands.
    void Abrir(std::size_t nivel) {
        FValores.at(nivel).clear();
        Marcar(nivel);
    }
    /// Closes `nivel` and the levels under it: a page that starts now goes on with none of them.
    void Fechar(std::size_t nivel = 0) { FAbertos &= Acima(nivel); }
    /// Whether a page that starts now goes on with `nivel`.
    bool Aberto(std::size_t nivel = 0) const { return ((FAbertos >> nivel) & 1) != 0; }
    /// For the page event, after the header and the column titles.
    void Repetir();

private:
    /// The bits of the levels above `nivel`.
    static std::uint32_t Acima(std::size_t nivel) { return (std::uint32_t{1} << nivel) - 1; }
    /// Opens `nivel` and closes the levels under it.
    void Marcar(std::size_t nivel) { FAbertos = (FAbertos & Acima(nivel)) | (std::uint32_t{1} << nivel); }

    TnrwReport& FReport;
    const std::vector<TNivel> FNiveis;
    /// The parameters of each level, bound once.
    std::vector<std::vector<TnpqParamItem*>> FParametros;
    /// A bit for each open level, the outer one lowest: they are asked at every heading and line.
    std::uint32_t FAbertos = 0;
    /// The values of each level as it was last opened; a heading that opens it again reuses their room.
    std::vector<std::vector<std::string>> FValores;
};

/// The same for the lines of a statement layout, whose headings are its groups (`Grupo()`), each under the one before by
/// `classif`: a group keeps the first line only when that line lies under it, and heads nothing otherwise. `linha(elemento)` gives
/// the layout's line of an element of `linhas`.
template <class TElemento, class TProjecao = std::identity>
int LinhasDoGrupo(std::span<const TElemento> linhas, auto&& imprime, TProjecao linha = {}) {
    const auto sob = [&](const TElemento& abaixo, const TElemento& acima) {
        return EstaSob(std::invoke(linha, abaixo).classif, std::invoke(linha, acima).classif);
    };
    if (!std::invoke(linha, linhas.front()).Grupo()) return 1;
    const auto seguinte = std::ranges::find_if(linhas.subspan(1), imprime);
    if (seguinte == linhas.end() || !sob(*seguinte, linhas.front())) return 1;
    return LinhasDoCabecalho(linhas, imprime, [&](const TElemento& abaixo, const TElemento& acima) {
        return std::invoke(linha, abaixo).Grupo() && sob(abaixo, acima);
    });
}

/// The same with the blank lines among them, and before the first, which print after the fit: see LinhasEBrancasDoCabecalho.
template <class TElemento, class TProjecao = std::identity>
TLinhasJuntas LinhasEBrancasDoGrupo(std::span<const TElemento> linhas, std::type_identity_t<const TElemento*> anterior,
                                    auto&& imprime, auto&& separada, TProjecao linha = {}) {
    const int juntas = LinhasDoGrupo(linhas, imprime, linha);
    return {.linhas = juntas,
            .brancas = BrancasEntre(linhas, juntas, imprime, separada) + (separada(linhas.front(), anterior) ? 1 : 0)};
}

/// For a band that only sets others apart: at the foot of a page it is left out, rather than starting the next one.
void ImprimirSeCouber(TnrwReport& report, int section);
void ImprimirSections(TnrwReport& report, std::initializer_list<int> sections);
/// What follows starts on a new page 1.
void ReiniciarPaginas(TnrwReport& report);
/// From the before-section event: tells the host the limit of the page's body before each page header.
void LimitarCorpo(TnrwReport& report, int section, int limite);

struct TOpcoesPaginacao {
    /// In text mode there is no fit test, no stripe and no closing rule.
    bool grafico = false;
    /// The rule that closes the frame.
    int sectionFecho = SemSection;
    /// Repeated down to the foot by PreencherFimPagina.
    int sectionPreenchimento = SemSection;

    /// The room that a band needs before it prints: its own entry, else `espacoPadrao`.
    std::map<int, TEspaco> espaco;
    TEspaco espacoPadrao;

    std::vector<int> zebradas;
    /// Before these (the term and the signatures) the stripes restart, and the blank line `sectionEspaco` turns white.
    std::vector<int> brancas;
    int sectionEspaco = SemSection;
    TColor corInicial = clBranco;
    /// A line that starts a page takes the stripe that it would have had on the page before.
    bool zebrarAntesDaQuebra = false;
};

class TPaginacao {
public:
    TPaginacao(TnrwReport& report, const TOpcoesPaginacao& opcoes)
        : FReport{report}, FOpcoes{opcoes}, FCorZebra{opcoes.corInicial} {}

    /// The before-section event: VerificarQuebraPagina and Zebrar.
    void AntesDaSection(int section);
    /// For the page event of every band, in a report that asks NoTopoDoCorpo: called after the handler that prints the header and
    /// the column titles on band 1.
    void AposDaSection(int section) { FNoTopoDoCorpo = section == SectionCabecalhoPagina; }
    /// In a before-section event, whether the open page holds nothing yet below its header and column titles, so that the band
    /// about to print is the first of the page's body. False for a band that starts the next page because it does not fit, whose
    /// event comes before that page starts, and always false where AposDaSection is not called.
    bool NoTopoDoCorpo() const { return FNoTopoDoCorpo && !FReport.CSLIsPageEnd(); }
    void VerificarQuebraPagina(int section);
    /// Whether the band passes that fit test.
    bool Cabe(int section) const;
    /// Ends the page unless these bands fit on it together, the last one with the room that its fit test asks for: a heading
    /// with the lines under it, or a block's last line with the totals and balances that close the block.
    void ManterJuntas(std::span<const TSectionQtd> juntas);
    /// Whether ManterJuntas(juntas) lets the page go on.
    bool CabemJuntas(std::span<const TSectionQtd> juntas) const;
    void ManterJuntas(std::initializer_list<TSectionQtd> juntas) { ManterJuntas(std::span{juntas.begin(), juntas.size()}); }
    /// The same for `linhas` of the band.
    void ManterJuntas(int section, int linhas) { ManterJuntas({}, section, linhas); }
    /// The same with the bands `antes` above them, such as the headings that those lines open.
    void ManterJuntas(std::span<const TSectionQtd> antes, int section, int linhas);
    /// The same with the blank lines (`sectionEspaco`) that print among them.
    void ManterJuntas(int section, TLinhasJuntas juntas);
    /// Whether ManterJuntas(antes, section, linhas) lets the page go on.
    bool CabemJuntas(std::span<const TSectionQtd> antes, int section, int linhas) const;
    void Zebrar(int section);
    void SetCorZebra(TColor cor) { FCorZebra = cor; }

    /// Closes the frame of the open page.
    void FecharMoldura();
    /// Closes the frame and ends the page; the stripes go on in turn.
    void FecharPagina();
    /// The same, but the next page starts with a grey stripe.
    void FinalizarPagina();
    /// Extends the frame to the foot, then ends the page. Nothing in text mode.
    void PreencherFimPagina();

private:
    const TEspaco& Espaco(int section) const;

    TnrwReport& FReport;
    TOpcoesPaginacao FOpcoes;
    TColor FCorZebra;
    bool FNoTopoDoCorpo = false;
};

/// The largest count, from 1, for which `cabem(quantas)` holds, where it holds for fewer whenever it holds for more; 1 when it
/// holds for none. Measures the rows that a page holds, with the fit that a report asks before them.
int MaiorQueCabe(const std::function<bool(int quantas)>& cabem);

/// How many line bands the fit test asks for before a line: one more than it takes, which leaves room for the closing rule.
constexpr int LinhasComFecho(int tamanhoBanda) { return tamanhoBanda > AlturaLinha ? tamanhoBanda / AlturaLinha + 1 : 2; }
