// The groups of customers and suppliers: as one list, or each on pages of its own with its persons and their accounts.
#include "frame/form.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/sql.h"
#include "listing.h"
#include "persons.h"

namespace {

enum TSection : int {
    scTitulosGrupos = 8,
    scTituloGrupo = 9,
    scAposTitulo = 10,
    scTitulosPessoas = 11,
    scPessoa = 12,
    scLinhaGrupo = 13,
};

/// The value of pListaClienteFornec; any other lists the groups alone.
constexpr char ListarPessoas[] = "0";
/// The values of pOrdenarLista.
enum TOrdem : int { orCodigo = 1, orNome, orInscricao, orContaCliente, orContaFornecedor };

constexpr TVariaveisPessoa Variaveis{
    .codigo = "R21", .nome = "R22", .inscricao = "R23", .contaFornecedor = "R24", .contaCliente = "R25"};

// It has no order by, since ImprimirPessoas orders the rows through the dataset's index.
constexpr char SQLPessoas[] = R"(
    select P.CODIGOPESSOA, P.NOMEPESSOA, P.INSCRFEDERAL, GPC.CONTACTBCLI, GPC.CONTACTBFOR
    from PESSOA P
    join GRUPESSOACONTACTB GPC on GPC.CODIGOPESSOA = P.CODIGOPESSOA
    join GRUPESSOA GP on GP.CODIGOGRUPESSOA = GPC.CODIGOGRUPESSOA
    where GP.CODIGOGRUPESSOA = :pCodigoGruPessoa)";

/// The index of the persons, nulls first. The dataset orders names as a reader does, whatever the engine. An unknown choice
/// orders by code.
std::string_view OrdemDasPessoas(int escolha) {
    // Each index other than the code's own ends in CODIGOPESSOA, so persons with the same name,
    // registration or account still come out in a fixed order.
    switch (escolha) {
        case orNome: return "NOMEPESSOA;CODIGOPESSOA";
        case orInscricao: return "INSCRFEDERAL;CODIGOPESSOA";
        case orContaCliente: return "CONTACTBCLI;CODIGOPESSOA";
        case orContaFornecedor: return "CONTACTBFOR;CODIGOPESSOA";
        default: return "CODIGOPESSOA";
    }
}

class TrlPartnerGroups final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    // The list has one set of titles, printed at the start even when there are no groups and again
    // on each new page. With persons, each group prints its own titles instead.
    void ImprimirInterno() override {
        const bool comPessoas = Params().Texto("pListaClienteFornec") == ListarPessoas;
        if (!comPessoas) ImprimirTitulosDaLista();
        for (Dados().First(); !Dados().Eof(); Dados().Next()) {
            if (comPessoas)
                ImprimirPessoas(Dados()["CODIGOGRUPESSOA"].AsInteger());
            else
                ImprimirLinhaDoGrupo();
            InformarProgresso(Report(), Dados());
        }
    }

    void DoParamChange(TnpqParamItem& param) override {
        if (!param.Is("pListaClienteFornec")) return;
        // The choice comes from the control on the form, while ImprimirInterno reads it from the
        // parameters.
        const bool comPessoas = Report().EdFindFieldControl("pListaClienteFornec").GetAsString() == ListarPessoas;
        // The order has a use only with persons, as ImprimirPessoas is its one reader.
        ExigirControles(Report(), {"pOrdenarLista"}, comPessoas);
    }

private:
    void ImprimirLinhaDoGrupo() {
        // The check for room comes before the test of the page's end, so that the titles are
        // repeated above a line that has to move to the next page.
        ManterJuntas(Report(), {{scLinhaGrupo}});
        if (Report().CSLIsPageEnd()) ImprimirTitulosDaLista();
        Report().RepPrintSection(scLinhaGrupo);
    }

    void ImprimirPessoas(TCodigo grupo) {
        // Printed before the query runs, so a group without persons still shows its titles and
        // takes a page.
        ImprimirTitulosDoGrupo();
        auto pessoas = ExecutarSQL(SQLPessoas, {grupo});
        pessoas.SetIndexFieldNames(OrdemDasPessoas(Params().Inteiro("pOrdenarLista")));
        pessoas.First();
        for (const TMapPessoa pessoa{pessoas}; !pessoas.Eof(); pessoas.Next()) {
            // As in the plain list, the room is checked first and the titles follow if the page
            // has ended. The person's parameters are written after that, just before their
            // section.
            ManterJuntas(Report(), {{scTituloGrupo, 2}});
            if (Report().CSLIsPageEnd()) ImprimirTitulosDoGrupo();
            pessoa.Escrever(Params(), Variaveis);
            Report().RepPrintSection(scPessoa);
        }
        // Whatever room is left, the next group starts on a new page, under the titles that its
        // own call prints.
        Report().SetCSLIsPageEnd();
    }

    void ImprimirTitulosDaLista() { ImprimirSections(Report(), {scTitulosGrupos, scAposTitulo}); }
    void ImprimirTitulosDoGrupo() { ImprimirSections(Report(), {scTituloGrupo, scAposTitulo, scTitulosPessoas}); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPartnerGroups)
