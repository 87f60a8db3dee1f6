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
          FLinhas{paginas, comparativo},
          FProgresso{paginas.Report(), dados.atuais.Linhas().size()} {}

    /// When the user cancels, it stops without totals or signatures.
    void Imprimir();

private:
    using TGrupo = std::span<const TSaldo>;

    void ImprimirEmSequencia();
    void ImprimirLadoALado();

    /// Hands over each row, with whether it prints. False when the user cancelled.
    bool Percorrer(TGrupo grupo, const std::function<void(const TLinhaBalanco&, bool imprime)>& tratar);
    std::vector<const TSaldo*> Impressas(TGrupo grupo) const;
    /// Whether the first of the rows prints.
    bool Imprime(TGrupo linhaESeguintes) const;
    /// Before a line, which keeps the totals that close after it with it; the group's last, its closing lines too.
    void ManterComOsTotais(const TLinhaBalanco& topo, const TLinhaBalanco& conta, std::span<const TSaldo* const> seguintes);
    /// Whether the equity block follows the group.
    bool ComPatrimonio(const TLinhaBalanco& topo) const;
    /// The group's own first-level row.
    TLinhaBalanco Topo(TGrupo grupo) const;

    /// With totals below, the group's total prints after its lines unless told otherwise.
    void ImprimirCabecalho(const TLinhaBalanco& topo, bool comTotal = true);
    void ImprimirConta(const TLinhaBalanco& conta);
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
