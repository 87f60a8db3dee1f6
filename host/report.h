// The report object that a plug-in prints on: bands and pages, layout, parameters, messages and events.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "host/dataset.h"
#include "host/layout.h"
#include "host/object.h"
#include "host/params.h"
#include "host/text.h"

class TnFraControle;
class TnDMReport;

/// A band and how many times it must fit.
struct TSectionQtd {
    int section = 0;
    int quantidade = 1;
};

enum class TTipoMensagem { Erro = 0, Aviso = 1 };

struct TPageSetup {
    bool paisagem = false;
    int width = 816;
    int height = 1154;
};

class TnrwReport : public TnObject {
public:
    // Handler slots. A handler may print bands and end the page.
    /// A band is about to print.
    std::function<void(int section)> OnBeforeSection;
    /// The page event: a band has just printed, so band 1 means that a page starts.
    std::function<void(int section)> OnAfterSection;
    /// A page is complete.
    std::function<void()> OnAfterPage;
    /// Once, just before the run; it may change the page setup.
    std::function<void()> OnBeforePrint;

    virtual TnpqPowerParam& GetParams() = 0;
    /// The rows of the definition's main query; closed when it has none. A report leaves its export here. A definition whose
    /// lines grow with the entries may read its main query forward: the dataset then holds some of the rows at a time, and moving
    /// past the last hands those to the run's export and puts the next ones in their place (in a report printed within another
    /// they follow them instead). RecNo and RecordCount then count only the rows at hand.
    virtual TnClientDataSet& MainDataSet() = 0;
    /// How many rows the main query gives, from a count query where it is read forward.
    virtual int QtdLinhasPrincipal() = 0;
    /// Offers the rows of an export made so far, for a book whose lines grow with the entries. True when the host has taken them
    /// as if they were the first rows of the main dataset, and has emptied `linhas`; false when it would rather find them all
    /// there after the run.
    virtual bool EntregarExportacao(TnClientDataSet& linhas) = 0;
    /// False when nobody reads the export: the run's caller neither takes its rows nor reads the main dataset afterwards, and no
    /// report prints this one within itself. A book may then leave its export rows unmade.
    virtual bool ExportacaoLida() const = 0;
    /// The text by which the definition identifies itself to a library that serves several.
    virtual const std::string& Identificacao() const = 0;
    /// The caller's dataset that a parameter such as pClientRefer refers to; null when it refers to none.
    virtual TnClientDataSet* DataSetReferido(std::string_view parametro) = 0;
    /// Calls a variable of the definition; raises when there is none of that name.
    virtual std::string RepVar(std::string_view nome, const TnStringArray& argumentos = {}) = 0;

    // Bands and pages. A page end closes the page at once, and the next one starts with the next band.
    /// Starts a page when none is open or the band does not fit, and raises the two band events.
    virtual void RepPrintSection(int section) = 0;
    /// Only draws, without events or fit test; nothing when no page is open.
    virtual void PrintSectionDirect(int section) = 0;
    /// Whether all of them fit above the footer of the open page, or of an empty one.
    virtual bool CanPrintSection(std::span<const TSectionQtd> sections) const = 0;
    bool CanPrintSection(std::initializer_list<TSectionQtd> sections) const {
        return CanPrintSection(std::span{sections.begin(), sections.size()});
    }
    bool CanPrintSection(int section, int quantidade = 1) const { return CanPrintSection({TSectionQtd{section, quantidade}}); }
    /// Closes the open page, if there is one.
    virtual void SetCSLIsPageEnd() = 0;
    /// The page-end-pending flag: true exactly when no page is open.
    virtual bool CSLIsPageEnd() const = 0;
    /// Closes any open page and opens one without band 1 and without events.
    virtual void BeginPage() = 0;
    /// Closes the page, even an empty one.
    virtual void FinishPage() = 0;
    /// After 0 the next page is 1.
    virtual void SetPageNo(int numero) = 0;
    /// The open page's number, else the next page's.
    virtual int GetPageNo() const = 0;
    virtual TPageSetup& PageSetup() = 0;
    /// Prints the module's report into this one's output.
    virtual void RepInterno(TnDMReport& modulo) = 0;

    // Hints that a host may use for its own drawing.
    int LimiteCorpoPagina = 0;
    bool ModoRich = false;

    // Progress and messages.
    /// True once the user has cancelled.
    virtual bool CSLShowProgress(int atual, int total) = 0;
    virtual void MsgMensagem(TTipoMensagem tipo, std::string_view texto) = 0;
    virtual void MsgLimparListaMensagem() = 0;

    // Layout. Object names ignore case and are apart from parameter names.
    /// A band that the layout lacks has height 0.
    virtual TnpqSection& GetSections(int section) = 0;
    /// The objects of one band, valid until one is added or removed.
    virtual std::span<TnpqObject* const> GetObjects(int section) = 0;
    /// Bands made from one template share their objects' names. Valid until an object is added or removed.
    virtual std::span<TnpqObject* const> ObjectsByName(std::string_view nome) = 0;
    /// The first of them; null when there is none.
    TnpqObject* ObjectByName(std::string_view nome) {
        const auto objetos = ObjectsByName(nome);
        return objetos.empty() ? nullptr : objetos.front();
    }
    /// When it is right-aligned, the ")" that ends an amount hangs outside it.
    virtual TnpqLabel& AddLabel(int section, std::string nome, std::string caption, TRect posicao) = 0;
    virtual TnpqShape& AddLine(int section, std::string nome, TRect posicao) = 0;
    virtual void RemoveObject(TnpqObject& objeto) = 0;
    /// The lines that fit the object's width, cut at line breaks and blanks. Nothing is lost, and there is at least one.
    virtual TnStringArray WrapText(std::string_view texto, const TnpqText& objeto) const = 0;
    /// Also null when the object is of another class.
    TnpqText* TextByName(std::string_view nome) { return dynamic_cast<TnpqText*>(ObjectByName(nome)); }
    TnpqLabel* LabelByName(std::string_view nome) { return dynamic_cast<TnpqLabel*>(ObjectByName(nome)); }
    TnpqImage* ImageByName(std::string_view nome) { return dynamic_cast<TnpqImage*>(ObjectByName(nome)); }
    TnpqGrafico* GraficoByName(std::string_view nome) { return dynamic_cast<TnpqGrafico*>(ObjectByName(nome)); }

    /// The form control of a parameter; an inert one for a name that the form lacks.
    virtual TnFraControle& EdFindFieldControl(std::string_view nome) = 0;
};
