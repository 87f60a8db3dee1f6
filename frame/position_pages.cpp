/*
 * Prints the bands of a balance sheet and keeps its pages consistent through the report's events.
 * The constructor turns options and parameters into header, paging and closing parts, then hooks
 * their handlers to page starts and to the moments before and after a band. For each company,
 * IniciarEmpresa comes first, then the group headings and lines, and at last the term. Control
 * also flows back: printing a band can start a page, whose handler prints the header and, unless a
 * heading is being opened, the column titles.
 */
#include "frame/position_pages.h"

#include <algorithm>

#include "host/format.h"
#include "host/printing.h"
#include "host/sql.h"

namespace {

// Runs twice in the constructor, for the stored options and for the header itself, so the result
// must depend on nothing but the two arguments, or Enfase would judge by other options than those
// printed.
TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params, const TOpcoesPaginasBalanco& opcoes) {
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo));
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.frenteVerso = opcoes.comFrenteVerso && params.Flag("pFrenteVerso", true);
    // Enfase stays true for such a sheet even without the logo, because it accepts livroFolha as
    // well.
    if (cabecalho.livroFolha && !opcoes.logotipoComLivro) cabecalho.logotipo = false;
    return cabecalho;
}

/// In Alagoas, the two kinds of header besides the plain one (TIPOINFCABECALHO 1) show the address.
bool PedeEndereco(const TEmpresa& empresa) {
    return empresa.siglaEstado == "AL" && (empresa.tipoInfCabecalho == 2 || empresa.tipoInfCabecalho == 3);
}

TOpcoesEncerramento OpcoesEncerramento(const TOpcoesPaginasBalanco& opcoes) {
    return {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
            .assinaturas = opcoes.assinaturas,
            .espacoTermo = opcoes.espacoTermo};
}

TOpcoesPaginacao OpcoesPaginacao(const TnpqPowerParam& params, bool grafico) {
    // Lines and blank lines ask for the same room, detail lines plus the scFecho band, so a blank
    // line is not placed where a line would no longer fit.
    const TEspaco linha{{scLinha, LinhasComFecho(LerTamanhoBanda(params))}, {scFecho}};
    return {.grafico = grafico,
            .sectionFecho = scFecho,
            .espaco = {{scLinha, linha}, {scLinhaEmBranco, linha}},
            .espacoPadrao = {{scLinhaEmBranco, 2}},
            .zebradas = {scLinha, scLinhaEmBranco, scLadoALado}};
}

}  // namespace

// `impressas` holds one flag per row of the whole group, not of the part from `indice` on, and
// `indice` must point at an existing row, since the first remaining row is read unconditionally.
TLinhasJuntas LinhasJuntasNoGrupo(std::span<const TSaldo> grupo, const std::vector<bool>& impressas, std::size_t indice) {
    // The row's position comes from its address, so this works only on references into the group's
    // own storage; a copied row would give a meaningless index.
    const auto imprime = [&](const TSaldo& linha) { return impressas[&linha - grupo.data()]; };
    // The blank line depends on the row itself being a title; the row before it does not matter.
    const auto separada = [](const TSaldo& linha, const TSaldo*) { return linha.Sintetica(); };
    const auto linhas = grupo.subspan(indice);
    TLinhasJuntas juntas = LinhasEBrancasDoTitulo(linhas, imprime, separada);
    // The blank line before a title prints after the fit.
    if (linhas.front().Sintetica()) ++juntas.brancas;
    // Counts the printing rows still to come, this one included. With 2 left and 2 already kept,
    // the group ends here, so the total and its blank line join them and `linhas` becomes 3. With
    // 3 left and 2 kept nothing is added, and a later row will keep the total.
    const auto faltam = std::count(impressas.begin() + static_cast<std::ptrdiff_t>(indice), impressas.end(), true);
    if (faltam <= juntas.linhas) {
        ++juntas.linhas;
        ++juntas.brancas;
    }
    return juntas;
}

// Every part is built from the arguments, none from another member; the closing only keeps the header and the paging by
// reference.
TPaginasBalanco::TPaginasBalanco(TnrwReport& report, const TOpcoesPaginasBalanco& opcoes)
    : FReport{report},
      FParams{report.GetParams()},
      FOpcoes{opcoes},
      FOpcoesCabecalho{OpcoesCabecalho(report.GetParams(), opcoes)},
      FTitulo{report.GetParams()["pTituloRelBalanco"],
              opcoes.grafico ? TTituloMaiusculo::TForma::Junto : TTituloMaiusculo::TForma::Espacado},
      FEntrelinhas{report,
                   {.sections = {scLinha, scLinhaEmBranco, scLadoALado},
                    .aplicar = opcoes.grafico || report.GetParams().Flag("ReportFor"),
                    .grafico = opcoes.grafico}},
      FCabecalho{report, OpcoesCabecalho(report.GetParams(), opcoes)},
      FPaginacao{report, OpcoesPaginacao(report.GetParams(), opcoes.grafico)},
      FEncerramento{report, FCabecalho, FPaginacao, OpcoesEncerramento(opcoes)},
      FEventos{report,
               {.inicioPagina = [this] { DoCabecalhoPagina(); },
                .antesSection = [this](int section) { DoAntesImprimirSection(section); },
                .aposSection = [this](int section) { FPaginacao.AposDaSection(section); }}} {}

// Must run before the company's first band, since the header and the term print what is published
// here.
void TPaginasBalanco::IniciarEmpresa(const TEmpresa& empresa) {
    PosicionarCabecalho(FCabecalho, FOpcoesCabecalho, empresa);
    FParams.SetValues("pInscrEstadual", "CNPJ: " + empresa.inscrFederal + Espacos(13) + "I.E. " + empresa.inscrEstad);
    FParams.SetValues("pNumeroRegist", empresa.numeroRegist);

    const bool comEndereco = FOpcoes.cabecalhoComEndereco && PedeEndereco(empresa);
    // Written even when no address is due, so that the address of an earlier company does not stay
    // in the parameter.
    FParams.SetValues("pEnderecoAL", comEndereco ? BuscarEnderecoEmpresa(empresa.codigo, empresa.EstabOuMatriz()) : "");
    // Chosen again for each company, because a run may mix companies that need the band with the
    // address and others that do not.
    FCabecalho.SetSections(SemEComLogo(comEndereco ? scCabecalhoComEndereco : scCabecalho, scCabecalhoComLogo));

    FEncerramento.IniciarEmpresa(empresa);
    FVerificacao.Verificar(FReport, empresa.codigo);
}

// Counts of zero in `primeira` still reserve one blank line and one line, so a heading is not left
// alone at the foot of a page. With 3 lines and 2 blank ones, exactly those are reserved.
void TPaginasBalanco::ImprimirCabecalhoGrupo(std::string_view texto, TLinhasJuntas primeira) {
    // Keeping the bands together may start a page. While this flag is set, DoCabecalhoPagina
    // leaves out the column titles, which would otherwise print there and again under the heading.
    const TSinalizador abrindo{FAbrindoGrupo};
    FParams.SetValues("R1", texto);
    // With the column titles, on the page of the group's first line, which a blank line may precede.
    TEspaco juntas{{scGrupo},
                   {FOpcoes.sectionTitulos},
                   {scLinhaEmBranco, std::max(primeira.brancas, 1)},
                   {scLinha, std::max(primeira.linhas, 1)}};
    // A graphic sheet also needs room for the band that closes its frame.
    if (Grafico()) juntas.push_back({scFecho});
    ::ManterJuntas(FReport, juntas);
    FReport.RepPrintSection(scGrupo);
    FReport.RepPrintSection(FOpcoes.sectionTitulos);
}

// The style belongs to the band, not to one line, so it is set before each print; otherwise a line
// would inherit that of the line before.
void TPaginasBalanco::ImprimirLinha(TFontStyle estilo) {
    AplicarEstiloSection(FReport, scLinha, estilo);
    FReport.RepPrintSection(scLinha);
}

// With the term on every sheet the foot's room is tested first, then the room of a normal line.
// Where either test fails the space is simply dropped.
void TPaginasBalanco::ImprimirEspacoFinal() {
    if (FEncerramento.TodasFolhas() && !FEncerramento.CabeRodape()) return;
    if (FReport.CanPrintSection(scLinhaEmBranco, LinhasComFecho(LerTamanhoBanda(FParams)))) ImprimirLinhaEmBranco();
}

void TPaginasBalanco::ImprimirTermoReconhecimento() {
    // The fit tests ask for more than the foot keeps, and would leave this sheet without its term.
    if (FEncerramento.TodasFolhas())
        FEncerramento.ImprimirRodape();
    else
        FEncerramento.Imprimir();
}

// The order here is the order on paper. The blank line separates header and body only on a sheet
// without graphics.
void TPaginasBalanco::DoCabecalhoPagina() {
    FCabecalho.ImpressaoCabecalho();
    if (!Grafico()) ImprimirLinhaEmBranco();
    if (!FAbrindoGrupo) FReport.RepPrintSection(FOpcoes.sectionTitulos);
}

// The first question about a band registers it with 0. It is measured at once only at the top of a
// page's body; elsewhere the answer stays 0 until the next page's first band triggers MedirPagina.
// The map entry does not move, so `medida` sees the new value.
int TPaginasBalanco::LinhasPorPagina(int section) {
    const auto [medida, nova] = FLinhasPorPagina.try_emplace(section, 0);
    if (nova && FPaginacao.NoTopoDoCorpo()) MedirPagina();
    return medida->second;
}

// Measures all registered bands again, replacing the former page's counts. Each count is tried
// against the same fit test of the closing, which takes the foot's room into account.
void TPaginasBalanco::MedirPagina() {
    for (auto& [section, linhas] : FLinhasPorPagina)
        linhas =
            MaiorQueCabe([&](int quantas) { return FEncerramento.CabemLinhasJuntas(FPaginacao, section, {.linhas = quantas}); });
}

// The closing's own bands and the frame's closing band pass straight through; handling them here
// would make the foot trigger itself again.
void TPaginasBalanco::DoAntesImprimirSection(int section) {
    if (FEncerramento.Imprimindo() || section == scFecho) return;
    // Measured before anything else, while the body of the page is still empty.
    if (FPaginacao.NoTopoDoCorpo()) MedirPagina();
    FEncerramento.AnteciparRodape(FPaginacao, section);
    FPaginacao.AntesDaSection(section);
    FEncerramento.VerificarRodape();
}

// The spaced form has its fixed words spaced already, with two blanks between words, so only the
// group's name goes through the spacing function.
std::string TextoDoTotal(const std::string& grupo, bool espacado) {
    return espacado ? "T O T A L  D O  " + PorEspacosEntreLetras(grupo) : "TOTAL DO " + AnsiUpperCase(grupo);
}

TEnderecoEstab CarregarEnderecoEstab(TnpqPowerParam& params, const TEmpresa& empresa) {
    // A branch text that is a single number selects that branch, so "3" gives 3; a list such as
    // "1,3" is no number and falls back to EstabMatriz. Both joins are inner, so a missing city or
    // street type yields no row at all.
    const auto linha = ExecutarSQL(R"(
        select E.TIPOINSCR, E.INSCRFEDERAL, M.NOMEMUNIC, E.SIGLAESTADO, TL.DESCRTIPOLOGRAD, E.ENDERECOESTAB, E.NUMENDERESTAB
        from ESTAB E
        join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and M.CODIGOMUNIC = E.CODIGOMUNIC
        join TIPOLOGRADOURO TL on TL.CODIGOTIPOLOGRAD = E.CODIGOTIPOLOGRAD
        where E.CODIGOEMPRESA = :pCodigoEmpresa and E.CODIGOESTAB = :pCodigoEstab)",
                                   {empresa.codigo, StrToIntDef(empresa.filiais, EstabMatriz)});
    TEnderecoEstab endereco{.tipoInscr = static_cast<int>(linha["TIPOINSCR"].AsInteger()),
                            .inscrFederal = linha["INSCRFEDERAL"].AsString(),
                            .nomeMunic = linha["NOMEMUNIC"].AsString(),
                            .siglaEstado = linha["SIGLAESTADO"].AsString(),
                            .descrTipoLograd = linha["DESCRTIPOLOGRAD"].AsString(),
                            .enderecoEstab = linha["ENDERECOESTAB"].AsString(),
                            .numEnderEstab = linha["NUMENDERESTAB"].AsString()};
    // Published as, for example, "Maceió (AL)". Without a row it becomes empty, which also clears
    // the value of an earlier company. Only this text has the state trimmed; the returned field
    // keeps it as read.
    params.SetValues("pNomeMunic", linha.IsEmpty() ? "" : endereco.nomeMunic + " (" + Trim(endereco.siglaEstado) + ")");
    return endereco;
}
