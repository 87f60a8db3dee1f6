// The balance sheet of one company or branch, group by group: heading, accounts, closing lines, term and signatures.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "equity_block.h"
#include "frame/progress.h"

/// All that is read for one company or branch before it prints.
struct TDadosBalanco {
    TEmpresa empresa;
    TEnderecoEstab endereco;
    TGruposBalanco grupos;
    TFiltroBalanco filtro;
    TIndiceNotas notas;
    TSaldosBalanco atuais;
    /// Empty without the comparative column.
    TSaldosBalanco anteriores;
    /// In the models that print it apart. The two sets above then lack its accounts.
    std::optional<TBlocoPatrimonio> patrimonio;
};

class TBalancoEmpresa {
public:
    TBalancoEmpresa(TPaginasBalanco& paginas, const TModelo& modelo, bool comparativo, const TDadosBalanco& dados)
        : FPaginas{paginas},
          FModelo{modelo},
          FDados{dados},
          FLinhas{paginas, comparativo, modelo.TotaisEmBaixo()},
          FProgresso{paginas.Report(), dados.atuais.Linhas().size()} {}

    /// When the user cancels, it stops without totals or signatures.
    void Imprimir();

private:
    using TGrupo = std::span<const TSaldo>;

    void ImprimirEmSequencia();
    void ImprimirLadoALado();

    /// Hands over each row, with whether it prints. False when the user cancelled.
    bool Percorrer(TGrupo grupo, const std::function<void(const TLinhaBalanco&, bool imprime)>& tratar);
    /// Whether the first of the rows prints.
    bool Imprime(TGrupo linhaESeguintes) const;
    /// The rows that print, as the lines that they print. With totals below the group's heading comes first, as a title.
    std::vector<TLinhaBalanco> Impressas(TGrupo grupo, const TLinhaBalanco& topo) const;
    /// With totals below, the group's heading is a title line, whose total prints after its lines.
    bool GrupoEntreAsLinhas(const TLinhaBalanco& topo) const;
    /// What closes the group after its last line: without totals below, its total after a blank line, unless the equity comes
    /// between, whose heading starts lines of its own; with them, the group's is one of the totals below.
    TLinhasJuntas Fecho(const TLinhaBalanco& topo) const;
    /// Whether the equity block follows the group.
    bool ComPatrimonio(const TLinhaBalanco& topo) const;
    /// The group's own first-level row.
    TLinhaBalanco Topo(TGrupo grupo) const;

    /// With totals below, the group's total prints after its lines unless told otherwise.
    /// `linhas` are the group's lines that print, for the heading to keep the first one; with totals below, from the heading.
    void ImprimirCabecalho(const TLinhaBalanco& topo, std::span<const TLinhaBalanco> linhas, bool comTotal = true);
    void ImprimirConta(const TLinhaBalanco& conta, TLinhasBalanco::TSeguintes seguintes);
    void EncerrarGrupo(const TLinhaBalanco& topo, bool comLinhas);
    void ImprimirTotalDoGrupo(const TLinhaBalanco& topo);
    void ImprimirTermo(std::string_view grupo);

    std::optional<TLadoBalanco> LadoDoPatrimonio(std::string_view grupo) const;
    bool LevaTermo(std::string_view grupo) const;

    TPaginasBalanco& FPaginas;
    const TModelo FModelo;
    const TDadosBalanco& FDados;
    TLinhasBalanco FLinhas;
    TProgresso FProgresso;
};
