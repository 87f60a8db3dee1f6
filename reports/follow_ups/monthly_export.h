// The export of the monthly follow-up: the first page's title lines and every printed line, as the texts that they show.
#pragma once

#include <string>
#include <vector>

#include "frame/export.h"

class TExportacaoMensal {
public:
    /// `colunas` are the months on one line.
    TExportacaoMensal(TnrwReport& report, int colunas, bool comVariacao);

    void SetEmpresa(TCodigo empresa) { FEmpresa = empresa; }

    /// Does nothing once the titles have been closed.
    void IncluirCabecalhoDados();
    void FecharCabecalho() { FIncluiuRegistroDadosCabecalho = true; }
    void IncluirLinhaDados();
    void IncluirLinhaEmBranco() { FExportacao.Dados().AppendRecord({}); }

    /// A column, and the display parameters that it takes its title and its value from.
    struct TColuna {
        TFieldDef campo;
        std::string titulo;
        std::string valor;
        bool montante = false;
    };

private:
    TExportacaoMensal(TnrwReport& report, const std::vector<TColuna>& colunas);

    TnpqPowerParam& FParams;
    const std::vector<TColuna> FColunas;
    TExportacao FExportacao;
    TCodigo FEmpresa = 0;
    bool FIncluiuRegistroDadosCabecalho = false;
};
