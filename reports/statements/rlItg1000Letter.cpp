// The letter in which a company's management answers to its accountant for the year's books (ITG 1000), one for each selected
// branch. Its wording lies in the layout; the report fills in the names, the addresses and the signatures.
#include "frame/amounts.h"
#include "frame/federal_number.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// The bands of the first page, in printing order; the second page has one text band and then the
// signature rows.
constexpr int SectionsPrimeiraPagina[] = {10, 11, 12, 13, 14};
enum TSection : int { scAssinaturas = 8, scSegundaPagina = 15 };

// The text ends inside its where clause, because ImprimirInterno appends the branch condition and
// the order to it. The municipality must match on both code and state, and a branch without such a
// row gets no letter.
constexpr char SQLFiliais[] = R"(
    select E.CODIGOEMPRESA, C.NOMEEMPRESA, E.INSCRFEDERAL, M.NOMEMUNIC, M.SIGLAESTADO
    from ESTAB E
    join EMPRESA C on C.CODIGOEMPRESA = E.CODIGOEMPRESA
    join MUNICIPIO M on M.CODIGOMUNIC = E.CODIGOMUNIC and M.SIGLAESTADO = E.SIGLAESTADO
    where E.CODIGOEMPRESA = :pCodigoEmpresa)";

// The street type is a left join, so an accountant without one is still found, with LOGRADCONT
// null. The municipality is an inner join, so without a match the query returns no row.
constexpr char SQLContador[] = R"(
    select E.NOMECONT, E.SIGLAESTADO, M.NOMEMUNIC, E.NUMEROREG CRC, TL.DESCRTIPOLOGRAD LOGRADCONT, E.ENDERECOCONT, E.NUMENDERCONT,
           E.COMPLENDERCONT, E.BAIRROENDERCONT, E.CEPENDERCONT
    from CONTADOR E
    join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and M.CODIGOMUNIC = E.CODIGOMUNIC
    left join TIPOLOGRADOURO TL on TL.CODIGOTIPOLOGRAD = E.CODIGOTIPOLOGRAD
    where E.CODIGOCONT = :pCodigoCont)";

/// An empty code is null, which finds no row.
TValor LerCodigo(const TnpqPowerParam& params, std::string_view nome) {
    const auto texto = params.Texto(nome);
    return texto.empty() ? TValor{} : TValor{StrToInt(texto)};
}

struct TAssinatura {
    std::string nome;
    std::string cargo;
    std::string inscricao;
};

/// A partner is a person or a company.
std::string DescricaoTipoInscr(std::int64_t tipoInscr) {
    // CEI and a type that gets no value from TipoDaInscricao both yield an empty text.
    const auto tipo = TipoDaInscricao(tipoInscr);
    return tipo && tipo != TTipoInscricao::CEI ? SiglaDaInscricao(*tipo) : "";
}

/// The chosen administrator alone, or else all administrators and then the other legal representatives.
std::vector<TAssinatura> LerSignatarios(TCodigo empresa, const TValor& administrador) {
    std::vector<TAssinatura> signatarios;
    // Each call runs one query and appends its rows under one role, so the order of the calls is
    // the order of the signatures, and CODIGOSOCIO orders them within a role.
    const auto acumular = [&](const std::string& condicao, const char* cargo) {
        // The second value has a placeholder only in the condition that picks one administrator.
        auto socios =
            ExecutarSQL("select NOMESOCIO, TIPOINSCR, INSCRFEDERAL from SOCIO where CODIGOEMPRESA = :pCodigoEmpresa and " +
                            condicao + " order by CODIGOSOCIO",
                        {empresa, administrador});
        const auto NOMESOCIO = socios["NOMESOCIO"], TIPOINSCR = socios["TIPOINSCR"], INSCRFEDERAL = socios["INSCRFEDERAL"];
        for (; !socios.Eof(); socios.Next())
            signatarios.push_back(
                {NOMESOCIO.AsString(), cargo, DescricaoTipoInscr(TIPOINSCR.AsInteger()) + ": " + INSCRFEDERAL.AsString()});
    };
    // A chosen partner is found by code alone, whatever the TIPOSOCIO, and signs as administrator.
    acumular(administrador.IsNull() ? "TIPOSOCIO = 2" : "CODIGOSOCIO = :pCodigoSocioAdm", "Administrador da Empresa");
    // Leaving out type 2 here keeps an administrator who is also a legal representative from
    // signing twice.
    if (administrador.IsNull()) acumular("TIPOSOCIO <> 2 and RESPLEGAL = 1", "Representante Legal");
    return signatarios;
}

/// The display parameters of one of a row's three signatures.
struct TColunaSocio {
    const char* linha;
    const char* nome;
    const char* cargo;
    const char* inscricao;
};
// Each person takes one parameter from each group: R1 to R3 hold names, R4 to R6 roles, R7 to R9
// registrations and R13 to R15 the lines to sign on. The layout reads them by these names.
constexpr TColunaSocio Esquerda{"R13", "R1", "R4", "R7"}, Meio{"R14", "R2", "R5", "R8"}, Direita{"R15", "R3", "R6", "R9"};

/// So that every row is centred on the page.
std::vector<TColunaSocio> ColunasPara(std::size_t assinaturas) {
    // The argument is the number still to be printed, not the total. With 5 signatures the first
    // row takes three and the second, called with 2, takes left and right; with 4, the last one
    // stands alone in the middle.
    switch (assinaturas) {
        case 1: return {Meio};
        case 2: return {Esquerda, Direita};
        default: return {Esquerda, Meio, Direita};
    }
}

class TrlItg1000Letter final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    void ImprimirInterno() override {
        auto filiais =
            ExecutarSQL(SQLFiliais + FiltroIgual("E.CODIGOESTAB", Params().Texto("pCodigoEstab")) + " order by E.CODIGOESTAB",
                        {LerCodigo(Params(), "pCodigoEmpresa")});
        // With no branch selected nothing is printed and no parameter is written.
        if (filiais.IsEmpty()) return;
        // The accountant and the year are the same in every letter, so they are set once, before
        // the first band prints.
        ExibirContador();
        Params().SetValues("pAno", FormatDateTime("YYYY", Params()["pAnoBase"].GetAsDate()));
        for (; !filiais.Eof(); filiais.Next()) ImprimirCarta(filiais);
    }

private:
    void ExibirContador() {
        const auto contador = ExecutarSQL(SQLContador, {LerCodigo(Params(), "pContadorResponsavel")});
        const auto campo = [&](const char* nome) { return contador[nome].AsString(); };
        // The separator comes only with a text behind it. Street "Rua A", number "10", no
        // complement and district "Centro" give "Rua A, 10, Bairro Centro".
        const auto opcional = [&](const char* separador, const char* nome) {
            return campo(nome).empty() ? "" : separador + campo(nome);
        };
        Params().SetValues("pNomeCont", campo("NOMECONT"));
        Params().SetValues("pCRC", campo("CRC"));
        Params().SetValues("pEndereco", campo("LOGRADCONT") + " " + campo("ENDERECOCONT") + opcional(", ", "NUMENDERCONT") +
                                            opcional(" ", "COMPLENDERCONT") + opcional(", Bairro ", "BAIRROENDERCONT"));
        Params().SetValues("pCep", campo("CEPENDERCONT"));
        Params().SetValues("pCidade", campo("NOMEMUNIC"));
        Params().SetValues("pSiglaEstado", campo("SIGLAESTADO"));
    }

    // Prints the letter for the dataset's current row and leaves moving on to the caller. The
    // branch's parameters are set before the first band, since the bands take their texts from
    // them.
    void ImprimirCarta(const TnClientDataSet& filial) {
        Params().SetValues("pLocal", filial["NOMEMUNIC"].AsString() + ", " + filial["SIGLAESTADO"].AsString());
        Params().SetValues("pNomeEmpresa", filial["NOMEEMPRESA"].AsString());
        Params().SetValues("pInscrFederal", filial["INSCRFEDERAL"].AsString());

        for (const int section : SectionsPrimeiraPagina) Report().RepPrintSection(section);
        Report().SetCSLIsPageEnd();
        Report().RepPrintSection(scSegundaPagina);
        // The signatories belong to the company, so the letters of all its branches carry the same
        // ones.
        ImprimirAssinaturasSocios(filial["CODIGOEMPRESA"].AsInteger());
        // Ends the second page too, so that the next branch's letter does not continue on it.
        Report().SetCSLIsPageEnd();
    }

    void ImprimirAssinaturasSocios(TCodigo empresa) {
        constexpr int TamanhoLinha = 32;
        const auto usaLinha = PegarValorCampo("CFGEMPRESAGEM", "USALINHAASSINATURA", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
        // Only the value 1 draws the 32 underscores; with another value R13 to R15 receive an
        // empty text.
        const auto linha = usaLinha.AsInteger() == 1 ? RepeatChar('_', TamanhoLinha) : "";
        const auto signatarios = LerSignatarios(empresa, LerCodigo(Params(), "pSocioAdministrador"));
        const TVariaveisLinha variaveis{Params(), {{"R", 15}}};

        // The index advances inside the inner loop, once for each column filled. ColunasPara
        // returns no more columns than there are signatories left, so it cannot run past the end,
        // and an empty list prints no row.
        for (std::size_t proximo = 0; proximo < signatarios.size();) {
            // Without this a short last row would repeat people from the row above: with 4
            // signatories the second row fills only the middle, and the sides would still show the
            // first and the third.
            variaveis.Limpar();
            for (const auto& coluna : ColunasPara(signatarios.size() - proximo)) {
                const auto& signatario = signatarios[proximo++];
                Params().SetValues(coluna.linha, linha);
                Params().SetValues(coluna.nome, signatario.nome);
                Params().SetValues(coluna.cargo, signatario.cargo);
                Params().SetValues(coluna.inscricao, signatario.inscricao);
            }
            Report().RepPrintSection(scAssinaturas);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlItg1000Letter)
