// The controls of the screenless parameter form. A control is its parameter.
#pragma once

#include <deque>

#include "host/form.h"
#include "standin/engine/definition.h"

namespace standin {

// Gives each declared parameter a control that reads and writes the parameter's item directly, so
// the two cannot differ. The controls hold references into the definition and the parameters, and
// both must outlive this object.
class Controls {
public:
    Controls(const Definition& definition, TnpqPowerParam& params) {
        for (const ParamDefinition& param : definition.params) controls_.emplace_back(param, params[param.name]);
    }

    /// An inert control for a name that the definition does not declare.
    TnFraControle& operator[](std::string_view name) {
        for (Control& control : controls_)
            if (control.Is(name)) return control;
        // All unknown names share this one object: values written to it are dropped, but a flag
        // set through one unknown name is seen through the others.
        return inert_;
    }

private:
    class Control final : public TnFraControle {
    public:
        Control(const ParamDefinition& definition, TnpqParamItem& item) : definition_{definition}, item_{item} {
            Visible = !definition.hidden;
            Required = definition.required;
        }

        bool Is(std::string_view name) const { return item_.Is(name); }
        std::string GetAsString() const override { return item_.GetAsString(); }
        void SetValue(const TValor& value) override { item_.SetValue(value.AsString()); }
        void Reset() override { item_.SetValue(definition_.defaultValue); }

    private:
        const ParamDefinition& definition_;
        TnpqParamItem& item_;
    };

    struct InertControl final : TnFraControle {
        std::string GetAsString() const override { return {}; }
        void SetValue(const TValor&) override {}
        void Reset() override {}
    };

    // A deque builds each control in place and does not move it when it grows, which suits a class
    // with reference members.
    std::deque<Control> controls_;
    InertControl inert_;
};

}  // namespace standin
