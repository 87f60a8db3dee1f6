#include "equity_block.h"

#include <algorithm>
#include <span>

#include "host/sql.h"

namespace {

struct TTextosBloco {
    const char* titulo;
    const char* subtotal;
    const char* somaComGrupo;
};
constexpr TTextosBloco DescobertoNoAtivo{"PASSIVO A DESCOBERTO", "TOTAL DO PASSIVO A DESCOBERTO",
                                         "TOTAL DO ATIVO + PASSIVO A DESCOBERTO"};
constexpr TTextosBloco PatrimonioNoPassivo{"PATRIMÔNIO LÍQUIDO", "TOTAL DO PATRIMÔNIO LÍQUIDO",
                                           "TOTAL DO PASSIVO + PATRIMÔNIO LÍQUIDO"};
constexpr TTextosBloco DescobertoNoPassivo{"PASSIVO A DESCOBERTO", "TOTAL DO PASSIVO A DESCOBERTO",
                                           "TOTAL DO PASSIVO + PASSIVO A DESCOBERTO"};

/// Letter-spaced, with only two blanks between the words.
std::string EspacarFecho(std::string_view texto) { return StringReplace(PorEspacosEntreLetras(texto), "   ", "  "); }

void ImprimirFecho(TLinhasBalanco& linhas, std::string_view texto, TSaldosDatas saldos) {
    const bool enfase = linhas.Paginas().Enfase();
    linhas.ImprimirTotal(enfase ? EspacarFecho(texto) : std::string{texto}, saldos, NegritoSe(enfase));
}

}  // namespace

TSaldosBalanco RetirarPatrimonio(TnClientDataSet& saldos, std::string_view classif) {
    saldos.SetIndexFieldNames(OrdemDoPlano);
    const TMapSaldo linha{saldos};
    std::vector<TSaldo> retiradas;
    for (saldos.First(); !saldos.Eof();) {
        if (IniciaCom(classif, linha.CLASSIFCONTA.AsString())) {
            retiradas.push_back(linha.Ler());
            saldos.Delete();
        } else {
            saldos.Next();
        }
    }
    TotalizacaoContasTitulo(saldos);
    return TSaldosBalanco{std::move(retiradas)};
}

struct TBlocoPatrimonio::TVariante {
    TTextosBloco textos;
    /// For each column: 1 shows the balances, -1 inverts them, and 0 leaves them to the other side.
    TSaldosDatas fatores;
    bool comSubtotal = true;
    bool todoEmNegrito = false;

    TSaldosDatas Aplicar(TSaldosDatas saldos) const { return {saldos.atual * fatores.atual, saldos.anterior * fatores.anterior}; }
};

TBlocoPatrimonio::TBlocoPatrimonio(std::string_view classif, const TSaldosBalanco& atuais, const TSaldosBalanco& anteriores,
                                   const TFiltroBalanco& filtro, const TIndiceNotas& notas) {
    // Accounts may share their title's classification, and the title comes first.
    const auto topo = std::ranges::find(atuais.Linhas(), classif, &TSaldo::classif);
    const TCodigo contaDoTopo = topo == atuais.Linhas().end() ? 0 : topo->conta;
    FTotal = {atuais.Conta(contaDoTopo).saldoAtual, anteriores.Conta(contaDoTopo).saldoAtual};

    // An equity that is a single account stays, unprinted, or the two sides would not agree.
    const auto fica = [&](const TSaldo& saldo) {
        return !filtro.SoSinteticas() || saldo.Sintetica() || saldo.conta == contaDoTopo;
    };
    const auto temSaldo = [&](const TSaldo& saldo) {
        return !EhZero(saldo.saldoAtual) || !EhZero(anteriores.Conta(saldo.conta).saldoAtual);
    };
    const auto& linhas = atuais.Linhas();
    for (auto restantes = std::span{linhas}; !restantes.empty(); restantes = restantes.subspan(1)) {
        const TSaldo& saldo = restantes.front();
        if (!fica(saldo)) continue;
        // A title below the top whose accounts offset each other stays with them.
        const auto sob = restantes.subspan(1);
        const auto fim = std::ranges::find_if_not(sob, [&](const TSaldo& s) { return IniciaCom(saldo.classif, s.classif); });
        const bool comFilhas = saldo.Sintetica() && saldo.conta != contaDoTopo &&
                               std::any_of(sob.begin(), fim, [&](const TSaldo& s) { return fica(s) && temSaldo(s); });
        if (!temSaldo(saldo) && !comFilhas) continue;
        const TSaldosDatas saldos{saldo.saldoAtual, anteriores.Conta(saldo.conta).saldoAtual};
        const auto descricao = saldo.descricao + (EhZero(saldos.atual) ? "" : notas.Sufixo(saldo.conta));
        FContas.push_back({{saldo.classif, descricao, saldos, saldo.Sintetica()}, filtro.SelecionaPeloNivelEEmissao(saldo)});
    }
}

bool TBlocoPatrimonio::Imprime(const TModelo& modelo, TLadoBalanco lado, bool comparativo) const {
    return EscolherVariante(modelo, lado, comparativo) && !(modelo.TotaisEmBaixo() && Vazio());
}

bool TBlocoPatrimonio::ImprimirBlocoPatrimonio(TLinhasBalanco& linhas, const TModelo& modelo, TLadoBalanco lado,
                                               TSaldosDatas totalGrupo) const {
    const auto variante = EscolherVariante(modelo, lado, linhas.Comparativo());
    if (!variante || (modelo.TotaisEmBaixo() && Vazio())) return false;
    ImprimirContas(linhas, modelo, *variante);

    const auto total = variante->Aplicar(FTotal);
    if (modelo.TotaisEmBaixo()) {
        linhas.FecharTodosOsTitulos();
    } else {
        linhas.Paginas().ImprimirLinhaEmBranco();
        if (variante->comSubtotal) {
            ImprimirFecho(linhas, variante->textos.subtotal, total);
            linhas.Paginas().ImprimirLinhaEmBranco();
        }
    }
    ImprimirFecho(linhas, variante->textos.somaComGrupo, totalGrupo + total);
    return true;
}

std::optional<TBlocoPatrimonio::TVariante> TBlocoPatrimonio::EscolherVariante(const TModelo& modelo, TLadoBalanco lado,
                                                                              bool comparativo) const {
    const bool noAtivo = lado == TLadoBalanco::Ativo;
    if (modelo.patrimonio == TModelo::TPatrimonio::NoPassivo) {
        if (noAtivo) return std::nullopt;
        return TVariante{.textos = DescobertoNoPassivo, .fatores = {1, 1}, .comSubtotal = !comparativo};
    }
    if (Vazio()) return std::nullopt;

    // Each date's equity goes to the side on which it is positive. A zero, as before a first year, follows the other date.
    const double sinalDoLado = noAtivo ? -1 : 1;
    const auto fator = [&](double saldo, double outro) {
        return EhPositivo(sinalDoLado * (EhZero(saldo) ? outro : saldo)) ? sinalDoLado : 0;
    };
    const auto [atual, anterior] = FContas.front().saldos;
    const TSaldosDatas fatores{fator(atual, anterior), fator(anterior, atual)};
    if (fatores.atual == 0 && fatores.anterior == 0) return std::nullopt;
    return TVariante{.textos = noAtivo ? DescobertoNoAtivo : PatrimonioNoPassivo,
                     .fatores = fatores,
                     .todoEmNegrito = comparativo && fatores.atual < 0 && fatores.anterior < 0};
}

// With totals below only the titles print; their accounts show in the totals. The block's own title prints whatever the level,
// since its total below is what the sum with the group adds.
void TBlocoPatrimonio::ImprimirContas(TLinhasBalanco& linhas, const TModelo& modelo, const TVariante& variante) const {
    const auto imprime = [&](const TConta& conta) {
        if (modelo.TotaisEmBaixo()) return conta.titulo && (conta.imprime || &conta == &FContas.front());
        return conta.imprime;
    };
    // The last line keeps the closing lines with it: with totals below, the block's sum with the group after them, which the
    // blank line after the last total sets apart; else a blank line before each of the subtotal and the sum.
    const int fechos = modelo.TotaisEmBaixo() ? 1 : variante.comSubtotal ? 2 : 1;
    const TLinhasJuntas fecho{.linhas = fechos, .brancas = modelo.TotaisEmBaixo() ? 0 : fechos};
    std::vector<TLinhaBalanco> impressas;
    for (const TConta& conta : FContas)
        if (imprime(conta)) impressas.push_back(conta);
    std::size_t impressa = 0;
    for (auto conta = FContas.begin(); conta != FContas.end(); ++conta) {
        if (!imprime(*conta)) continue;
        linhas.FecharTitulosAntesDe(conta->classif);

        TLinhaBalanco linha = *conta;
        linha.saldos = variante.Aplicar(conta->saldos);
        if (conta == FContas.begin()) linha.descricao = variante.textos.titulo;
        const TLinhasBalanco::TSeguintes seguintes{std::span{impressas}.subspan(impressa++), fecho};
        if (modelo.TotaisEmBaixo())
            linhas.AbrirTitulo(linha, {}, seguintes);
        else
            linhas.ImprimirConta(linha, {.negrito = variante.todoEmNegrito}, seguintes);
    }
}
