// The parameter form, as a report sees it while the user fills it in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/dataset.h"
#include "host/object.h"

/// The control of one parameter. A write by the report raises no event.
class TnFraControle : public TnObject {
public:
    bool Enabled = true;
    bool Visible = true;
    bool Required = false;

    virtual std::string GetAsString() const = 0;
    /// Takes a text, a whole number or a date.
    virtual void SetValue(const TValor& valor) = 0;
    /// Restores the parameter's default.
    virtual void Reset() = 0;
};

struct TAction {
    std::string caption;
    std::string hint;
    int imageIndex = -1;
    std::string shortcut;
    std::function<void()> onExecute;
    bool enabled = false;
};

/// The top-level form that holds the parameters.
class TnForm : public TnObject {};

/// The host's visual form: the one that has a tool bar.
class TnFrmVisual : public TnForm {
public:
    /// Adds a button and its action, named "act" + caption.
    virtual void CriarToolButton(TAction acao) = 0;
    /// Null when there is none.
    virtual TAction* FindAction(std::string_view nome) = 0;
};

/// The dialog in which the user numbers the book and first sheet of each company and branch.
///
/// Its rows have the columns of the company query, CODIGOFILIAL (the branch again), LIVRO and FOLHA (0: use the parameters),
/// INDICE (0 or -1: switched off) and CHAVE (the two selection texts joined by ";").
class TnFrmDlgConfLivroFolha {
public:
    TnFrmDlgConfLivroFolha();

    /// New selections make the dialog load its rows when it is shown.
    void SetCodigoEmpresa(std::string_view selecao);
    void SetCodigoEstab(std::string_view selecao);
    TnClientDataSet& DataSet() { return FDados; }
    void ShowModal();

private:
    TnClientDataSet FDados;
    std::string FCodigoEmpresa;
    std::string FCodigoEstab;
    bool FCarregar = false;
};
