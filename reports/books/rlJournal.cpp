// The journal: every entry of the period by date, in one book per company or branch, detailed or simplified. The printed lines are
// also left in the main dataset.
#include "frame/form.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "journal_models.h"

namespace {

bool ImprimirLinhas(TPaginasDiario& paginas, const TLivroDiario& livro) {
    if (livro.semAtividade) return false;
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
            paginas.Livro().ImprimirTermoEAssinaturas();
        }
    }

private:
    /// Those that neither unbalanced entries nor a mix of functional currencies keep from printing.
    std::vector<TLivroDiario> LivrosLiberados(const TEmpresas& empresas, TPeriodo periodo) const {
        const auto moeda = Params().Codigo("pCodigoMoeda");
        TBloqueioDiferencas bloqueio{Report(), periodo.final};
        std::vector<TLivroDiario> livros;
        for (const auto& empresa : empresas) {
            if (bloqueio.Bloqueada(empresa)) continue;
            const auto ativo = PeriodoAtivo(empresa, periodo);
            // The book of one that was not active in the period says so over the whole period.
            const bool semAtividade = ativo.inicial > ativo.final;
            const auto doLivro = semAtividade ? periodo : ativo;
            // A book that converts does so at the end of its period; one without activity prints no amount.
            const auto funcional = VerificarMoedaFuncional(Report(), empresa, moeda, doLivro);
            if (funcional && (*funcional || semAtividade || ExigirCotacao(Report(), empresa, moeda, doLivro.final)))
                livros.push_back({empresa, doLivro, moeda, *funcional, semAtividade});
        }
        return livros;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlJournal)
