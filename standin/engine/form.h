// The screenless parameter form: it takes a request through the report's form operations as if the user typed it.
#pragma once

#include <deque>
#include <memory>

#include "standin/engine/report.h"
#include "standin/engine/typed_values.h"

namespace standin {

class Form final : public TnFrmVisual {
public:
    /// Makes the form's own instance of the report class.
    Form(Report& report, const TnrwClasse& reportClass);

    /// Raises UsageError rather than lose anything that the user gave, and for an empty required parameter.
    void Play(std::span<const TypedValue> values, std::span<const BookRow> books);
    TnrwBaseDll& instance() { return *instance_; }

    void CriarToolButton(TAction action) override { actions_.push_back(std::move(action)); }
    TAction* FindAction(std::string_view name) override;

private:
    void Type(const TypedValue& value);
    void NumberBooks(std::span<const BookRow> books);
    void CheckKept(const TypedValue& value);
    void CheckRequired();

    Report& report_;
    std::deque<TAction> actions_;
    std::unique_ptr<TnrwBaseDll> instance_;
};

}  // namespace standin
