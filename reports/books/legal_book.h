// What surrounds the lines of the journal and of the ledger: book and sheet numbers, the foot of each page, the "**" staircase that
// voids the rest of the last one, the page of a period without entries, the blank back page, the term and the signatures.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/closing.h"
#include "frame/events.h"

/// The values of CONTROLELIVRO.TIPOLIVRO.
enum TTipoLivro : int { tlRazao = 12, tlDiario = 13 };

/// When a company or a branch began and ceased to trade; none where that is not recorded.
struct TAtividade {
    std::optional<TData> inicio;
    std::optional<TData> fim;
};
/// A branch's, or for a company the span of all its branches: it has a start, or an end, only when every branch has one.
TAtividade AtividadeDoLivro(const TEmpresa& empresa);
/// The part of the period within the activity of the book's owner; empty (a start after its end) when they do not meet.
TPeriodo PeriodoAtivo(const TEmpresa& empresa, TPeriodo periodo);

/// How a book closes. Its term asks for the room that it prints and no more, so that it fits below the staircase however many steps
/// that has, and moves on to the next sheet with its signatures when they do not fit together. The foot of every sheet keeps only
/// the book's own slack.
TOpcoesEncerramento EncerramentoDoLivro(const TnpqPowerParam& params, TSectionsTermo termo, TSectionsAssinaturas assinaturas);

/// A page of "**" steps with a text in the middle.
struct TFolhaEspecial {
    int linhas = 0;
    int espacosPorDegrau = 0;
    // With their indentation.
    std::string semMovimento;
    std::string emBranco;
    /// The label that shows the lines.
    std::string_view etiqueta;
};

/// The room to keep free at the foot besides the term's own lines and the signatures.
struct TFolgas {
    /// With the term on every sheet.
    TEspaco rodape;
    TEspaco escada;
    TEspaco folhaEspecial;
};

/// How one book differs from the other.
struct TFormaLivro {
    TTipoLivro tipo;
    bool grafico = false;
    TOpcoesCabecalho cabecalho;
    int limiteCorpoPagina = 0;
    std::vector<int> zebradas;
    TOpcoesEncerramento encerramento;
    /// Without the term on every sheet, a page ends once this no longer fits.
    TEspaco espacoMinimo;
    TFolgas folgas;
    /// The display parameter of the staircase and the special pages.
    std::string_view variavelEscada;
    TFolhaEspecial folhaEspecial;
};

class TLivroLegal {
public:
    /// What the book itself adds to its pages.
    struct THandlers {
        std::function<void()> aposCabecalho;
        std::function<void(int section)> aposSection;
        /// The page is full, and this band will open the next one.
        std::function<void(int section)> paginaCheia;
    };

    TLivroLegal(TnrwReport& report, TFormaLivro forma, THandlers handlers);

    /// Starts the book of a company or branch, on a new page numbered 1.
    void Abrir(const TEmpresa& empresa, TPeriodo periodo);
    /// The date on which the signers must be partners; by default the run's final date.
    void SetDataAssinaturas(TData data) { FEncerramento.SetDataFinal(data); }

    /// The whole of a book that gets no closing.
    void ImprimirSoFolhaSemMovimento() { ImprimirUltimaFolha(FolhaSemMovimento()); }
    /// Ends the lines with the staircase, or says that there were none, and completes the last sheet.
    void Fechar(bool teveMovimento);
    void ImprimirTermoEAssinaturas();

    /// Ends the open page early, with the term when that goes on every sheet.
    void TerminarPagina();
    /// Before the band `section`: the bands of `juntas`, from it on, must share its page, as a heading keeps its first line and a
    /// total the line above it. Unless they fit with the room that the book keeps at its foot still free before the last of them,
    /// the page ends first as a full one, carrying its balance, with the term when that goes on every sheet.
    void ManterJuntas(int section, std::span<const TSectionQtd> juntas);
    void ManterJuntas(int section, std::initializer_list<TSectionQtd> juntas) {
        ManterJuntas(section, std::span{juntas.begin(), juntas.size()});
    }
    /// The same for a line that takes several bands of its section.
    void ManterBandasJuntas(int section, int bandas) { ManterJuntas(section, {{section, bandas}}); }
    void ReiniciarZebra() { FPaginacao.SetCorZebra(clBranco); }

private:
    /// What a special page says.
    struct TAviso {
        std::string_view texto;
        TFont fonte;
    };
    TAviso FolhaSemMovimento() const;
    TAviso FolhaEmBranco() const;

    void IniciarPagina();
    void AntesDaSection(int section);
    /// Whether the room that the foot of the page keeps free is left, after the bands `acima`. Without them it is asked before
    /// every band of a book.
    bool CabeFolga() const;
    /// The same before the band prints, with the lines that it takes below its first.
    bool CabeFolgaAbaixo(int section);
    bool CabeFolga(std::span<const TSectionQtd> acima) const;
    /// The page is full before `section`: it carries its balance, and with the term on every sheet it closes with that.
    void EncerrarPaginaCheia(int section);
    void PreencherAsteriscos();
    bool FaltaVerso() const;
    /// Whether a special page keeps room at its foot for the term and the signatures.
    enum class TRodape { Reservado, Nenhum };
    void ImprimirFolhaEspecial(const TAviso& aviso, TRodape rodape = TRodape::Reservado);
    void ImprimirUltimaFolha(const TAviso& aviso);

    TnrwReport& FReport;
    const TFormaLivro FForma;
    const THandlers FHandlers;
    TnpqParamItem& FDegrau;
    /// The foot's room and, last, the band that CabeFolgaAbaixo asks about, which each call sets: the question comes before every
    /// band, so the list is built once.
    TEspaco FFolgaAbaixo;
    /// The foot's room and the bands that must fit above it, which CabeFolga asks before every heading: the room is put first
    /// once.
    mutable std::array<TSectionQtd, 8> FFolgaEAcima;
    TEmpresa FEmpresa;
    /// Of the whole run.
    int FTotPagina = 0;
    bool FFechandoPagina = false;

    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};
