// The account codes of a range that each company's chart does not use yet, as running text: one list, or one per first-level group.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/events.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "frame/request_limits.h"
#include "host/errors.h"
#include "host/sql.h"
#include "listing.h"

namespace {

enum TSection : int { scCabecalho = 8, scTexto = 9 };

/// The values of pTipoNumeracao. Any other gives one list without a heading.
enum TTipoNumeracao : int { tnGeral = 0, tnPorGrupo = 1 };

/// A heading, the blank line below it and the first codes.
constexpr int LinhasAteOsCodigos = 3;

constexpr char SQLContasFaixa[] = R"(
    select CONTACTB, CLASSIFCONTA from PLANOESPEC
    where CODIGOEMPRESA = :CodigoEmpresa and CONTACTB between :NumIni and :NumFim
    order by CONTACTB)";

constexpr char SQLContaTitulo[] = R"(
    select DESCRCONTA from PLANOESPEC
    where CODIGOEMPRESA = :CodigoEmpresa and CLASSIFCONTA = :Grupo
    order by TIPOCONTA, CONTACTB)";

/// A listing of free codes longer than this is refused: no one reads so many pages to choose a code.
constexpr int PaginasNoMaximo = 1000;

/// Wraps a running text that comes in pieces, and prints each line as soon as what follows shows where it ends. The lines are
/// those of the whole text wrapped at once, while no more than a few lines of it are ever kept.
class TTextoCorrido {
public:
    TTextoCorrido(const TnrwReport& report, const TnpqLabel& etiqueta, std::function<void(std::string_view)> imprimir)
        : FReport{report}, FEtiqueta{etiqueta}, FImprimir{std::move(imprimir)} {}

    /// A piece that ends in a blank is kept whole until the next, since the blank may be where a line ends.
    void Acrescentar(std::string_view pedaco) {
        FTexto += pedaco;
        if (FTexto.size() >= Bastante && !FTexto.ends_with(' ')) Imprimir(/*tudo=*/false);
    }

    void Terminar() {
        if (!FTexto.empty()) Imprimir(/*tudo=*/true);
        FTexto.clear();
    }

private:
    /// Enough for several lines, so that each wrapping prints most of what it reads.
    static constexpr std::size_t Bastante = 4096;

    /// A line is complete once text follows it: the cut lies at or before the first character that does not fit.
    void Imprimir(bool tudo) {
        auto linhas = FReport.WrapText(FTexto, FEtiqueta);
        const std::size_t prontas = tudo ? linhas.size() : linhas.size() - 1;
        for (std::size_t linha = 0; linha < prontas; ++linha) FImprimir(linhas[linha]);
        if (!tudo) FTexto = std::move(linhas.back());
    }

    const TnrwReport& FReport;
    const TnpqLabel& FEtiqueta;
    std::function<void(std::string_view)> FImprimir;
    std::string FTexto;
};

/// Free codes from `inicial` to `final`, which take the group of the used code below them.
struct TFaixaLivre {
    TCodigo inicial;
    TCodigo final;
    std::string grupo;
};

class TContasDisponiveis {
public:
    /// Every part is built from the arguments, none from another member. Refuses here, in the body, once the members (which
    /// install the page event) stand.
    explicit TContasDisponiveis(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FTipoNumeracao{report.GetParams().Inteiro("pTipoNumeracao")},
          FNumeracaoInicial{report.GetParams().Codigo("pNumeracaoInicial")},
          FNumeracaoFinal{report.GetParams().Codigo("pNumeracaoFinal")},
          FEtqTexto{report.LabelByName("etiTexto")},
          FCabecalho{report, {.folhaInicial = false, .sections = {scCabecalho, scCabecalho}, .numeroFolha = 1, .numeroLivro = 1}},
          FEventos{report, FCabecalho} {
        if (FNumeracaoFinal < FNumeracaoInicial) throw EErro{"A numeração final não pode ser menor que a numeração inicial."};
        if (!FEtqTexto) throw EErro{"O layout do relatório não tem a etiqueta etiTexto."};
        RecusarFaixaLonga();
    }

    void ImprimirEmpresa(TCodigo empresa) {
        FCabecalho.Executar(empresa);
        const auto faixas = FaixasLivres(empresa);
        std::set<std::string> grupos;
        for (const auto& faixa : faixas) grupos.insert(faixa.grupo);
        for (const auto& grupo : grupos) {
            if (!FReport.CSLIsPageEnd()) ImprimirLinhaBranco();
            if (const auto titulo = Titulo(empresa, grupo); !titulo.empty()) {
                ManterJuntas(FReport, {{scTexto, LinhasAteOsCodigos}});
                ImprimirTexto(titulo);
                ImprimirLinhaBranco();
            }
            ImprimirCodigos(faixas, grupo);
        }
        FReport.SetCSLIsPageEnd();
    }

private:
    /// The most codes that so many pages hold: lines of the widest code, the final one, under the page header.
    void RecusarFaixaLonga() const {
        const auto codigos = static_cast<unsigned long long>(FNumeracaoFinal - FNumeracaoInicial) + 1;
        const int linhas = LinhasNaPagina(FReport, {scCabecalho}, {scTexto});
        const long long porLinha = CodigosPorLinha(std::to_string(FNumeracaoFinal));
        RecusarListagemAlemDe(codigos, PaginasNoMaximo * linhas * porLinha, "códigos",
                              std::to_string(PaginasNoMaximo) + " páginas de " + std::to_string(linhas) + " linhas de " +
                                  std::to_string(porLinha) + " códigos");
    }

    /// How many codes as wide as this one the first line of a list holds, at least 1.
    std::size_t CodigosPorLinha(const std::string& codigo) const {
        std::string amostra = codigo;
        for (std::size_t copias = 1;; copias *= 2) {
            for (std::size_t copia = 0; copia < copias; ++copia) amostra += ", " + codigo;
            const auto linhas = FReport.WrapText(amostra, *FEtqTexto);
            // A line that is cut ends with its last code's comma.
            if (linhas.size() > 1) return std::max<std::ptrdiff_t>(1, std::ranges::count(linhas.front(), ','));
            if (copias > 4096) return copias * 2;  // a label without a width
        }
    }

    /// The stretches of free codes in code order. A free code takes the group of the used code below it, and those below the
    /// first used code take that one's; all take the empty group unless each group has a list.
    std::vector<TFaixaLivre> FaixasLivres(TCodigo empresa) const {
        auto usadas = ExecutarSQL(SQLContasFaixa, {empresa, FNumeracaoInicial, FNumeracaoFinal});
        const auto CONTACTB = usadas["CONTACTB"], CLASSIFCONTA = usadas["CLASSIFCONTA"];
        const auto grupoDaUsada = [&] { return FTipoNumeracao == tnPorGrupo ? Copy(CLASSIFCONTA.AsString(), 1, 1) : ""; };

        std::vector<TFaixaLivre> faixas;
        auto grupo = grupoDaUsada();
        // The first code not yet taken, while the used codes have not reached the end of the range.
        TCodigo livre = FNumeracaoInicial;
        bool resta = true;
        for (; !usadas.Eof() && resta; usadas.Next()) {
            const TCodigo usada = CONTACTB.AsInteger();
            if (usada < livre) continue;
            if (usada > livre) faixas.push_back({livre, usada - 1, grupo});
            grupo = grupoDaUsada();
            resta = usada < FNumeracaoFinal;
            if (resta) livre = usada + 1;
        }
        if (resta) faixas.push_back({livre, FNumeracaoFinal, grupo});
        return faixas;
    }

    /// "101, 103, 104": the free codes of one group, wrapped as they come.
    void ImprimirCodigos(const std::vector<TFaixaLivre>& faixas, const std::string& grupo) {
        TTextoCorrido texto{FReport, *FEtqTexto, [this](std::string_view linha) { ImprimirTexto(linha); }};
        bool primeiro = true;
        for (const auto& faixa : faixas) {
            if (faixa.grupo != grupo) continue;
            for (TCodigo codigo = faixa.inicial;; ++codigo) {
                texto.Acrescentar((primeiro ? "" : ", ") + std::to_string(codigo));
                primeiro = false;
                if (codigo == faixa.final) break;
            }
        }
        texto.Terminar();
    }

    /// Empty for a list that has no heading.
    std::string Titulo(TCodigo empresa, const std::string& grupo) const {
        if (FTipoNumeracao == tnGeral) return "Grupo Geral";
        if (grupo.empty()) return {};
        const auto titulo = ExecutarSQL(SQLContaTitulo, {empresa, grupo});
        return titulo.IsEmpty() ? grupo : grupo + " - " + titulo["DESCRCONTA"].AsString();
    }

    void ImprimirTexto(std::string_view texto) {
        FParams.SetValues("pTexto", texto);
        FReport.RepPrintSection(scTexto);
    }

    void ImprimirLinhaBranco() {
        if (FReport.CanPrintSection(scTexto)) ImprimirTexto({});
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const int FTipoNumeracao;
    const TCodigo FNumeracaoInicial;
    const TCodigo FNumeracaoFinal;
    /// Its width governs the wrapping.
    const TnpqLabel* const FEtqTexto;
    TnCabecalhoRelatorio FCabecalho;
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos;
};

class TrlCustomChartAvailableAccounts final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    void ImprimirInterno() override {
        if (Dados().IsEmpty()) return;
        TContasDisponiveis listagem{Report()};
        const auto CODIGOEMPRESA = Dados()["CODIGOEMPRESA"];
        for (Dados().First(); !Dados().Eof(); Dados().Next()) {
            listagem.ImprimirEmpresa(CODIGOEMPRESA.AsInteger());
            InformarProgresso(Report(), Dados());
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartAvailableAccounts)
