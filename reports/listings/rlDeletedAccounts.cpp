// The accounts that each company has deactivated, a page for each standard chart that they come from.
#include "frame/progress.h"
#include "frame/registration.h"
#include "listing.h"

namespace {

// Sorts the rows by company, standard chart and classification, then prints one section for each,
// its values passed through the parameters R1 to R4. The breaks compare neighbouring rows, so the
// sort must come first: without it the rows of one chart could be scattered over several pages.
constexpr int scConta = 8;

// Looks each column up once; the fields then follow the dataset's cursor, so one constant map
// serves the whole loop.
struct TMapConta {
    // Every field is found in the dataset given, none through another member.
    explicit TMapConta(const TnClientDataSet& dados)
        : CODIGOEMPRESA{dados["CODIGOEMPRESA"]},
          CODIGOPADRAO{dados["CODIGOPADRAO"]},
          DESCRPLANO{dados["DESCRPLANO"]},
          CONTACTB{dados["CONTACTB"]},
          CLASSIFCONTA{dados["CLASSIFCONTA"]},
          DESCRCONTA{dados["DESCRCONTA"]} {}

    TField CODIGOEMPRESA, CODIGOPADRAO, DESCRPLANO;
    TField CONTACTB, CLASSIFCONTA, DESCRCONTA;
};

class TrlDeletedAccounts final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    void ImprimirInterno() override {
        auto& dados = Dados();
        dados.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPADRAO;CLASSIFCONTA");
        const TMapConta conta{dados};
        TPaginasListagem paginas{Report()};
        TMudanca plano;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            paginas.Entrar(conta.CODIGOEMPRESA.AsInteger());
            // Runs before the row is printed: with charts 1, 1, 2 in one company, the third row
            // ends the page and so opens the next.
            if (plano.Mudou(conta.CODIGOPADRAO.Value())) Report().SetCSLIsPageEnd();
            Params().SetValues("R1", conta.CONTACTB.AsString());
            Params().SetValues("R2", conta.CLASSIFCONTA.AsString());
            Params().SetValues("R3", conta.DESCRCONTA.AsString());
            Params().SetValues("R4", "Contas Desativadas do " + conta.DESCRPLANO.AsString());
            Report().RepPrintSection(scConta);
            if (InformarProgresso(Report(), dados)) return;
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlDeletedAccounts)
