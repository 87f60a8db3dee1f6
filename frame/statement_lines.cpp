/*
 * Runs the statement provider for a company and turns its dataset into sorted lines, with helpers
 * for their text, sign and printing rules. Gerar reads each row through TMapLinha, and VemAntes
 * gives the final order.
 */
#include "frame/statement_lines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Looks the fields up once, by name, and reads them for every row: they follow the dataset's
// current row, so Ler returns other values after each Next.
struct TMapLinha {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLinha(const TnClientDataSet& dados)
        : CLASSIFCONTADRE{dados["CLASSIFCONTADRE"]},
          TIPOCLASSIFDRE{dados["TIPOCLASSIFDRE"]},
          CLASSIFCONTA{dados["CLASSIFCONTA"]},
          DESCRCONTADRE{dados["DESCRCONTADRE"]},
          CONTADRE{dados["CONTADRE"]},
          NATUREZACONTADRE{dados["NATUREZACONTADRE"]},
          SALDOATUAL{dados["SALDOATUAL"]},
          MOVIMENTO{dados["MOVIMENTO"]},
          IMPRIMIRCONTADRE{dados["IMPRIMIRCONTADRE"]},
          IMPCONTADREREGIME{dados["IMPCONTADREREGIME"]} {}

    TField CLASSIFCONTADRE, TIPOCLASSIFDRE, CLASSIFCONTA;
    TField DESCRCONTADRE, CONTADRE, NATUREZACONTADRE;
    TField SALDOATUAL, MOVIMENTO;
    TField IMPRIMIRCONTADRE, IMPCONTADREREGIME;

    TLinhaDemonstrativo Ler() const {
        return {.classif = CLASSIFCONTADRE.AsString(),
                .tipo = static_cast<int>(TIPOCLASSIFDRE.AsInteger()),
                .classifConta = CLASSIFCONTA.AsString(),
                .descricao = DESCRCONTADRE.AsString(),
                .codigo = CONTADRE.AsInteger(),
                .natureza = static_cast<int>(NATUREZACONTADRE.AsInteger()),
                .saldo = SALDOATUAL.AsFloat(),
                .movimento = static_cast<int>(MOVIMENTO.AsInteger()),
                .imprimir = static_cast<int>(IMPRIMIRCONTADRE.AsInteger()),
                .regime = static_cast<int>(IMPCONTADREREGIME.AsInteger())};
    }
};

}  // namespace

std::string TLinhaDemonstrativo::Recuo() const {
    constexpr int Margem = 5;
    // The indent grows with the classification: "1.01" has 4 characters, which gives 9 blanks.
    return Espacos(Length(classif) + Margem);
}

std::string TLinhaDemonstrativo::Texto(bool espacar, const TIndiceNotas& notas) const {
    // Letter-spacing applies to first-level lines alone, and the note suffix to accounts alone,
    // looked up by their code.
    return Recuo() + (espacar && PrimeiroNivel() ? PorEspacosEntreLetras(descricao) : descricao) +
           (Conta() ? notas.Sufixo(codigo) : "");
}

bool VemAntes(const TLinhaDemonstrativo& uma, const TLinhaDemonstrativo& outra) {
    // Ties references instead of copying the strings; fields further right decide only when those
    // before are equal.
    const auto chave = [](const TLinhaDemonstrativo& l) {
        return std::tie(l.classif, l.tipo, l.classifConta, l.descricao, l.codigo);
    };
    return chave(uma) < chave(outra);
}

// A balance of 100 becomes -100 for a debit nature and stays 100 for a credit one. With any other
// nature the sign is dropped, so -50 gives 50.
double ValorPelaNatureza(double saldo, int natureza) {
    if (natureza == ntDevedora) return -saldo;
    return natureza == ntCredora ? saldo : std::abs(saldo);
}

TProvedorDemonstrativo::TProvedorDemonstrativo(const TnpqPowerParam& params, int tipo, TPeriodo periodo,
                                               std::string_view filtroOrigem)
    : FProvedor{ProvedorDemonstrativo, {{"pTipoProcesso", tipo}, {"pFiltroOrigemLcto", filtroOrigem}}} {
    FProvedor.DefinirPeriodo(periodo);
    FProvedor.Repassar(params, {"pCodigoIdioma", "pCodigoMoeda"});
}

TLinhasDemonstrativo TProvedorDemonstrativo::Gerar(const TEmpresa& empresa, int tipoSaldoCtb) {
    // The period, process type and origin filter set in the constructor still hold, so only the
    // company's inputs are given here.
    FProvedor.Processar(
        {{"pCodigoEmpresa", empresa.codigo}, {"pCodigoEstabInclusion", empresa.filiais}, {"pTipoSaldoCtb", tipoSaldoCtb}});
    auto& cdsDRE = FProvedor.Resultado("cdsDRE");
    TLinhasDemonstrativo linhas;
    for (const TMapLinha linha{cdsDRE}; !cdsDRE.Eof(); cdsDRE.Next()) linhas.push_back(linha.Ler());
    // Rows equal in all five keys keep the provider's order.
    std::ranges::stable_sort(linhas, VemAntes);
    return linhas;
}

bool TRegrasImpressao::Admite(int imprimir, const TLinhaDemonstrativo& linha) const {
    // Both tests must pass. The balance rule comes from the `imprimir` argument, not from the
    // line's own field of that name, so the caller decides which mark applies.
    return TnUtilDemonstContabil::PossoImprimirPeloSaldo(imprimir, linha.saldo, linha.movimento) &&
           FUtil.PossoImprimirPeloRegime(linha.regime);
}
