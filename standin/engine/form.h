// The screenless parameter form: it takes a request through the report's form operations as if the user typed it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "standin/engine/report.h"
#include "standin/engine/typed_values.h"

namespace standin {

class Form final : public TnFrmVisual {
public:
    /// A control that the form has disabled or hidden, and the parameter whose change did it: none when the report's
    /// configuration did.
    struct Inapplicable {
        std::string control;
        std::string cause;
    };

    /// Makes the form's own instance of the report class.
    Form(Report& report, const TnrwClasse& reportClass);

    /// Raises UsageError rather than lose anything that the user gave, and for an empty required parameter.
    void Play(std::span<const TypedValue> values, std::span<const BookRow> books);
    TnrwBaseDll& instance() { return *instance_; }
    /// In the definition's order.
    std::vector<Inapplicable> InapplicableControls() const;

    void CriarToolButton(TAction action) override { actions_.push_back(std::move(action)); }
    TAction* FindAction(std::string_view name) override;

private:
    void Open();
    void Type(const TypedValue& value);
    /// Runs one event of the form, and notes which controls it took out of use or gave back.
    void Observe(const std::string& cause, const std::function<void()>& event);
    void NumberBooks(std::span<const BookRow> books);
    void CheckApplies(std::span<const TypedValue> values) const;
    void CheckKept(const TypedValue& value);
    void CheckRequired();
    /// "pInclLivroFol = 0", or "pImpReconhecimento vazio".
    std::string Setting(const std::string& name) const;

    Report& report_;
    std::deque<TAction> actions_;
    std::unique_ptr<TnrwBaseDll> instance_;
    /// The controls out of use, by name, with the parameter that put them so.
    std::map<std::string, std::string, std::less<>> inapplicable_;
    /// The parameters whose values the user changed, as against those typed as the form held them already.
    std::set<std::string, std::less<>> changed_;
};

}  // namespace standin
