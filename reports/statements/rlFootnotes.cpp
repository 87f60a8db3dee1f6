// Each company's explanatory notes: the general ones and those dated within the period, or else those that its indexes list, each
// index on a page before its notes.
#include <optional>

#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"
#include "notes_report.h"

namespace {

// Loads a company's general notes and those dated within the period, then prints them in one of
// two ways. Without a selection in pIndiceNotaExplica both sets print whole, the general ones
// first. With a selection, the index rows are read group by group and each row is looked up in the
// loaded sets, which thus serve both as the source of the text and as the filter of what may
// print. TRelatorioNotas goes through the companies and prints the bodies, while the titles and
// index pages are printed here.
constexpr char SQLNotasGerais[] = R"(
    select DETALHNOTAEXPLICA, CODIGONOTAEXPLICA
    from NOTAEXPLICA
    where CODIGOEMPRESA = :pCodigoEmpresa and SITUACNOTAEXPLICA = 1
    order by CODIGONOTAEXPLICA)";

/// The date only settles ties.
constexpr char SQLNotasPeriodo[] = R"(
    select DETALHNOTAEXPLICA, DATANOTAEXPLICA, SEQNOTAEXPLICA
    from NOTAEXPLICAPERIODO
    where CODIGOEMPRESA = :pCodigoEmpresa and DATANOTAEXPLICA between :pDataInicial and :pDataFinal
    order by SEQNOTAEXPLICA, DATANOTAEXPLICA)";

// Stops at the where clause because CarregarIndiceNotas appends an interval filter and then the
// order. The left joins keep a row when one of the two kinds of note has no match for it.
constexpr char SQLIndices[] = R"(
    select NI.SEQUENCIA, NI.SEQINDICE, NI.CODIGONOTAEXPLGERAL, N.DESCRNOTAEXPLICA DESCRNOTAEXPLICAGER, NI.DATANOTAEXPLICA,
           NI.CODIGONOTAEXPLPERIODO, NP.DESCRNOTAEXPLICA DESCRNOTAEXPLICAPER
    from NOTAEXPLICAINDICEDET NI
    join NOTAEXPLICAINDICE I on I.CODIGOEMPRESA = NI.CODIGOEMPRESA and I.SEQUENCIA = NI.SEQUENCIA
    left join NOTAEXPLICA N on N.CODIGOEMPRESA = NI.CODIGOEMPRESA and N.CODIGONOTAEXPLICA = NI.CODIGONOTAEXPLGERAL
    left join NOTAEXPLICAPERIODO NP on NP.CODIGOEMPRESA = NI.CODIGOEMPRESA and NP.DATANOTAEXPLICA = NI.DATANOTAEXPLICA
                                   and NP.SEQNOTAEXPLICA = NI.CODIGONOTAEXPLPERIODO
    where NI.ATIVO = '1' and NI.CODIGOEMPRESA = :pCodigoEmpresa)";

/// The notes that a company may print.
struct TNotasEmpresa {
    TCodigo empresa;
    // Only notes with SITUACNOTAEXPLICA = 1 are in the first set, and only those dated from the
    // first to the last day, both included, in the second. Locate moves their cursors, so they are
    // passed by non-const reference.
    TnClientDataSet gerais;
    TnClientDataSet doPeriodo;
};

// The title is used twice: on the index page and again above the body.
struct TnCabIndiceNota {
    std::string tituloNota;
    TnStringArray corpo;
};
using TIndice = std::vector<TnCabIndiceNota>;

// Holds fields bound to the dataset, not copies of a row's values, so one object reads each row in
// turn as the dataset advances. The dataset must outlive it.
struct TnMapIndiceNotaExplica {
    // Every field is found in the dataset given, none through another member.
    explicit TnMapIndiceNotaExplica(const TnClientDataSet& dados)
        : SEQUENCIA{dados["SEQUENCIA"]},
          SEQINDICE{dados["SEQINDICE"]},
          CODIGONOTAEXPLGERAL{dados["CODIGONOTAEXPLGERAL"]},
          DESCRNOTAEXPLICAGER{dados["DESCRNOTAEXPLICAGER"]},
          DATANOTAEXPLICA{dados["DATANOTAEXPLICA"]},
          CODIGONOTAEXPLPERIODO{dados["CODIGONOTAEXPLPERIODO"]},
          DESCRNOTAEXPLICAPER{dados["DESCRNOTAEXPLICAPER"]} {}

    TField SEQUENCIA, SEQINDICE;
    TField CODIGONOTAEXPLGERAL, DESCRNOTAEXPLICAGER;
    TField DATANOTAEXPLICA, CODIGONOTAEXPLPERIODO;
    TField DESCRNOTAEXPLICAPER;

    /// None for a note that is inactive or outside the period, which does not print.
    std::optional<TnCabIndiceNota> Ler(TNotasEmpresa& notas) const {
        constexpr int LarguraNumero = 10;
        const auto numero = SEQINDICE.AsString();
        // A general code that is not null decides alone, even if the columns of a dated note are
        // filled too.
        const bool geral = !CODIGONOTAEXPLGERAL.IsNull();
        // Pads the number so that titles line up: "3" becomes "3." and 9 spaces, "12" becomes
        // "12." and 8, and in both cases the title starts after 11 characters.
        TnCabIndiceNota entrada{numero + "." + Espacos(LarguraNumero - Length(numero)) +
                                (geral ? DESCRNOTAEXPLICAGER : DESCRNOTAEXPLICAPER).AsString()};

        auto& origem = geral ? notas.gerais : notas.doPeriodo;
        // A general note is found by its code alone, a dated one only by date and sequence
        // together, the same keys that the joins use.
        const bool achou =
            geral ? origem.Locate("CODIGONOTAEXPLICA", {CODIGONOTAEXPLGERAL.Value()})
                  : origem.Locate("DATANOTAEXPLICA;SEQNOTAEXPLICA", {DATANOTAEXPLICA.Value(), CODIGONOTAEXPLPERIODO.Value()});
        if (!achou) return std::nullopt;
        // Locate has left the cursor on the note found, so the text comes from that row.
        entrada.corpo = {origem["DETALHNOTAEXPLICA"].AsString()};
        return entrada;
    }
};

/// An index lists only the notes that print, and an index without any is left out.
std::vector<TIndice> CarregarIndiceNotas(TNotasEmpresa& notas, std::string_view selecao) {
    // Ordering by SEQUENCIA first is what makes the grouping below work: the rows of an index must
    // be adjacent, or it would be split into several.
    auto linhas =
        ExecutarSQL(SQLIndices + FilterInterval("NI.SEQUENCIA", selecao) + " order by NI.SEQUENCIA, NI.SEQINDICE", {notas.empresa});
    const TnMapIndiceNotaExplica linha{linhas};
    std::vector<TIndice> indices;
    while (!linhas.Eof()) {
        TIndice indice;
        // The inner loop does all the advancing and stops when SEQUENCIA changes, leaving the
        // cursor on the first row of the next index. Rows with sequences 1, 1, 2 make two groups,
        // of two rows and one.
        for (const TQuebra sequencia{linhas, {linha.SEQUENCIA}}; sequencia.Continua(); linhas.Next())
            if (auto entrada = linha.Ler(notas)) indice.push_back(std::move(*entrada));
        if (!indice.empty()) indices.push_back(std::move(indice));
    }
    return indices;
}

class TrlFootnotes final : public TRelatorioAssinado<TRelatorioLivroFolha<>> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    /// Notes under IFRS must have an index.
    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioAssinado::DoParamChange(param);
        // Only a change of the initial date leads to the check below, which reads the company from
        // its control at that moment.
        if (!param.Is("pDataInicial")) return;
        // Text that is not a number, such as an empty control, gives company 0.
        const TnUtilOpcaoIFRS opcao{StrToIntDef(Report().EdFindFieldControl("pCodigoEmpresa").GetAsString(), 0)};
        const auto inicio = StrToDateDef(Report().EdFindFieldControl("pDataInicial").GetAsString());
        // Assigned in both directions, so moving the date back before the option lifts the
        // requirement again. A period starting on the very day of the option already requires an
        // index.
        Report().EdFindFieldControl("pIndiceNotaExplica").Required =
            opcao.GetEhOptanteIFRS() && !inicio.IsZero() && inicio >= opcao.GetDATAOPCAO();
    }

    void ImprimirInterno() override {
        TRelatorioNotas relatorio{Report()};
        relatorio.ImprimirEmpresas(FLivroFolha, [&](TCodigo empresa) { ImprimirEmpresa(relatorio, empresa); });
    }

private:
    void ImprimirEmpresa(TRelatorioNotas& relatorio, TCodigo empresa) {
        const auto periodo = LerPeriodo(Params());
        // The values follow the order in which the parameters appear in the SQL: company, first
        // day, last day.
        TNotasEmpresa notas{empresa, ExecutarSQL(SQLNotasGerais, {empresa}),
                            ExecutarSQL(SQLNotasPeriodo, {empresa, periodo.inicial, periodo.final})};
        // With both sets empty no index row could find its note, so the indexes need not be read.
        if (notas.gerais.IsEmpty() && notas.doPeriodo.IsEmpty()) return;

        const auto selecao = Params().Texto("pIndiceNotaExplica");
        if (selecao.empty()) {
            relatorio.ImprimirNotas(empresa, LerCorpos(notas.gerais));
            relatorio.ImprimirNotas(empresa, LerCorpos(notas.doPeriodo));
            return;
        }
        const auto indices = CarregarIndiceNotas(notas, selecao);
        if (indices.empty()) return;
        for (const auto& indice : indices) {
            // Comparing addresses recognises the first index, which needs no break before it. Two
            // indexes give: first index, break, its notes, break, second index, break, its notes.
            if (&indice != &indices.front()) relatorio.QuebrarPagina();
            ImprimirIndice(indice);
            relatorio.QuebrarPagina();
            for (const auto& [titulo, corpo] : indice) {
                Report().RepPrintSection(scSeparador);
                ImprimirTitulo(titulo);
                relatorio.ImprimirNotas(empresa, corpo);
            }
        }
    }

    /// Its title borrows the label of the term's date.
    void ImprimirIndice(const TIndice& indice) {
        RepObjCaption(Report(), "DataRec", "ÍNDICE");
        Report().RepPrintSection(scSeparador);
        Report().RepPrintSection(scDataTermo);
        // Puts the label back at once, so that a later print of this section shows its own text
        // and not the index title.
        RepObjCaption(Report(), "DataRec", "DataRec");
        for (const auto& entrada : indice) ImprimirTitulo(entrada.tituloNota);
    }

    void ImprimirTitulo(std::string_view titulo) {
        // The caption must be set before the section prints, as all titles share this one section.
        RepObjCaption(Report(), "Memo", titulo);
        Report().RepPrintSection(scTexto);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlFootnotes)
