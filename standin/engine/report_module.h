// A definition as a data module, which another report fills in and hands to RepInterno.
#pragma once

#include "host/modules.h"
#include "standin/engine/job.h"

namespace standin {

class ReportModule final : public TnDMReport {
public:
    ReportModule(Catalog& catalog, const std::string& name);

    TnpqPowerParam& GetParams() override { return params_; }
    /// Runs without a form, and leaves in pNumeroLivro and pNumeroFolha the numbers to go on with.
    void Print(Job& job);

private:
    const Definition& definition_;
    Plugin plugin_;
    TnpqPowerParam params_;
};

}  // namespace standin
