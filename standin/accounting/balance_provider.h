// The inputs that the account and the cost-centre balances share.
#pragma once

#include "standin/accounting/balance_grid.h"
#include "standin/accounting/provider.h"

namespace standin {

class BalanceProvider : public Provider {
protected:
    BalanceGrid::Options GridOptions() {
        const auto dates = static_cast<DateGrouping>(Number("pTipoAgruparData"));
        return {.dates = dates == DateGrouping::Day || dates == DateGrouping::Month ? dates : DateGrouping::Period,
                .branchRows = Flag("pRelacionarEstab"),
                .zeroRows = Flag("pListarContasMovimentoZero", true)};
    }
};

}  // namespace standin
