// The account codes of a range that each company's chart does not use yet, as running text: one list, or one per first-level group.
#include <map>

#include "frame/events.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/errors.h"
#include "host/sql.h"
#include "listing.h"

namespace {

enum TSection : int { scCabecalho = 8, scTexto = 9 };

/// The values of pTipoNumeracao. Any other gives one list without a heading.
enum TTipoNumeracao : int { tnGeral = 0, tnPorGrupo = 1 };

/// A heading, the blank line below it and the first codes.
constexpr int LinhasAteOsCodigos = 3;

constexpr char SQLContasFaixa[] = R"(
    select CONTACTB, CLASSIFCONTA from PLANOESPEC
    where CODIGOEMPRESA = :CodigoEmpresa and CONTACTB between :NumIni and :NumFim
    order by CONTACTB)";

constexpr char SQLContaTitulo[] = R"(
    select DESCRCONTA from PLANOESPEC
    where CODIGOEMPRESA = :CodigoEmpresa and CLASSIFCONTA = :Grupo
    order by TIPOCONTA, CONTACTB)";

class TContasDisponiveis {
public:
    explicit TContasDisponiveis(TnrwReport& report) : FReport{report} {
        if (FNumeracaoFinal < FNumeracaoInicial) throw EErro{"A numeração final não pode ser menor que a numeração inicial."};
        if (!FEtqTexto) throw EErro{"O layout do relatório não tem a etiqueta etiTexto."};
    }

    void ImprimirEmpresa(TCodigo empresa) {
        FCabecalho.Executar(empresa);
        for (const auto& [grupo, codigos] : CalcularContasDisponiveis(empresa)) {
            if (!FReport.CSLIsPageEnd()) ImprimirLinhaBranco();
            if (const auto titulo = Titulo(empresa, grupo); !titulo.empty()) {
                ManterJuntas(FReport, {{scTexto, LinhasAteOsCodigos}});
                ImprimirTexto(titulo);
                ImprimirLinhaBranco();
            }
            for (const auto& linha : FReport.WrapText(codigos, *FEtqTexto)) ImprimirTexto(linha);
        }
        FReport.SetCSLIsPageEnd();
    }

private:
    /// "101, 103, 104" by group, or all under the empty one. A free code takes the group of the used code below it, and those
    /// below the first used code take that one's.
    std::map<std::string, std::string> CalcularContasDisponiveis(TCodigo empresa) const {
        auto usadas = ExecutarSQL(SQLContasFaixa, {empresa, FNumeracaoInicial, FNumeracaoFinal});
        const auto CONTACTB = usadas["CONTACTB"], CLASSIFCONTA = usadas["CLASSIFCONTA"];
        const auto grupoDaUsada = [&] { return FTipoNumeracao == tnPorGrupo ? Copy(CLASSIFCONTA.AsString(), 1, 1) : ""; };

        std::map<std::string, std::string> listas;
        auto grupo = grupoDaUsada();
        for (TCodigo codigo = FNumeracaoInicial;; ++codigo) {
            if (!usadas.Eof() && CONTACTB.AsInteger() == codigo) {
                grupo = grupoDaUsada();
                usadas.Next();
            } else {
                auto& lista = listas[grupo];
                lista += (lista.empty() ? "" : ", ") + std::to_string(codigo);
            }
            if (codigo == FNumeracaoFinal) return listas;
        }
    }

    /// Empty for a list that has no heading.
    std::string Titulo(TCodigo empresa, const std::string& grupo) const {
        if (FTipoNumeracao == tnGeral) return "Grupo Geral";
        if (grupo.empty()) return {};
        const auto titulo = ExecutarSQL(SQLContaTitulo, {empresa, grupo});
        return titulo.IsEmpty() ? grupo : grupo + " - " + titulo["DESCRCONTA"].AsString();
    }

    void ImprimirTexto(std::string_view texto) {
        FParams.SetValues("pTexto", texto);
        FReport.RepPrintSection(scTexto);
    }

    void ImprimirLinhaBranco() {
        if (FReport.CanPrintSection(scTexto)) ImprimirTexto({});
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams = FReport.GetParams();
    const int FTipoNumeracao = FParams.Inteiro("pTipoNumeracao");
    const TCodigo FNumeracaoInicial = FParams.Codigo("pNumeracaoInicial");
    const TCodigo FNumeracaoFinal = FParams.Codigo("pNumeracaoFinal");
    /// Its width governs the wrapping.
    const TnpqLabel* const FEtqTexto = FReport.LabelByName("etiTexto");
    TnCabecalhoRelatorio FCabecalho{
        FReport, {.folhaInicial = false, .sections = {scCabecalho, scCabecalho}, .numeroFolha = 1, .numeroLivro = 1}};
    const TEventos FEventos{FReport, FCabecalho};
};

class TrlCustomChartAvailableAccounts final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    void ImprimirInterno() override {
        if (Dados().IsEmpty()) return;
        TContasDisponiveis listagem{Report()};
        const auto CODIGOEMPRESA = Dados()["CODIGOEMPRESA"];
        for (Dados().First(); !Dados().Eof(); Dados().Next()) {
            listagem.ImprimirEmpresa(CODIGOEMPRESA.AsInteger());
            InformarProgresso(Report(), Dados());
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartAvailableAccounts)
