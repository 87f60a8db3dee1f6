#include "side_by_side.h"

#include <algorithm>
#include <span>

namespace {

/// The display parameters and the labels of one column.
struct TLado {
    const char* texto;
    const char* valor;
    const char* parentese;
    const char* etiquetaTexto;
    const char* etiquetaValor;
};
constexpr TLado Esquerda{"R1", "R2", "pParEsq", "Etiqueta13", "Etiqueta5"};
constexpr TLado Direita{"R3", "R4", "pParDir", "Etiqueta7", "Etiqueta6"};

int UltimoNivelEmNegrito(const TPaginasBalanco& paginas) {
    if (paginas.Grafico()) return 4;
    const auto& params = paginas.Report().GetParams();
    return params.Flag("pInclLivroFol") || params.Flag("pIncluirLogo") ? 2 : 0;
}

void PreencherLado(const TPaginasBalanco& paginas, const TLado& lado, const TListaGrupo& grupo, std::size_t posicao) {
    auto& params = paginas.Report().GetParams();
    const TColunaValor coluna{params, lado.valor, lado.parentese};
    if (posicao >= grupo.size()) {
        params[lado.texto].Clear();
        coluna.Limpar();
        return;
    }
    const auto& linha = grupo[posicao];
    params.SetValues(lado.texto, RecuoDaConta(linha.classif) + linha.descricao);
    coluna.Escrever(linha.saldos.atual);
    AplicarEstilo(paginas.Report(), {lado.etiquetaTexto, lado.etiquetaValor},
                  NegritoSe(QtdNiveis(linha.classif) <= UltimoNivelEmNegrito(paginas)));
}

/// How many lines of `grupo` from `posicao` must share the page: a title keeps the line under it, and that line the next when it
/// is a title in turn. A title with nothing under it stands alone, as an account does.
int LinhasJuntas(const TListaGrupo& grupo, std::size_t posicao) {
    const auto sob = [](const TLinhaBalanco& linha, const TLinhaBalanco& acima) { return EstaSob(linha.classif, acima.classif); };
    if (posicao + 1 >= grupo.size() || !grupo[posicao].titulo || !sob(grupo[posicao + 1], grupo[posicao])) return 1;
    return LinhasDoCabecalho(
        std::span{grupo}.subspan(posicao), [](const TLinhaBalanco&) { return true; },
        [&](const TLinhaBalanco& linha, const TLinhaBalanco& acima) { return linha.titulo && sob(linha, acima); });
}

void ImprimirPar(TPaginasBalanco& paginas, const TListaGrupo& esquerda, const TListaGrupo& direita) {
    const std::size_t linhas = std::max(esquerda.size(), direita.size());
    // A row keeps what the line of either column keeps, and so does each row that it keeps.
    const auto juntas = [&](std::size_t posicao) {
        return std::max(LinhasJuntas(esquerda, posicao), LinhasJuntas(direita, posicao));
    };
    // The next fit is asked past the rows that the last one kept: the run of each of them ends among them, unless they make a
    // page's worth, and asking again inside those would end the page after their first row.
    std::size_t mantidas = 0;
    for (std::size_t posicao = 0; posicao < linhas; ++posicao) {
        if (posicao >= mantidas) {
            const int encadeadas = LinhasEncadeadas(posicao, linhas, juntas, paginas.LinhasPorPagina(scLadoALado));
            paginas.ManterJuntas(scLadoALado, {.linhas = encadeadas});
            mantidas = posicao + static_cast<std::size_t>(encadeadas);
        }
        PreencherLado(paginas, Esquerda, esquerda, posicao);
        PreencherLado(paginas, Direita, direita, posicao);
        paginas.Report().RepPrintSection(scLadoALado);
    }
}

}  // namespace

void ImprimirGruposLadoALado(TPaginasBalanco& paginas, const std::vector<TListaGrupo>& grupos) {
    const TListaGrupo semPar;
    for (std::size_t i = 0; i < grupos.size(); i += 2)
        ImprimirPar(paginas, grupos[i], i + 1 < grupos.size() ? grupos[i + 1] : semPar);
}
