// One of the host's providers, for the length of a run.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "frame/companies.h"
#include "host/modules.h"

inline constexpr char ProvedorSaldos[] = "TnCtbDPGerarSaldoCtbIndividual";
inline constexpr char ProvedorSaldosGerenciais[] = "TnCtbDPGerarSaldoGerIndividual";
inline constexpr char ProvedorDemonstrativo[] = "TnCtbDPGerarSaldoDRECtb";

/// The values of pTipoAgruparData: a row for the whole period, for each day or for each month.
enum TAgruparData : int { agPeriodo = 0, agPorDia = 1, agPorMes = 2 };
/// The values of pTipoMesclarPlano.
enum TMesclarPlano : int { mpCentrosComContas = 1, mpContasComCentros = 2 };

class TProvedor {
public:
    using TEntradas = std::initializer_list<std::pair<std::string_view, TValor>>;

    explicit TProvedor(std::string_view classe, TEntradas entradas = {});

    void Definir(TEntradas entradas);
    /// pDataInicial and pDataFinal.
    void DefinirPeriodo(TPeriodo periodo);
    /// Passes on the report's parameters of these names, those that it has.
    void Repassar(const TnpqPowerParam& params, std::initializer_list<std::string_view> nomes);

    /// Sets the inputs that differ from the last run, and runs it. False when the user stopped it.
    bool Processar(TEntradas entradas = {});
    /// The same, for the row's company and the branches that it covers.
    bool ProcessarEmpresa(const TEmpresa& empresa, TEntradas entradas = {});

    TnClientDataSet& Resultado(std::string_view nome = "nClientDataSet") const { return FModulo->FindComponent(nome); }
    bool ExisteMovimento() const { return FModulo->GetPropertyValue("ExisteMovimento").AsBoolean(); }
    /// Null when the last run did not set it.
    TValor Propriedade(std::string_view nome) const { return FModulo->GetPropertyValue(nome); }
    /// Posts the last run's warnings of a stale quotation and of a missing initial load.
    void AvisarMoeda(TnrwReport& report, const TEmpresa& empresa) const;

private:
    std::unique_ptr<TnDMPowerParam> FModulo;
};

/// The balance type for a company: only one that opted for IFRS has a fiscal balance apart.
int PegarTipoSaldoCtbEmpresa(TCodigo empresa, int tipoPedido);
