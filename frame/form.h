// What reports do while their parameter form is open.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "host/report_base.h"

/// Whether the option's control shows 1.
bool ControleLigado(TnrwReport& report, std::string_view nome);
/// Enables and requires the controls that depend on an option, or does neither.
void ExigirControles(TnrwReport& report, std::initializer_list<std::string_view> nomes, bool exigir);
/// When the changed parameter is `flag`, the dependent controls are enabled and required exactly if it is on.
void ExigirSe(TnrwReport& report, const TnpqParamItem& alterado, std::string_view flag,
              std::initializer_list<std::string_view> nomes);
/// The same, if it is off.
void ExigirSeNao(TnrwReport& report, const TnpqParamItem& alterado, std::string_view flag,
                 std::initializer_list<std::string_view> nomes);

/// Resets the branch, book and sheet controls when the host's active company changes.
class TEmpresaAtiva {
public:
    /// True when it had changed.
    bool Verificar(TnrwReport& report);

private:
    std::string FOldCodEmpAtiva;
};

/// Enables the two digital-signature options for a user with the right who asks for that signature, and sets the others to 1.
void ConfigurarAssinaturas(TnrwReport& report);

/// The "Configuracao" button (F6), and the book and sheet numbers that the user edited through it.
class TConfiguracaoLivroFolha {
public:
    explicit TConfiguracaoLivroFolha(TnrwReport& report) : FReport{report} {}

    /// Adds the button, enabled, when the form has a tool bar.
    void CriarBotao(TnForm& form);
    /// Lets the button follow the two options that it depends on, when one of them changed.
    void AtualizarBotao(const TnpqParamItem& alterado);
    bool PodeConfigurarLivroFolha() const;
    /// For a report with a rule of its own.
    void HabilitarBotao(bool habilitado);

    /// The rows edited for exactly the selections that the parameters hold now; none otherwise.
    std::optional<TnClientDataSet> Linhas() const;

private:
    void DoConfiguracaoLivroFolha();

    TnrwReport& FReport;
    TAction* FAction = nullptr;
    /// The company and branch selections last shown to the dialog; none before the first time.
    std::optional<std::pair<std::string, std::string>> FOldConf;
    TnClientDataSet cdsConfLivroFolha;
};

/// A report whose form does only the active-company reset.
template <class TBase = TnrwBaseDll>
class TRelatorioEmpresaAtiva : public TBase {
public:
    using TBase::TBase;

    void DoParamChange(TnpqParamItem&) override { FEmpresaAtiva.Verificar(this->Report()); }

private:
    TEmpresaAtiva FEmpresaAtiva;
};

/// A book-style report: the active-company reset, and the F6 button following its two options.
template <class TBase = TnrwBaseDll>
class TRelatorioLivroFolha : public TRelatorioEmpresaAtiva<TBase> {
public:
    using TRelatorioEmpresaAtiva<TBase>::TRelatorioEmpresaAtiva;

    void DepoisConfigurar(TnForm& form) override {
        TBase::DepoisConfigurar(form);
        FLivroFolha.CriarBotao(form);
    }

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioEmpresaAtiva<TBase>::DoParamChange(param);
        FLivroFolha.AtualizarBotao(param);
    }

protected:
    TConfiguracaoLivroFolha FLivroFolha{this->Report()};
};

/// Adds ConfigurarAssinaturas to the form behaviour of one of the above.
template <class TBase = TRelatorioEmpresaAtiva<>>
class TRelatorioAssinado : public TBase {
public:
    using TBase::TBase;

    void DoParamChange(TnpqParamItem& param) override {
        TBase::DoParamChange(param);
        ConfigurarAssinaturas(this->Report());
    }
};
