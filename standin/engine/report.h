// The report object of the stand-in host: one definition's layout, parameters and main dataset, printing into a job.
#pragma once

#include <functional>
#include <optional>

#include "standin/engine/controls.h"
#include "standin/engine/main_query.h"
#include "standin/engine/pager.h"

namespace standin {

class Report final : public TnrwReport {
public:
    Report(const Definition& definition, TnpqPowerParam& params, TnClientDataSet& mainDataSet, Job& job);

    /// The host's routines are handed the report as plug-ins see it.
    static Report& Of(TnrwReport& report) { return dynamic_cast<Report&>(report); }

    const Definition& definition() const { return definition_; }
    Layout& layout() { return layout_; }
    Pager& pager() { return pager_; }

    /// Makes the definition's rows parameter refer to them.
    void SetCallerRows(TnClientDataSet& rows);
    /// Opens the main dataset, to be read forward where the definition says so, and raises the before-print event.
    void Open();
    /// Calls the plug-in, empties the handler slots on every path, and closes the last page unless the plug-in raised.
    void Print(const std::function<void()>& plugin);

    TnpqPowerParam& GetParams() override { return params_; }
    TnClientDataSet& MainDataSet() override { return mainDataSet_; }
    int QtdLinhasPrincipal() override;
    bool EntregarExportacao(TnClientDataSet& rows) override;
    bool ExportacaoLida() const override;
    const std::string& Identificacao() const override { return definition_.identification; }
    TnClientDataSet* DataSetReferido(std::string_view param) override;
    std::string RepVar(std::string_view name, const TnStringArray& arguments) override;

    using TnrwReport::CanPrintSection;
    void RepPrintSection(int band) override { pager_.Print(band); }
    void PrintSectionDirect(int band) override { pager_.DrawOnly(band); }
    bool CanPrintSection(std::span<const TSectionQtd> bands) const override { return pager_.Fits(bands); }
    void SetCSLIsPageEnd() override { pager_.ClosePage(); }
    bool CSLIsPageEnd() const override { return !pager_.IsOpen(); }
    void BeginPage() override { pager_.OpenBarePage(); }
    void FinishPage() override { pager_.ClosePage(); }
    void SetPageNo(int number) override { job_.SetPageCounter(number); }
    int GetPageNo() const override { return pager_.PageNumber(); }
    TPageSetup& PageSetup() override { return pager_.setup(); }
    void RepInterno(TnDMReport& module) override;

    bool CSLShowProgress(int current, int total) override;
    void MsgMensagem(TTipoMensagem kind, std::string_view text) override;
    void MsgLimparListaMensagem() override;

    TnpqSection& GetSections(int band) override { return layout_[band]; }
    std::span<TnpqObject* const> GetObjects(int band) override { return layout_[band].objects; }
    std::span<TnpqObject* const> ObjectsByName(std::string_view name) override { return layout_.Named(name); }
    TnpqLabel& AddLabel(int band, std::string name, std::string caption, TRect box) override;
    TnpqShape& AddLine(int band, std::string name, TRect box) override;
    void RemoveObject(TnpqObject& object) override { layout_.Remove(object); }
    TnStringArray WrapText(std::string_view text, const TnpqText& object) const override;

    TnFraControle& EdFindFieldControl(std::string_view name) override { return controls_[name]; }

private:
    void DropHandlers();

    const Definition& definition_;
    TnpqPowerParam& params_;
    TnClientDataSet& mainDataSet_;
    /// Of a definition that reads its main query forward, once it is open.
    std::optional<ForwardMainQuery> forwardQuery_;
    Job& job_;
    Controls controls_;
    Layout layout_;
    Pager pager_;
    TnClientDataSet* callerRows_ = nullptr;
    /// The messages before this one are the calling report's.
    std::size_t firstMessage_;
};

/// Gives each parameter of the definition its default.
void SetDefaults(const Definition& definition, TnpqPowerParam& params);

}  // namespace standin
