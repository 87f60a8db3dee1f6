// The module behind the tables of account values that follow an explanatory note.
#pragma once

#include <string>
#include <string_view>

#include "host/modules.h"

/// Made by CriarDMNovo("TnCtbDMPlanilha"). The report variables "ctbVSetParam" and "ctbVSetEmpresa" call its setters.
class TnCtbDMPlanilha : public TnDM {
public:
    /// The text by which "ctbVSetParam" is told of this module.
    virtual std::string Endereco() const = 0;
    /// The living module with that address; raises when there is none.
    static TnCtbDMPlanilha& NoEndereco(std::string_view endereco);

    virtual void SetCodigoEmpresa(TCodigo empresa) = 0;
    /// A selection; empty for all branches.
    virtual void SetCodigoEstab(std::string_view filiais) = 0;
    virtual void SetPeriodo(TPeriodo periodo) = 0;
    /// The origins whose entries are left out, joined by ";".
    virtual void SetFiltroOrigemLcto(std::string_view origens) = 0;

    /// The balances of the accounts that PLANILHACTB lists for the table: CONTACTB, CLASSIFCONTA, TIPOCONTA, DESCRCONTA and the
    /// five amounts, indexed by CONTACTB. An unknown table is empty. It is always the same object, filled anew by each call.
    virtual TnClientDataSet& PegarDS(TCodigo planilha, TCodigo sequencia) = 0;
    /// A value column of that dataset: 1 opening balance, 2 movement, 3 debits, 4 credits, 5 closing balance. Any other is unbound.
    virtual TField ColunaValor(std::int64_t numero) const = 0;
};
