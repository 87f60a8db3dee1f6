// Cutting classifications, and choosing accounts by them.
#include "host/classification.h"

#include <algorithm>

#include "standin/accounting/chart.h"
#include "standin/core/database.h"
#include "standin/core/selection.h"

using standin::Chart;

// Levels are one more than the dots, so "1.1.01" has 3; the empty classification has none.
int Vxsfuncoes_u::QtdNiveis(std::string_view classif) {
    return classif.empty() ? 0 : static_cast<int>(std::ranges::count(classif, '.')) + 1;
}

// "1.1.01" becomes "1.1", and "1" becomes empty. Chart's constructor relies on that empty result
// to end its climb.
std::string Vxsfuncoes_u::RetirarUltimoNivelClassificacao(std::string_view classif) {
    const auto dot = classif.rfind('.');
    return dot == std::string_view::npos ? std::string{} : std::string{classif.substr(0, dot)};
}

// The prefix must end at a level boundary: "1.1.01" is under "1.1", but "1.10" is not, as its next
// character is '0'. A classification is also under itself. Testing the sizes first keeps the
// subscript within the string.
bool Vxsfuncoes_u::EstaSob(std::string_view classif, std::string_view superior) {
    return classif.starts_with(superior) && (classif.size() == superior.size() || classif[superior.size()] == '.');
}

std::string Nrwutilapp::PegarGrupoClassif(std::string_view classif) { return ClassifAteNivel(classif, 1); }

std::string Nrwutilapp::ClassifAteNivel(std::string_view classif, int niveis) {
    if (niveis <= 0) return {};
    // Each dot closes one level. For "1.1.01" and 2 levels, the dot at 1 leaves one to go and the
    // dot at 3 ends the cut, giving "1.1". With too few levels the whole classification is
    // returned.
    for (std::size_t end = 0; end < classif.size(); ++end)
        if (classif[end] == '.' && --niveis == 0) return std::string{classif.substr(0, end)};
    return std::string{classif};
}

std::string Nrwutilapp::IncluiExcluiGruposClassif(std::string_view lista, TSelecaoGrupos selecao) {
    const std::string under = standin::UnderAny("CLASSIFCONTA", lista);
    // An empty condition is returned as it is in both modes, so excluding an empty list excludes
    // nothing.
    return under.empty() || selecao == TSelecaoGrupos::Incluir ? under : "(not " + under + ")";
}

TnClientDataSet Nrwutilapp::OmitirGruposClassif(TCodigo empresa, std::string_view lista) {
    TnClientDataSet accounts{{{"CONTACTB", TFieldType::Inteiro}, {"CLASSIFCONTA", TFieldType::Texto}}};
    // Select takes an empty selection as the whole chart, so without this test an empty list would
    // return every account instead of none.
    if (!standin::SplitSelection(lista).empty()) {
        const Chart& chart = Chart::Accounts(empresa);
        const auto under = chart.Select({}, lista);
        for (std::size_t index = 0; index < chart.size(); ++index)
            if (under[index]) accounts.AppendRecord({chart[index].code, chart[index].classification});
    }
    accounts.SetIndexFieldNames("CONTACTB");
    accounts.First();
    return accounts;
}

TnStringArray Nrwutilapp::OmitirContasClienteFornec(TCodigo empresa) {
    TnStringArray classifications;
    standin::ForEachRow(R"(
        select distinct P.CLASSIFCONTA
          from CFGPLANOESPEC C
          join GRUPESSOA G on G.CODIGOGRUPESSOA = C.CODIGOGRUPESSOA
          join PLANOESPEC P on P.CODIGOEMPRESA = C.CODIGOEMPRESA
         where C.CODIGOEMPRESA = :pCodigoEmpresa and P.TIPOCONTA = :pTipoConta
           and (P.CONTACTB between G.INTCONTACLIINI and G.INTCONTACLIFIM
                or P.CONTACTB between G.INTCONTAFORINI and G.INTCONTAFORFIM)
         order by 1)",
                        {empresa, int{tcAnalitica}},
                        [&](std::span<const TValor> row) { classifications.push_back(row[0].AsString()); });
    return classifications;
}

std::string Nctbsfuncoes_u::PegarContasAnaliticas(TCodigo empresa, std::string_view conta) {
    // The same guard as for groups: an empty selection must give an empty text, not all analytic
    // codes.
    if (standin::CodeSelection{conta}.Empty()) return {};
    const Chart& chart = Chart::Accounts(empresa);
    const auto selected = chart.Select(conta);
    TnStringArray codes;
    for (std::size_t index = 0; index < chart.size(); ++index)
        if (selected[index] && !chart[index].IsTitle()) codes.push_back(std::to_string(chart[index].code));
    return Juntar(codes, ";");
}
