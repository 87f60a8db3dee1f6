// The walk of both initial-balance listings: the main dataset's lines inside blocks of company, branch and currency or account.
#pragma once

#include <array>
#include <string>

#include "host/header_block.h"

/// A register by which the loads are grouped or listed, and its columns in the main dataset.
struct TCadastro {
    const char* legenda;
    const char* codigo;
    const char* nome;
};
constexpr TCadastro CadastroMoeda{"Moeda", "CodigoMoeda", "NomeMoeda"};
constexpr TCadastro CadastroConta{"Conta Contábil", "ContaCtb", "DescrConta"};

/// The values of pQuebra and poStep_1.
enum TQuebraImplantacao : int { qbPorMoeda = 1, qbPorConta = 2 };
enum TOrdemGrupos : int { ogPorCodigo = 1, ogPorNome = 2 };

struct TOpcoesImplantacao {
    /// Accounts are the groups and currencies the lines; otherwise the reverse.
    bool porConta = false;
    /// Any other value leaves the groups out of the order.
    int ordem = ogPorCodigo;
    const char* colunaValor;
    const char* colunaNatureza;
};

class TListagemImplantacao {
public:
    virtual ~TListagemImplantacao() = default;

    /// Orders the rows and prints them. A cancel ends it without the open totals.
    void Imprimir();

protected:
    /// From the outermost block inwards; the lines lie in all three.
    enum TNivel : int { nvEmpresa, nvFilial, nvGrupo, nvLinha };

    /// Amounts of different currencies are added as they are.
    struct TBloco {
        TNivel nivel = nvEmpresa;
        std::string legenda;
        TCodigo codigo = 0;
        /// The code and the name.
        std::string descricao;
        double debito = 0;
        double credito = 0;
    };

    /// A line's amount as it prints; the other side is empty.
    struct TLados {
        std::string debito;
        std::string credito;
    };

    TListagemImplantacao(TnrwReport& report, const TOpcoesImplantacao& opcoes);

    /// Of a branch or a group. A company has its page header instead.
    virtual void ImprimirCabecalho(const TBloco& bloco) = 0;
    virtual void ImprimirLinha(const TLados& valor) = 0;
    /// `quebra` is the outermost level that ends here.
    virtual void ImprimirTotal(const TBloco& bloco, TNivel quebra) = 0;

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TnClientDataSet& FDados;
    /// What each line names.
    const TCadastro FLinha;

private:
    void Ordenar();
    void AbrirBlocos(TNivel desde);
    void SomarEImprimirLinha();
    TNivel QuebraAposLinha();

    const TOpcoesImplantacao FOpcoes;
    const std::array<TCadastro, nvLinha> FCadastros;
    std::array<TBloco, nvLinha> FBlocos;
    TnCabecalhoRelatorio FCabecalho;
};
