// The host's data modules, made by class name: balance providers, the entry-difference module and other reports.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/dataset.h"
#include "host/errors.h"
#include "host/object.h"
#include "host/params.h"

class TnDM : public TnObject {};

/// A provider: inputs by name, one run, results by name. Inputs stay between runs, so a report changes only what differs.
class TnDMPowerParam : public TnDM {
public:
    /// The inputs, and the outputs pUsouValorCotacaoInvalida and pImplSaldoMoedaInvalida.
    TnpqPowerParam& Params() { return FParams; }

    /// Replaces the results' rows, drops their filter and index, and stands on the first row. A failure raises.
    virtual void Processar() = 0;
    /// Whether the user stopped the last run.
    virtual bool Cancelado() const { return false; }

    /// A result: "nClientDataSet", "cdsDRE", "DatasetDados"... It stays one object, with its fixed columns from creation.
    virtual TnClientDataSet& FindComponent(std::string_view nome) = 0;
    /// A named value such as "ExisteMovimento".
    virtual TValor GetPropertyValue(std::string_view nome) const = 0;

private:
    TnpqPowerParam FParams;
};

/// Another report of the host, for RepInterno. Afterwards pNumeroLivro and pNumeroFolha hold the numbers to go on with.
class TnDMReport : public TnDM {
public:
    virtual TnpqPowerParam& GetParams() = 0;
};

inline namespace Nutilform {

/// Raises when the host has no class of that name.
std::unique_ptr<TnDM> CriarDMNovo(std::string_view classe);

template <class TModulo>
std::unique_ptr<TModulo> CriarDMNovo(std::string_view classe) {
    auto modulo = CriarDMNovo(classe);
    if (!dynamic_cast<TModulo*>(modulo.get())) throw EErro{"O módulo " + std::string{classe} + " não é da classe esperada."};
    return std::unique_ptr<TModulo>{static_cast<TModulo*>(modulo.release())};
}

}  // namespace Nutilform
