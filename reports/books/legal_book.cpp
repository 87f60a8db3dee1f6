#include "legal_book.h"

#include <algorithm>
#include <iterator>
#include <utility>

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

TLivroLegal::TLivroLegal(TnrwReport& report, TFormaLivro forma, THandlers handlers)
    : FReport{report},
      FForma{std::move(forma)},
      FHandlers{std::move(handlers)},
      FDegrau{report.GetParams()[FForma.variavelEscada]},
      FEventos{report,
               {.inicioPagina = [this] { IniciarPagina(); },
                .antesSection = [this](int section) { AntesDaSection(section); },
                .aposSection = FHandlers.aposSection}} {}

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

    const auto paginaCheia = [&] {
        if (FHandlers.paginaCheia) FHandlers.paginaCheia(section);
    };
    if (FEncerramento.TodasFolhas()) {
        if (!FEncerramento.CabeRodape(FForma.folgas.rodape)) FEncerramento.ImprimirRodape(paginaCheia);
    } else if (!FReport.CanPrintSection(FForma.espacoMinimo)) {
        const TSinalizador fechando{FFechandoPagina};
        paginaCheia();
        FPaginacao.FinalizarPagina();
    }
}

void TLivroLegal::ManterComOSeguinte(int section, const TEspaco& antes, int seguinte) {
    if (FReport.CSLIsPageEnd() || FEncerramento.Imprimindo()) return;
    const auto paginaCheia = [&] {
        if (FHandlers.paginaCheia) FHandlers.paginaCheia(section);
    };
    auto espaco = antes;
    // The same tests as before any band: with the term on every sheet, the room left above its foot.
    if (FEncerramento.TodasFolhas()) {
        std::ranges::copy(FForma.folgas.rodape, std::back_inserter(espaco));
        if (!FEncerramento.CabeRodape(espaco)) FEncerramento.ImprimirRodape(paginaCheia);
    } else {
        if (FForma.espacoMinimo.empty())
            espaco.push_back({seguinte});
        else
            std::ranges::copy(FForma.espacoMinimo, std::back_inserter(espaco));
        if (FReport.CanPrintSection(espaco)) return;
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
