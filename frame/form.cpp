/*
 * Reads and adjusts parameter controls by name while the form is open. The free functions keep no
 * state and work from what the controls show at that moment. TEmpresaAtiva remembers the last
 * company it saw, and TConfiguracaoLivroFolha the last selection together with the rows that the
 * dialog left. Those rows are edited through the button and read later by Linhas, which takes its
 * key from the report's parameters instead of the controls.
 */
#include "frame/form.h"

#include "host/format.h"
#include "host/globals.h"
#include "host/header_block.h"

namespace {

constexpr char DireitoTotal = '8';
constexpr int ImagemConfiguracao = 223;

std::string TextoDoControle(TnrwReport& report, std::string_view nome) {
    return Trim(report.EdFindFieldControl(nome).GetAsString());
}

// Disabling alone would leave an earlier choice in the control, so the value is set back as well.
void PermitirOpcao(TnFraControle& controle, bool permitida) {
    controle.Enabled = permitida;
    if (!permitida) controle.SetValue(1);
}

}  // namespace

bool ControleLigado(TnrwReport& report, std::string_view nome) { return report.EdFindFieldControl(nome).GetAsString() == "1"; }

void ExigirControles(TnrwReport& report, std::initializer_list<std::string_view> nomes, bool exigir) {
    for (const auto nome : nomes) {
        auto& controle = report.EdFindFieldControl(nome);
        controle.Enabled = controle.Required = exigir;
    }
}

void ExigirSe(TnrwReport& report, const TnpqParamItem& alterado, std::string_view flag,
              std::initializer_list<std::string_view> nomes) {
    // A change of another parameter touches nothing, so a report can call this for each of its
    // options at every change.
    if (alterado.Is(flag)) ExigirControles(report, nomes, ControleLigado(report, flag));
}

void ExigirSeNao(TnrwReport& report, const TnpqParamItem& alterado, std::string_view flag,
                 std::initializer_list<std::string_view> nomes) {
    if (alterado.Is(flag)) ExigirControles(report, nomes, !ControleLigado(report, flag));
}

bool TEmpresaAtiva::Verificar(TnrwReport& report) {
    const auto ativa = Trim(ValorGlobal("gCodigoEmpresaAtiva"));
    // The remembered code starts empty, so the first call with an active company also resets the
    // controls and returns true. The new code is stored only after the resets; if one of them
    // throws, the next call tries again.
    if (ativa == FOldCodEmpAtiva) return false;
    for (const auto* nome : {"pCodigoEstab", "pNumeroLivro", "pNumeroFolha"}) report.EdFindFieldControl(nome).Reset();
    FOldCodEmpAtiva = ativa;
    return true;
}

void ConfigurarAssinaturas(TnrwReport& report) {
    const bool temDireito = PegarDireito("DireitoControleGerarAssinaturaDigital") == DireitoTotal;
    // Text that is no number counts as 1 here and as asTodos for the partners, so with empty
    // controls the user's right alone decides.
    const bool contador = StrToIntDef(TextoDoControle(report, "pAssinCont"), 1) == 1;
    const bool socios = StrToIntDef(TextoDoControle(report, "pAssinSocio"), asTodos) != asNenhum;
    PermitirOpcao(report.EdFindFieldControl("pGerarAssinaturaContador"), temDireito && contador);
    PermitirOpcao(report.EdFindFieldControl("pGerarAssinaturaSocio"), temDireito && socios);
}

void TConfiguracaoLivroFolha::CriarBotao(TnForm& form) {
    // Without a remembered selection, the first opening on this form passes company and branch to
    // the dialog instead of copying back earlier rows.
    FOldConf.reset();
    auto* visual = dynamic_cast<TnFrmVisual*>(&form);
    if (!visual) return;
    // The action captures `this`, so this object must stay in place for as long as the button can
    // be used.
    visual->CriarToolButton({.caption = "Configuracao",
                             .hint = "Empresa/Filiais - Configurações do Número de Livro e Folha",
                             .imageIndex = ImagemConfiguracao,
                             .shortcut = "F6",
                             .onExecute = [this] { DoConfiguracaoLivroFolha(); }});
    FAction = visual->FindAction("actConfiguracao");
    if (FAction) FAction->enabled = true;
}

void TConfiguracaoLivroFolha::AtualizarBotao(const TnpqParamItem& alterado) {
    if (alterado.Is("pInclLivroFol") || alterado.Is("pImpRelCadaFilial")) HabilitarBotao(PodeConfigurarLivroFolha());
}

void TConfiguracaoLivroFolha::HabilitarBotao(bool habilitado) {
    if (FAction) FAction->enabled = habilitado;
}

bool TConfiguracaoLivroFolha::PodeConfigurarLivroFolha() const {
    return TextoDoControle(FReport, "pInclLivroFol") == "1" && TextoDoControle(FReport, "pImpRelCadaFilial") == "1";
}

void TConfiguracaoLivroFolha::DoConfiguracaoLivroFolha() {
    TnFrmDlgConfLivroFolha dialogo;
    const std::pair selecao{TextoDoControle(FReport, "pCodigoEmpresa"), TextoDoControle(FReport, "pCodigoEstab")};
    // An empty FOldConf equals no pair. Only the same company and branch as last time bring the
    // edited rows back; any other pair starts the dialog from its codes.
    if (selecao == FOldConf) {
        CopyDataCDS(cdsConfLivroFolha, dialogo.DataSet());
    } else {
        dialogo.SetCodigoEmpresa(selecao.first);
        dialogo.SetCodigoEstab(selecao.second);
    }
    FOldConf = selecao;
    dialogo.ShowModal();
    cdsConfLivroFolha = CloneCDS(dialogo.DataSet());  // however the dialog was closed
}

std::optional<TnClientDataSet> TConfiguracaoLivroFolha::Linhas() const {
    if (cdsConfLivroFolha.IsEmpty()) return std::nullopt;
    const auto& params = FReport.GetParams();
    auto linhas = CloneCDS(cdsConfLivroFolha);
    // The search runs on the copy, so the kept rows are not touched. Company 5 with branch 2 looks
    // for the key "5;2".
    if (!linhas.Locate("CHAVE", {params.Texto("pCodigoEmpresa") + ";" + params.Texto("pCodigoEstab")})) return std::nullopt;
    return linhas;
}
