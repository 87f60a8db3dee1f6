// The origins of entries: the standard ones, those that users defined, or both.
#include "frame/layout.h"
#include "frame/options.h"
#include "frame/registration.h"
#include "host/format.h"

namespace {

constexpr int scOrigem = 8;

/// The values of pTipo. Any other lists all.
enum TTipoOrigens : int { toSoDoUsuario = 1, toSoPadrao = 2 };

/// Users number their origins; the standard ones have letters.
bool EhPadrao(std::string_view codigo) { return StrToIntDef(codigo, -1) == -1; }

class TrlEntryOrigins final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        auto& dados = Dados();
        if (dados.IsEmpty()) return;
        const auto tipo = InteiroEstrito(Params(), "pTipo");
        const auto CODIGOORIGLCTOCTB = dados["CODIGOORIGLCTOCTB"];
        int impressas = 0;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            const bool padrao = EhPadrao(CODIGOORIGLCTOCTB.AsString());
            if (tipo == (padrao ? toSoDoUsuario : toSoPadrao)) continue;
            RepObjCaption(Report(), "tipo", padrao ? "Padrão" : "Usuário");
            Report().RepPrintSection(scOrigem);
            Report().CSLShowProgress(++impressas, dados.RecordCount());
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryOrigins)
