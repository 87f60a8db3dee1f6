// The value columns of the statement by activity: one for each activity of the period, and their total.
#pragma once

#include <map>
#include <string>

#include "frame/companies.h"

/// Made for each company or branch. It titles the columns, shares the page's width among them and writes the footnote (pRodape) of
/// the activities that ended. Those that find no room get a message.
class TColunasAtividades {
public:
    TColunasAtividades(TnrwReport& report, const TEmpresa& empresa, TPeriodo periodo);

    /// Empties the activities' cells, for the next account.
    void Limpar() const;
    /// False for an activity without a column.
    bool Escrever(TCodigo atividade, double valor) const;
    void EscreverTotal(double valor) const { Escrever(FTotal, valor); }

private:
    struct TColuna {
        /// Ends the names of its two labels and their parameters.
        std::string sufixo = "Total";
        int left = 0;
    };

    void Distribuir();
    void Escrever(const TColuna& coluna, double valor) const;

    TnrwReport& FReport;
    std::vector<TColuna> FColunas;
    std::map<TCodigo, std::size_t> FDicAtividades;
    TColuna FTotal;
};
