// The statement of changes in equity, of each company or branch: equity accounts across, balances and movements down.
#pragma once

#include "frame/form.h"

/// What depends on how the paper lies.
struct TFormatoDMPL {
    int largura = 0;
    /// See TOpcoesMatriz.
    int quebrarAcimaDe = 0;
};

/// What the landscape and the portrait library share.
class TRelatorioDMPL : public TRelatorioEmpresaAtiva<> {
public:
    TRelatorioDMPL(TnrwReport& report, TFormatoDMPL formato) : TRelatorioEmpresaAtiva{report}, FFormato{formato} {}

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }
    void DepoisConfigurar(TnForm& form) override { FLivroFolha.CriarBotao(form); }
    void DoParamChange(TnpqParamItem& param) override;
    void ImprimirInterno() override;

private:
    const TFormatoDMPL FFormato;
    TConfiguracaoLivroFolha FLivroFolha{Report()};
};
