// The journal: every entry of the period by date, in one book per company or branch, detailed or simplified. The printed lines are
// also left in the main dataset.
#include <algorithm>

#include "frame/form.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "journal_models.h"

namespace {

/// The part of the period in which the company or branch was active; all of it when there is no such part.
TPeriodo PeriodoDoLivro(const TEmpresa& empresa, TPeriodo periodo) {
    const auto [inicio, fim] =
        empresa.estab != 0 ? AtividadeDaFilial(empresa.codigo, empresa.estab) : AtividadeDaEmpresa(empresa.codigo);
    const TPeriodo ativo{std::max(periodo.inicial, inicio.value_or(periodo.inicial)),
                         std::min(periodo.final, fim.value_or(periodo.final))};
    return ativo.inicial <= ativo.final ? ativo : periodo;
}

bool ImprimirLinhas(TPaginasDiario& paginas, const TLivroDiario& livro) {
    switch (paginas.Opcoes().modelo) {
        case mdDetalhado: return ImprimirModeloDetalhado(paginas, livro);
        case mdSimplificado: return ImprimirModeloSimplificado(paginas, livro);
        default: return false;
    }
}

class TrlJournal final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.112.0]"; }

    void ImprimirInterno() override {
        const auto periodo = PeriodoEstrito(Params());
        Report().MsgLimparListaMensagem();
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        if (empresas.empty()) return;

        TPaginasDiario paginas{Report()};
        const auto livros = LivrosLiberados(empresas, periodo);
        for (const auto& livro : livros) {
            paginas.Abrir(livro);
            paginas.Livro().Fechar(ImprimirLinhas(paginas, livro));
        }
        if (!livros.empty()) paginas.Livro().ImprimirTermoEAssinaturas();
    }

private:
    /// Those that neither unbalanced entries nor a mix of functional currencies keep from printing.
    std::vector<TLivroDiario> LivrosLiberados(const TEmpresas& empresas, TPeriodo periodo) const {
        const auto moeda = Params().Codigo("pCodigoMoeda");
        TBloqueioDiferencas bloqueio{Report(), periodo.final};
        std::vector<TLivroDiario> livros;
        for (const auto& empresa : empresas) {
            if (bloqueio.Bloqueada(empresa)) continue;
            const auto doLivro = PeriodoDoLivro(empresa, periodo);
            // A book that converts does so at the end of its period.
            const auto funcional = VerificarMoedaFuncional(Report(), empresa, moeda, doLivro);
            if (funcional && (*funcional || ExigirCotacao(Report(), empresa, moeda, doLivro.final)))
                livros.push_back({empresa, doLivro, moeda, *funcional});
        }
        return livros;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlJournal)
