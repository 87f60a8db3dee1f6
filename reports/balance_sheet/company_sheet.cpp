#include "company_sheet.h"

#include <algorithm>
#include <utility>

#include "identification.h"
#include "side_by_side.h"

void TBalancoEmpresa::Imprimir() {
    if (FModelo.linhas == TModelo::TLinhas::LadoALado) {
        ImprimirLadoALado();
        FPaginas.Report().PrintSectionDirect(scFecho);
    } else {
        ImprimirEmSequencia();
    }
}

void TBalancoEmpresa::ImprimirEmSequencia() {
    for (const TGrupo grupo : SepararPorGrupo(FDados.atuais.Linhas())) {
        const auto topo = Topo(grupo);
        const auto impressas = Impressas(grupo);
        std::size_t impressa = 0;
        bool comLinhas = false;
        const bool completo = Percorrer(grupo, [&](const TLinhaBalanco& conta, bool imprime) {
            if (!imprime) return;
            FLinhas.FecharTitulosAntesDe(conta.classif);
            if (!std::exchange(comLinhas, true)) ImprimirCabecalho(topo);
            ManterComOsTotais(topo, conta, std::span{impressas}.subspan(++impressa));
            ImprimirConta(conta);
        });
        if (!completo) return;
        if (!comLinhas && FDados.filtro.SoOGrupo(grupo, FDados.anteriores)) {
            ImprimirCabecalho(topo);
            comLinhas = true;
        }
        EncerrarGrupo(topo, comLinhas);
    }
}

void TBalancoEmpresa::ImprimirLadoALado() {
    std::vector<TListaGrupo> listas;
    for (const TGrupo grupo : SepararPorGrupo(FDados.atuais.Linhas())) {
        auto& lista = listas.emplace_back();
        const bool completo = Percorrer(grupo, [&](const TLinhaBalanco& conta, bool imprime) {
            if (!imprime) return;
            if (lista.empty() && FDados.grupos.TemCabecalho(conta.classif)) lista.push_back(Topo(grupo));
            lista.push_back(conta);
        });
        if (!completo) return;
        if (lista.empty() && FDados.filtro.SoOGrupo(grupo)) lista.push_back(Topo(grupo));
    }
    if (std::ranges::all_of(listas, &TListaGrupo::empty)) return;

    ImprimirGruposLadoALado(FPaginas, listas);
    FPaginas.ImprimirEspacoFinal();
    FPaginas.ImprimirTermoReconhecimento();
}

std::vector<const TSaldo*> TBalancoEmpresa::Impressas(TGrupo grupo) const {
    std::vector<const TSaldo*> impressas;
    for (TGrupo restantes = grupo; !restantes.empty(); restantes = restantes.subspan(1))
        if (Imprime(restantes)) impressas.push_back(&restantes.front());
    return impressas;
}

bool TBalancoEmpresa::Imprime(TGrupo linhaESeguintes) const {
    const auto& filtro = FDados.filtro;
    return !filtro.Zerada(linhaESeguintes, FDados.anteriores) && filtro.Seleciona(linhaESeguintes.front());
}

// The group's total follows its last line after a blank one, unless the equity comes between, whose heading starts lines of
// its own. With totals below, the group's is one of them. A title whose next line is an account of its own keeps that one with
// it, and so the totals after it.
void TBalancoEmpresa::ManterComOsTotais(const TLinhaBalanco& topo, const TLinhaBalanco& conta,
                                        std::span<const TSaldo* const> seguintes) {
    const bool totalDoGrupo = !FModelo.TotaisEmBaixo() && !ComPatrimonio(topo);
    const auto classif = [&](std::size_t indice) {
        return indice < seguintes.size() ? std::optional<std::string_view>{seguintes[indice]->classif} : std::nullopt;
    };
    const bool comConta =
        conta.titulo && !seguintes.empty() && !seguintes.front()->Sintetica() && EstaSob(seguintes.front()->classif, conta.classif);
    FLinhas.ManterComOsTotais(conta, FModelo.TotaisEmBaixo() && conta.titulo, classif(comConta ? 1 : 0), totalDoGrupo ? 2 : 0,
                              comConta ? 1 : 0);
    if (!conta.titulo) return;
    // A title keeps the line under it, and that line the next when it is a title in turn; each title after its blank line.
    std::string_view acima = conta.classif;
    int linhas = 2;
    for (const TSaldo* seguinte : seguintes) {
        if (!EstaSob(seguinte->classif, acima)) break;
        if (!seguinte->Sintetica()) {
            ++linhas;
            break;
        }
        linhas += 2;
        acima = seguinte->classif;
    }
    if (linhas > 2) FPaginas.ManterJuntas(linhas);
}

bool TBalancoEmpresa::ComPatrimonio(const TLinhaBalanco& topo) const {
    const auto lado = LadoDoPatrimonio(topo.classif);
    return lado && FDados.patrimonio->Imprime(FModelo, *lado, FLinhas.Comparativo());
}

bool TBalancoEmpresa::Percorrer(TGrupo grupo, const std::function<void(const TLinhaBalanco&, bool)>& tratar) {
    for (TGrupo restantes = grupo; !restantes.empty(); restantes = restantes.subspan(1)) {
        const TSaldo& saldo = restantes.front();
        const TSaldo& anterior = FDados.anteriores.Conta(saldo.conta);
        tratar({.classif = saldo.classif,
                .descricao = saldo.descricao + FDados.notas.Sufixo(saldo.conta),
                .saldos = {saldo.saldoAtual, anterior.saldoAtual},
                .titulo = saldo.Sintetica()},
               Imprime(restantes));
        if (FProgresso.Avancar()) return false;
    }
    return true;
}

TLinhaBalanco TBalancoEmpresa::Topo(TGrupo grupo) const {
    const auto numero = PegarGrupoClassif(grupo.front().classif);
    const auto& atual = FDados.atuais.Grupo(numero);
    return {.classif = numero,
            .descricao = atual.descricao,
            .saldos = {atual.saldoAtual, FDados.anteriores.Grupo(numero).saldoAtual},
            .titulo = true};
}

void TBalancoEmpresa::ImprimirCabecalho(const TLinhaBalanco& topo, bool comTotal) {
    if (!FDados.grupos.TemCabecalho(topo.classif)) return;
    const auto texto = Trim(topo.descricao);
    if (FModelo.TotaisEmBaixo() && comTotal)
        FLinhas.AbrirGrupo(topo);
    else if (FModelo.TotaisEmBaixo())
        FLinhas.ImprimirGrupo(topo);
    else
        FPaginas.ImprimirCabecalhoGrupo(FPaginas.Grafico() ? texto : PorEspacosEntreLetras(texto));
}

void TBalancoEmpresa::ImprimirConta(const TLinhaBalanco& conta) {
    const TRealce realce{.primeiroNivel = FModelo.TotaisEmBaixo() ? 1 : 2, .negrito = conta.titulo};
    if (FModelo.TotaisEmBaixo() && conta.titulo)
        FLinhas.AbrirTitulo(conta, realce);
    else
        FLinhas.ImprimirConta(conta, realce);
}

void TBalancoEmpresa::EncerrarGrupo(const TLinhaBalanco& topo, bool comLinhas) {
    FLinhas.FecharTodosOsTitulos();
    const auto lado = LadoDoPatrimonio(topo.classif);
    const bool comPatrimonio = ComPatrimonio(topo);
    // A side that holds nothing but the equity still opens with its heading.
    if (comPatrimonio && !comLinhas) ImprimirCabecalho(topo, /*comTotal=*/false);
    if (comPatrimonio) FDados.patrimonio->ImprimirBlocoPatrimonio(FLinhas, FModelo, *lado, topo.saldos);
    if (comLinhas && !comPatrimonio && !FModelo.TotaisEmBaixo()) ImprimirTotalDoGrupo(topo);

    if (comLinhas || (comPatrimonio && !FDados.patrimonio->Vazio())) ImprimirTermo(topo.classif);
    FPaginas.FinalizarPagina();
}

void TBalancoEmpresa::ImprimirTotalDoGrupo(const TLinhaBalanco& topo) {
    const bool incluiPatrimonio = !FModelo.SeparaPatrimonio() && topo.classif == FDados.grupos.Passivo();
    const auto nome = incluiPatrimonio ? "PASSIVO E PATRIMÔNIO LÍQUIDO" : topo.descricao;
    const auto texto = TextoDoTotal(nome, FModelo.SeparaPatrimonio() && FPaginas.Grafico());

    FPaginas.ImprimirLinhaEmBranco();
    FLinhas.ImprimirTotal(texto, topo.saldos, NegritoSe(FPaginas.Grafico()));
}

void TBalancoEmpresa::ImprimirTermo(std::string_view grupo) {
    if (!LevaTermo(grupo)) return;
    if (FModelo.termo == TModelo::TTermo::AposIdentificacao) ImprimirIdentificacao(FPaginas, FDados.empresa, FDados.endereco);
    FPaginas.ImprimirTermoReconhecimento();
}

// Groups 1 and 2 are the two sides whenever they have those types, even in a chart with further groups of the same type.
std::optional<TLadoBalanco> TBalancoEmpresa::LadoDoPatrimonio(std::string_view grupo) const {
    if (!FDados.patrimonio) return std::nullopt;
    const auto& grupos = FDados.grupos;
    if (grupo == (grupos.Tipo("1") == tgAtivo ? "1" : grupos.Ativo())) return TLadoBalanco::Ativo;
    if (grupo == (grupos.Tipo("2") == tgPassivo ? "2" : grupos.Passivo())) return TLadoBalanco::Passivo;
    return std::nullopt;
}

bool TBalancoEmpresa::LevaTermo(std::string_view grupo) const {
    if (FModelo.termo == TModelo::TTermo::Nunca) return false;
    const int opcao = FPaginas.Report().GetParams().Inteiro("pImpAssAtivPass", apAposCadaGrupo);
    if (opcao == apAposCadaGrupo) return true;
    if (opcao != apAposPassivo && FModelo.termo == TModelo::TTermo::AposIdentificacao) return false;

    // An equity that was the whole liability group has left nothing of it to end, so the side that took it is signed.
    const auto& passivo = FDados.grupos.Passivo();
    const bool resta = std::ranges::any_of(FDados.atuais.Linhas(), [&](const TSaldo& s) { return IniciaCom(passivo, s.classif); });
    return resta ? grupo == passivo : LadoDoPatrimonio(grupo) == TLadoBalanco::Passivo;
}
