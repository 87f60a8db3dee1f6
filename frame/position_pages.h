// The pages of a balance sheet, plain, under IFRS or analysed: header, title, group headings, stripes and frame, term and
// signatures. The three layouts number these bands alike.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "frame/account_text.h"
#include "frame/balances.h"
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/paging.h"

enum TSectionBalanco : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scGrupo = 11,
    scLadoALado = 12,
    scTitulos = 13,
    scCabecalho = 15,
    scCabecalhoComLogo = 16,
    scAssinaturas = 17,
    scTermo = 18,
    scDataTermo = 19,
    scMaisAssinaturas = 20,
    scFecho = 22,
    scCabecalhoComEndereco = 23,
};

/// The values of pImpAssAtivPass: where the term and the signatures print.
enum TImpAssAtivPass : int { apAposPassivo = 1, apAposCadaGrupo = 2 };

struct TOpcoesPaginasBalanco {
    bool grafico = true;
    /// The column titles. They print under a group's heading, and under the header of a page that opens without one.
    int sectionTitulos = scTitulos;
    /// Whether the layout has band 23 as the header with the address, which the state of Alagoas may ask for.
    bool cabecalhoComEndereco = true;
    /// Whether a header that numbers book and sheet has the logo too.
    bool logotipoComLivro = true;
    /// Whether the report has the option pFrenteVerso.
    bool comFrenteVerso = true;
    /// The room that the term asks for besides its own lines.
    TEspaco espacoTermo{{scLinhaEmBranco, 4}, {scDataTermo, 2}};
    /// Its final date is also the term's; by default nobody signs.
    TRecParams assinaturas;
};

/// The lines that must share the page with the line at `indice` of a group, of which `impressas` tells those that print, and the
/// blank lines among them: a title keeps the line under it, and that line the next when it is a title in turn, each title after
/// its blank line; the group's last line keeps its total, after a blank line too.
TLinhasJuntas LinhasJuntasNoGrupo(std::span<const TSaldo> grupo, const std::vector<bool>& impressas, std::size_t indice);

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasBalanco {
public:
    TPaginasBalanco(TnrwReport& report, const TOpcoesPaginasBalanco& opcoes);

    TnrwReport& Report() const { return FReport; }
    bool Grafico() const { return FOpcoes.grafico; }
    /// The style of a graphic sheet with a logo or book numbers, whose upper levels stand out.
    bool Enfase() const { return Grafico() && (FOpcoesCabecalho.logotipo || FOpcoesCabecalho.livroFolha); }

    /// Publishes the company or branch for the header and the term, and checks the company's entries once. Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa);

    /// The text goes to R1. The heading keeps `primeira` with it: the group's first line and what that line keeps, else one line.
    void ImprimirCabecalhoGrupo(std::string_view texto, TLinhasJuntas primeira = {});
    /// The line whose display parameters are filled.
    void ImprimirLinha(TFontStyle estilo);
    void ImprimirLinhaEmBranco() { FReport.RepPrintSection(scLinhaEmBranco); }
    /// The same, unless it would only start another page.
    void ImprimirEspacoFinal();
    /// The term, then the signatures.
    void ImprimirTermoReconhecimento();
    /// Ends the page unless these bands, the term and the signatures fit on it together.
    void ManterComOTermo(const TEspaco& antes) { FEncerramento.ManterJuntas(antes); }
    /// With the term on every sheet, a sheet that lacks it gets it first.
    void FinalizarPagina() { FEncerramento.FinalizarFolha(); }
    /// Ends the page unless these lines and the blank lines among them fit on it, the last line with the room that its fit test
    /// asks for, or with the term on every sheet, above the room that its foot keeps.
    void ManterJuntas(TLinhasJuntas juntas) { ManterJuntas(scLinha, juntas); }
    /// The same for lines of another band.
    void ManterJuntas(int section, TLinhasJuntas juntas) { FEncerramento.ManterLinhasJuntas(FPaginacao, section, juntas); }
    /// How many lines of `section` a page holds below its header and column titles, with the room that ManterJuntas asks for
    /// them: measured at the top of each page's body once asked for, and 0 until a page has been measured.
    int LinhasPorPagina(int section);

private:
    void DoCabecalhoPagina();
    void DoAntesImprimirSection(int section);
    void MedirPagina();

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TOpcoesPaginasBalanco FOpcoes;
    const TOpcoesCabecalho FOpcoesCabecalho;
    TVerificacaoEmpresa FVerificacao;
    bool FAbrindoGrupo = false;
    TTituloMaiusculo FTitulo;
    TEntrelinhas FEntrelinhas;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    /// Of each band that LinhasPorPagina was asked about.
    std::map<int, int> FLinhasPorPagina;
    TEventos FEventos;
};

/// Blanks around the classification do not count.
inline std::string RecuoDaConta(std::string_view classif) { return RecuoDaClassif(Trim(classif)); }
/// Before the text of a group's total.
inline constexpr char RecuoDoTotal[] = "   ";
/// "TOTAL DO ATIVO", or the same letter-spaced.
std::string TextoDoTotal(const std::string& grupo, bool espacado);

/// A branch's registration and address; blank for one whose city or kind of street is not registered.
struct TEnderecoEstab {
    int tipoInscr = 0;
    std::string inscrFederal;
    std::string nomeMunic;
    std::string siglaEstado;
    std::string descrTipoLograd;
    std::string enderecoEstab;
    std::string numEnderEstab;
};
/// That of the row's branch when it covers a single one, else the head office's. Publishes pNomeMunic.
TEnderecoEstab CarregarEnderecoEstab(TnpqPowerParam& params, const TEmpresa& empresa);
