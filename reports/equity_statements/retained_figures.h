// The figures of the statement of retained earnings: how the accounts of retained profits and losses moved, by counterpart.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/provider.h"
#include "host/classification.h"

/// An amount for each column of the statement.
struct TValoresDLPA {
    double atual = 0;
    double anterior = 0;
};

struct TLancamentoDLPA {
    /// The profit or the loss account.
    TCodigo conta = 0;
    TData data;
    std::string historico;
    /// In the report's currency: positive for a debit to that account, negative for a credit.
    double debito = 0;
};

/// A counterpart of the profit and loss accounts, or the title above one.
struct TLinhaDLPA {
    TCodigo conta = 0;
    int tipoConta = tcAnalitica;
    std::string classif;
    std::string descricao;
    /// Of the group of the first account that it moved with.
    int natureza = 0;
    /// Positive on the side of that nature.
    TValoresDLPA movimento;
    /// Of the current period: those of the profit account, then those of the loss account, each by date.
    std::vector<TLancamentoDLPA> lancamentos;
    /// A hidden line still counts in the closing balance.
    bool imprime = true;
};

struct TDemonstrativoDLPA {
    /// In another currency, a period that follows straight on from the one beside it opens at that one's closing.
    TValoresDLPA saldoInicial;
    /// In chart order.
    std::vector<TLinhaDLPA> linhas;
    /// By profit or loss account, its entries that name no other account: debits and credits alike, without sign. They are in no
    /// line.
    std::map<TCodigo, TValoresDLPA> semContrapartida;
    /// In another currency, what takes the opening balance and the lines to the balance of the accounts at the end, since the
    /// balances convert at their dates and the entries at theirs. None when no column converts.
    std::optional<TValoresDLPA> ajusteConversao;

    /// The opening balance, the movements of every line, printed or not, and the adjustment.
    TValoresDLPA SaldoFinal() const;
};

struct TOpcoesDLPA {
    TPeriodo periodo;
    std::optional<TPeriodo> periodoAnterior;
    bool comSinteticas = false;
    /// Also the lines of transfers between the profit and the loss account.
    bool comLucroPrejuizo = false;
};

/// Made once for a run. Branches, currency and language are the report's parameters.
class TApuracaoDLPA {
public:
    TApuracaoDLPA(TnrwReport& report, const TOpcoesDLPA& opcoes);

    /// None for a company to skip: one without any balance or movement, or one for which an error was posted.
    std::optional<TDemonstrativoDLPA> Apurar(const TEmpresa& empresa);

private:
    /// The current period, or the earlier one.
    struct TColuna {
        TPeriodo periodo;
        double TValoresDLPA::*valor;
        TProvedor saldos;
        /// The current company kept its books in the report's currency then. The option may begin or end between the periods.
        bool moedaFuncional = false;
    };
    class TApuracaoEmpresa;

    void AdicionarColuna(TPeriodo periodo, double TValoresDLPA::*valor);

    TnrwReport& FReport;
    const TOpcoesDLPA FOpcoes;
    std::vector<TColuna> FColunas;
};
