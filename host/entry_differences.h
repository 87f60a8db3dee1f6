// The module that finds the days on which a company's debits and credits differ.
#pragma once

#include <string_view>

#include "host/modules.h"

/// Made by CriarDMNovo("TnDMValorSaldoDebCred").
class TnDMValorSaldoDebCred : public TnDM {
public:
    virtual void SetCodigoEmpresa(TCodigo empresa) = 0;
    /// Without a date, or with the zero date, that end of the period is open.
    virtual void SetDataInicial(TData data) = 0;
    virtual void SetDataFinal(TData data) = 0;

    /// Fills Diferencas from all entries, whatever filter is active, and from the initial loads.
    virtual void AbrirDiferencaGlobal() = 0;
    /// CodigoEstab, DataSaldo, ValorDeb, ValorCred and Diferenca (debits - credits): a row for each day that does not balance, by
    /// date and branch. It stays one object.
    virtual TnClientDataSet& Diferencas() = 0;
    /// Whether each branch of the company last opened must balance by itself. Otherwise CodigoEstab is 0.
    virtual bool PorFilial() const = 0;

    // Each runs a statement that gives CODIGOEMPRESA, perhaps CODIGOESTAB, the group's columns (CODIGOORIGLCTOCTB; CODIGOUSUARIO
    // and NOMEUSUARIO; CODIGOLOTECTB), VALORLCTODEB and VALORLCTOCRED. For each group it appends a row to `destino`, with
    // CODIGOEMPRESA, CODIGOESTAB, VALORDEB, VALORCRED, DIFERENCA and, in `coluna`, "Origem: LN", "Usuário: Ana" or "Lote: 0".
    virtual void BuscarDiferencasOrigem(TnClientDataSet& destino, std::string_view coluna, std::string_view sql,
                                        bool listarZero) = 0;
    virtual void BuscarDiferencasUsuario(TnClientDataSet& destino, std::string_view coluna, std::string_view sql,
                                         bool listarZero) = 0;
    virtual void BuscarDiferencasLote(TnClientDataSet& destino, std::string_view coluna, std::string_view sql, bool listarZero) = 0;
};
