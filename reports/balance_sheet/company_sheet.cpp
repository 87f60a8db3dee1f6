/*
 * Prints the balance sheet of one company, its groups either one after another or side by side.
 * Percorrer hands over the rows of a group and tells through Imprime which ones print. In
 * sequence, Impressas runs the same test beforehand, so that headings and accounts know which
 * lines follow them, and EncerrarGrupo then closes titles, equity, total and term. Side by side,
 * the groups are gathered into lists first and printed together.
 */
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
        const auto linhas = Impressas(grupo, topo);
        // Index in linhas of the next account to print, past the heading when that comes first.
        // With {heading, A, B}, A gets the span {A, B} and B gets {B}. This holds only while
        // Impressas and Percorrer select rows by the same test.
        std::size_t impressa = GrupoEntreAsLinhas(topo) ? 1 : 0;
        bool comLinhas = false;
        const bool completo = Percorrer(grupo, [&](const TLinhaBalanco& conta, bool imprime) {
            if (!imprime) return;
            FLinhas.FecharTitulosAntesDe(conta.classif);
            // The heading waits for the first row that prints, so a group whose rows are all left
            // out does not open with one here.
            if (!std::exchange(comLinhas, true)) ImprimirCabecalho(topo, linhas);
            ImprimirConta(conta, {std::span{linhas}.subspan(impressa++), Fecho(topo)});
        });
        if (!completo) return;
        // The filter may let a group stand with its heading alone; it then counts as having lines
        // and is closed like the others.
        if (!comLinhas && FDados.filtro.SoOGrupo(grupo, FDados.anteriores)) {
            ImprimirCabecalho(topo, linhas);
            comLinhas = true;
        }
        EncerrarGrupo(topo, comLinhas);
    }
}

void TBalancoEmpresa::ImprimirLadoALado() {
    std::vector<TListaGrupo> listas;
    for (const TGrupo grupo : SepararPorGrupo(FDados.atuais.Linhas())) {
        // The reference holds only until the next emplace_back, thus within this turn of the loop.
        // A group without lines keeps its empty list.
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

std::vector<TLinhaBalanco> TBalancoEmpresa::Impressas(TGrupo grupo, const TLinhaBalanco& topo) const {
    std::vector<TLinhaBalanco> linhas;
    if (GrupoEntreAsLinhas(topo)) linhas.push_back(topo);
    // The filter gets the row with all that follow it in the group, not the row alone. Balances
    // and descriptions are not filled in, since these lines only tell what comes next.
    for (TGrupo restantes = grupo; !restantes.empty(); restantes = restantes.subspan(1))
        if (Imprime(restantes)) linhas.push_back({.classif = restantes.front().classif, .titulo = restantes.front().Sintetica()});
    return linhas;
}

bool TBalancoEmpresa::Imprime(TGrupo linhaESeguintes) const {
    const auto& filtro = FDados.filtro;
    return !filtro.Zerada(linhaESeguintes, FDados.anteriores) && filtro.Seleciona(linhaESeguintes.front());
}

bool TBalancoEmpresa::GrupoEntreAsLinhas(const TLinhaBalanco& topo) const {
    return FModelo.TotaisEmBaixo() && FDados.grupos.TemCabecalho(topo.classif);
}

TLinhasJuntas TBalancoEmpresa::Fecho(const TLinhaBalanco& topo) const {
    if (FModelo.TotaisEmBaixo() || ComPatrimonio(topo)) return {.linhas = 0};
    // Matches ImprimirTotalDoGrupo, which prints one blank line and one total; the two must change
    // together.
    return {.linhas = 1, .brancas = 1};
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
        // Rows that do not print advance it too, so the progress covers all of Linhas. The row at
        // which the user cancels has already been handled.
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

void TBalancoEmpresa::ImprimirCabecalho(const TLinhaBalanco& topo, std::span<const TLinhaBalanco> linhas, bool comTotal) {
    if (!FDados.grupos.TemCabecalho(topo.classif)) return;
    const auto texto = Trim(topo.descricao);
    // AbrirGrupo leaves a title open, whose total comes out when EncerrarGrupo closes the titles;
    // ImprimirGrupo, for a heading with nothing but equity under it, leaves no total to come.
    if (FModelo.TotaisEmBaixo() && comTotal)
        FLinhas.AbrirGrupo(topo, {linhas, Fecho(topo)});
    else if (FModelo.TotaisEmBaixo())
        FLinhas.ImprimirGrupo(topo);
    else
        FPaginas.ImprimirCabecalhoGrupo(FPaginas.Grafico() ? texto : PorEspacosEntreLetras(texto),
                                        linhas.empty() ? TLinhasJuntas{} : FLinhas.Juntas({linhas, Fecho(topo)}));
}

void TBalancoEmpresa::ImprimirConta(const TLinhaBalanco& conta, TLinhasBalanco::TSeguintes seguintes) {
    const TRealce realce{.primeiroNivel = FModelo.TotaisEmBaixo() ? 1 : 2, .negrito = conta.titulo};
    if (FModelo.TotaisEmBaixo() && conta.titulo)
        FLinhas.AbrirTitulo(conta, realce, seguintes);
    else
        FLinhas.ImprimirConta(conta, realce, seguintes);
}

void TBalancoEmpresa::EncerrarGrupo(const TLinhaBalanco& topo, bool comLinhas) {
    // Totals still open belong above the equity block and the term, so the titles close first.
    FLinhas.FecharTodosOsTitulos();
    const auto lado = LadoDoPatrimonio(topo.classif);
    const bool comPatrimonio = ComPatrimonio(topo);
    // A side that holds nothing but the equity still opens with its heading.
    if (comPatrimonio && !comLinhas) ImprimirCabecalho(topo, {}, /*comTotal=*/false);
    if (comPatrimonio) FDados.patrimonio->ImprimirBlocoPatrimonio(FLinhas, FModelo, *lado, topo.saldos);
    // The equity block receives the group's balances itself, and with totals below the group's
    // total came out with the titles, so neither case prints one here.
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
    // With asset groups 1 and 3, only group 1 is the asset side, and group 3 gets no value.
    if (grupo == (grupos.Tipo("1") == tgAtivo ? "1" : grupos.Ativo())) return TLadoBalanco::Ativo;
    if (grupo == (grupos.Tipo("2") == tgPassivo ? "2" : grupos.Passivo())) return TLadoBalanco::Passivo;
    return std::nullopt;
}

bool TBalancoEmpresa::LevaTermo(std::string_view grupo) const {
    if (FModelo.termo == TModelo::TTermo::Nunca) return false;
    const int opcao = FPaginas.Report().GetParams().Inteiro("pImpAssAtivPass", apAposCadaGrupo);
    if (opcao == apAposCadaGrupo) return true;
    // A model that signs after the identification does so only under the options for each group
    // and for the liabilities; other models treat any remaining option as the one for the
    // liabilities.
    if (opcao != apAposPassivo && FModelo.termo == TModelo::TTermo::AposIdentificacao) return false;

    // An equity that was the whole liability group has left nothing of it to end, so the side that took it is signed.
    const auto& passivo = FDados.grupos.Passivo();
    const bool resta = std::ranges::any_of(FDados.atuais.Linhas(), [&](const TSaldo& s) { return IniciaCom(passivo, s.classif); });
    // With liability group 2 and a row of it left, only group 2 is signed. With none left, it is
    // the group that LadoDoPatrimonio gives as the liability side; a group with no side compares
    // unequal.
    return resta ? grupo == passivo : LadoDoPatrimonio(grupo) == TLadoBalanco::Passivo;
}
