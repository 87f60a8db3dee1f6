// The statement of changes in equity, on landscape paper.
#include "equity_changes.h"
#include "frame/registration.h"
#include "matrix_plan.h"

namespace {

class TrlEquityChanges final : public TRelatorioDMPL {
public:
    explicit TrlEquityChanges(TnrwReport& report) : TRelatorioDMPL{report, {.largura = LarguraPaisagem, .quebrarAcimaDe = 25}} {}
};

}  // namespace

REGISTRAR_RELATORIO(TrlEquityChanges)
