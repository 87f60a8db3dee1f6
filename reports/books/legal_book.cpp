#include "legal_book.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "book_data.h"
#include "frame/paging.h"
#include "host/sql.h"

namespace {

// Both books have these bands.
enum TSection : int { scDegrau = 17, scEntreDegraus = 18 };

constexpr int MaximoDegraus = 60;
constexpr int EspacosPorDegrau = 5;
constexpr int LinhaDoTexto = 25;
constexpr TFont FonteEmBranco{.size = 10, .style = fsNegrito};

constexpr char DaFilial[] = "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab";

std::optional<TData> DataSeHouver(const TValor& valor) { return valor.IsNull() ? std::nullopt : std::optional{valor.AsDate()}; }

std::string Degrau(int espacos) { return Espacos(espacos) + "**"; }

/// Without the term on every sheet, the room that the foot keeps free before every band, and a place for the band itself.
TEspaco FolgaEBanda(const TFormaLivro& forma) {
    TEspaco espaco = forma.espacoMinimo;
    espaco.push_back({SemSection, 0});
    return espaco;
}

/// The same before the bands above it, which CabeFolga copies after it; a room of more than its places is asked for apart.
std::array<TSectionQtd, 8> FolgaAFrente(const TFormaLivro& forma) {
    std::array<TSectionQtd, 8> espaco{};
    if (forma.espacoMinimo.size() <= espaco.size()) std::ranges::copy(forma.espacoMinimo, espaco.begin());
    return espaco;
}

}  // namespace

TAtividade AtividadeDoLivro(const TEmpresa& empresa) {
    if (empresa.estab != 0)
        return {DataSeHouver(PegarValorCampo("ESTABHISTORICO", "min(DATAHISTORICO) DATAHISTORICO", DaFilial,
                                             {empresa.codigo, empresa.estab})),
                DataSeHouver(PegarValorCampo("ESTAB", "DATAENCERATIV", DaFilial, {empresa.codigo, empresa.estab}))};
    const auto filiais = ExecutarSQL(R"(
        select min(DATAINICIOATIV) DATAINICIO, count(*) - count(DATAINICIOATIV) SEMINICIO,
               max(DATAENCERATIV) DATAFIM, count(*) - count(DATAENCERATIV) ABERTAS
        from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa)",
                                     {empresa.codigo});
    return {filiais["SEMINICIO"].AsInteger() > 0 ? std::nullopt : DataSeHouver(filiais["DATAINICIO"].Value()),
            filiais["ABERTAS"].AsInteger() > 0 ? std::nullopt : DataSeHouver(filiais["DATAFIM"].Value())};
}

TPeriodo PeriodoAtivo(const TEmpresa& empresa, TPeriodo periodo) {
    const auto [inicio, fim] = AtividadeDoLivro(empresa);
    return {std::max(periodo.inicial, inicio.value_or(periodo.inicial)), std::min(periodo.final, fim.value_or(periodo.final))};
}

TOpcoesEncerramento EncerramentoDoLivro(const TnpqPowerParam& params, TSectionsTermo termo, TSectionsAssinaturas assinaturas) {
    auto signatarios = MontarParamsAssinaturas(params, assinaturas);
    // The spacers before and after the text, and the date.
    TEspaco espacoTermo{{termo.espaco, 2}, {termo.data}};
    return {.termo = termo,
            .assinaturas = std::move(signatarios),
            .espacoTermo = std::move(espacoTermo),
            .espacoTermoRodape = TEspaco{}};
}

// Every part is built from the arguments, none from another member; the closing only keeps the header and the pagination by
// reference.
TLivroLegal::TLivroLegal(TnrwReport& report, TFormaLivro forma, THandlers handlers)
    : FReport{report},
      FForma{forma},
      FHandlers{handlers},
      FDegrau{report.GetParams()[forma.variavelEscada]},
      FFolgaAbaixo{FolgaEBanda(forma)},
      FFolgaEAcima{FolgaAFrente(forma)},
      FCabecalho{report, forma.cabecalho},
      FPaginacao{report, {.grafico = forma.grafico, .zebradas = forma.zebradas}},
      FEncerramento{report, FCabecalho, FPaginacao, std::move(forma.encerramento)},
      FEventos{report,
               {.inicioPagina = [this] { IniciarPagina(); },
                .antesSection = [this](int section) { AntesDaSection(section); },
                .aposSection = std::move(handlers.aposSection)}} {}

void TLivroLegal::Abrir(const TEmpresa& empresa, TPeriodo periodo) {
    TerminarPagina();
    FEmpresa = empresa;
    PosicionarCabecalho(FCabecalho, FForma.cabecalho, empresa);
    // Each book numbers its own pages, as it does its sheets.
    ReiniciarPaginas(FReport);
    ExibirPeriodo(FReport.GetParams(), periodo);
    FReport.GetParams().SetValues("pControleCustoEmpresa", empresa.codigo);
    FEncerramento.SetDataTermo(periodo.final);
    FEncerramento.IniciarEmpresa(empresa);
}

void TLivroLegal::Fechar(bool teveMovimento) {
    if (teveMovimento)
        PreencherAsteriscos();
    else
        ImprimirFolhaEspecial(FolhaSemMovimento());
    if (FaltaVerso()) ImprimirFolhaEspecial(FolhaEmBranco());
}

void TLivroLegal::ImprimirTermoEAssinaturas() {
    FEncerramento.Imprimir();
    FReport.SetCSLIsPageEnd();
    // When the lines left them no room, they began a sheet of their own.
    if (FaltaVerso()) ImprimirUltimaFolha(FolhaEmBranco());
}

void TLivroLegal::TerminarPagina() {
    if (FReport.CSLIsPageEnd()) return;
    if (FEncerramento.TodasFolhas()) FEncerramento.ImprimirNoEspacoReservado();
    FCabecalho.Executar(FEmpresa.codigo);  // in a book's layout, this ends the open page
}

void TLivroLegal::IniciarPagina() {
    ++FTotPagina;
    FCabecalho.ImpressaoCabecalho();
    FHandlers.aposCabecalho();
}

void TLivroLegal::AntesDaSection(int section) {
    if (FFechandoPagina || FEncerramento.Imprimindo()) return;
    LimitarCorpo(FReport, section, FForma.limiteCorpoPagina);
    FPaginacao.Zebrar(section);
    if (!CabeFolgaAbaixo(section)) EncerrarPaginaCheia(section);
}

// Every band but the last must leave the foot's room, as the before-section test asks before the last one prints; and all of them
// must fit.
void TLivroLegal::ManterJuntas(int section, std::span<const TSectionQtd> juntas) {
    if (juntas.empty() || FReport.CSLIsPageEnd() || FEncerramento.Imprimindo()) return;
    // Most of a page still has room for all of them and the foot's besides, which answers both at one question.
    if (!FEncerramento.TodasFolhas() && CabeFolga(juntas)) return;
    // Asked before every heading and every day's total of a long book, so it takes no memory for a few bands.
    std::array<TSectionQtd, 4> poucas{};
    std::vector<TSectionQtd> muitas;
    std::span<TSectionQtd> acima;
    if (juntas.size() <= poucas.size()) {
        acima = std::span{poucas.begin(), juntas.size()};
    } else {
        muitas.resize(juntas.size());
        acima = muitas;
    }
    std::ranges::copy(juntas, acima.begin());
    if (--acima.back().quantidade == 0) acima = acima.first(acima.size() - 1);
    if (!FReport.CanPrintSection(juntas) || !CabeFolga(acima)) EncerrarPaginaCheia(section);
}

bool TLivroLegal::CabeFolga() const {
    return FEncerramento.TodasFolhas() ? FEncerramento.CabeRodape(FForma.folgas.rodape)
                                       : FReport.CanPrintSection(FForma.espacoMinimo);
}

bool TLivroLegal::CabeFolgaAbaixo(int section) {
    // Named without room of its own, which the foot's room counts already: the engine adds the lines that its memos wrap into.
    const TSectionQtd banda{section, 0};
    if (FEncerramento.TodasFolhas()) {
        TEspaco espaco = FForma.folgas.rodape;
        espaco.push_back(banda);
        return FEncerramento.CabeRodape(espaco);
    }
    FFolgaAbaixo.back() = banda;
    return FReport.CanPrintSection(FFolgaAbaixo);
}

bool TLivroLegal::CabeFolga(std::span<const TSectionQtd> acima) const {
    if (acima.empty()) return CabeFolga();
    if (FEncerramento.TodasFolhas()) {
        TEspaco espaco{acima.begin(), acima.end()};
        std::ranges::copy(FForma.folgas.rodape, std::back_inserter(espaco));
        return FEncerramento.CabeRodape(espaco);
    }
    const auto& folga = FForma.espacoMinimo;
    if (folga.empty()) return FReport.CanPrintSection(acima);
    // The foot's room stays at the front, and the bands of each question follow it.
    if (folga.size() + acima.size() <= FFolgaEAcima.size()) {
        const auto fim = std::ranges::copy(acima, FFolgaEAcima.begin() + folga.size()).out;
        return FReport.CanPrintSection(std::span{FFolgaEAcima.begin(), fim});
    }
    TEspaco espaco{acima.begin(), acima.end()};
    std::ranges::copy(folga, std::back_inserter(espaco));
    return FReport.CanPrintSection(espaco);
}

void TLivroLegal::EncerrarPaginaCheia(int section) {
    const auto paginaCheia = [&] {
        if (FHandlers.paginaCheia) FHandlers.paginaCheia(section);
    };
    if (FEncerramento.TodasFolhas()) {
        FEncerramento.ImprimirRodape(paginaCheia);
    } else {
        const TSinalizador fechando{FFechandoPagina};
        paginaCheia();
        FPaginacao.FinalizarPagina();
    }
}

void TLivroLegal::PreencherAsteriscos() {
    for (int degrau = 1; degrau <= MaximoDegraus && FEncerramento.CabeRodape(FForma.folgas.escada); ++degrau) {
        FDegrau.SetValue(Degrau(degrau * EspacosPorDegrau));
        FReport.RepPrintSection(scDegrau);
        FReport.RepPrintSection(scEntreDegraus);
    }
}

bool TLivroLegal::FaltaVerso() const {
    if (FTotPagina % 2 == 0) return false;
    const auto frenteVerso = PegarValorCampo("CONTROLELIVRO", "FRENTEVERSO", DaFilial + std::string{" and TIPOLIVRO = :pTipoLivro"},
                                             {FEmpresa.codigo, FEmpresa.EstabOuMatriz(), int{FForma.tipo}});
    return frenteVerso.AsInteger() == 1;
}

TLivroLegal::TAviso TLivroLegal::FolhaSemMovimento() const { return {FForma.folhaEspecial.semMovimento, TFont{}}; }

TLivroLegal::TAviso TLivroLegal::FolhaEmBranco() const { return {FForma.folhaEspecial.emBranco, FonteEmBranco}; }

void TLivroLegal::ImprimirFolhaEspecial(const TAviso& aviso, TRodape rodape) {
    const auto& folha = FForma.folhaEspecial;
    auto* etiqueta = FReport.TextByName(folha.etiqueta);
    auto folgaAposLinha = FForma.folgas.folhaEspecial;
    folgaAposLinha.push_back({scDegrau});

    TerminarPagina();
    bool ultima = false;
    for (int linha = 1; !ultima; ++linha) {
        ultima = linha == folha.linhas || (rodape == TRodape::Reservado && !FEncerramento.CabeRodape(folgaAposLinha));
        // A long term may cut the page short of the text's own line.
        const bool doTexto = linha == LinhaDoTexto || (ultima && linha < LinhaDoTexto);
        FDegrau.SetValue(doTexto ? std::string{aviso.texto} : Degrau(linha * folha.espacosPorDegrau));
        if (etiqueta && doTexto) etiqueta->font = aviso.fonte;
        FReport.RepPrintSection(scDegrau);
        if (etiqueta) etiqueta->font = TFont{};
    }
}

// No closing follows it, so its steps void the whole page.
void TLivroLegal::ImprimirUltimaFolha(const TAviso& aviso) {
    ImprimirFolhaEspecial(aviso, FEncerramento.TodasFolhas() ? TRodape::Reservado : TRodape::Nenhum);
    TerminarPagina();
}
