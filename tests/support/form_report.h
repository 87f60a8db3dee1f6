// The report object of one definition as the host holds it while the parameter form is open, on the sample companies.
#pragma once

#include "standin/core/session.h"
#include "standin/engine/report.h"
#include "tests/support/books.h"

namespace support {

class FormReport : standin::PageSink {
public:
    /// With the definition's defaults.
    explicit FormReport(const standin::Definition& definition) : definition_{definition} {
        standin::SetDefaults(definition_, params_);
    }

    standin::Report& Report() { return report_; }
    TnpqPowerParam& Params() { return params_; }

private:
    void Write(const standin::Page&) override {}

    const standin::Session session_{Sample()};
    const standin::Definition& definition_;
    TnpqPowerParam params_;
    standin::Request request_;
    standin::Outcome outcome_;
    standin::Job job_{request_, *this, outcome_};
    standin::Report report_{definition_, params_, outcome_.mainDataSet, job_};
};

}  // namespace support
