// The management's letter.
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kSignatures = 8, kAddressee = 11;

// The updates have no WHERE, so every establishment and accountant gets the town, and this script
// runs before a test's own changes, which can still alter it.
const std::string kPlaces = R"(
    insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values ('SC', 1, 'Lages');
    insert into TIPOLOGRADOURO (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) values (1, 'Rua');
    update ESTAB set SIGLAESTADO = 'SC', CODIGOMUNIC = 1;
    update CONTADOR set SIGLAESTADO = 'SC', CODIGOMUNIC = 1, CODIGOTIPOLOGRAD = 1, ENDERECOCONT = 'Sete', NUMENDERCONT = '10',
                        BAIRROENDERCONT = 'Centro';)";

// Prints through support::Print, not the Print of statement_books, so the first quarter's
// parameters are not added and a test passes what it needs itself.
Printout Letter(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*Books(kPlaces + changes), "rlItg1000Letter", params);
}

TEST(Letter, NamesTheAccountantTheCompanyAndTheYear) {
    const auto printout =
        Letter({{"pAnoBase", "30/06/2022"}}, "insert into CFGEMPRESAGEM (CODIGOEMPRESA, USALINHAASSINATURA) values (1, 1);");
    EXPECT_THAT(printout.Texts({kAddressee}), ElementsAre("A/C Clara|CRC: SC-1|Rua Sete, 10, Bairro Centro|Lages - SC"));
    for (const auto* text : {"Lages, SC, 30/01/2026", "Comercial Aurora Ltda", "11222333000181", "2022"})
        EXPECT_TRUE(printout.Has(text)) << text;
    // She is also the legal representative.
    EXPECT_THAT(printout.Texts({kSignatures}), ElementsAre(std::string(32, '_') + "|Ana|Administrador da Empresa|CPF: 111"));
    // The signatures fall on the second page; the first has none.
    EXPECT_THAT(CountPerPage(printout, kSignatures), ElementsAre(0, 1));
}

TEST(Letter, SignersGoThreeToARowAndOncePerLetter) {
    // TIPOSOCIO 2 signs as Administrador and goes first, so Dora precedes Caio although her code
    // is higher. Beto has TIPOSOCIO 1 and RESPLEGAL 0 and does not sign.
    const std::string partners = R"(
        insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, INSCRFEDERAL, TIPOSOCIO, RESPLEGAL) values
            (1, 3, 'Caio', 2, '333', 1, 1), (1, 4, 'Dora', 1, '444', 2, 0), (1, 5, 'Enzo', 3, '555', 1, 1);)";
    // A row prints its names first, then the titles, then the registrations. TIPOINSCR 2 gives
    // CNPJ, and Enzo's 3 has no label, which leaves ": 555".
    const std::string three =
        "Ana|Dora|Caio|Administrador da Empresa|Administrador da Empresa|Representante Legal|CPF: 111|CPF: 444|CNPJ: 333";
    const std::string fourth = "Enzo|Representante Legal|: 555";
    // An empty branch code gives two letters, so the whole set of signers comes twice and the rows
    // start afresh in the second.
    EXPECT_THAT(Letter({{"pCodigoEstab", ""}}, partners).Texts({kSignatures}), ElementsAre(three, fourth, three, fourth));
    // A chosen partner signs alone as Administrador, even Beto, who otherwise would not sign.
    EXPECT_THAT(Letter({{"pSocioAdministrador", "2"}}, partners).Texts({kSignatures}),
                ElementsAre("Beto|Administrador da Empresa|CPF: 222"));
    EXPECT_THAT(Letter({}, "update SOCIO set RESPLEGAL = 1;").Texts({kSignatures}),
                ElementsAre("Ana|Beto|Administrador da Empresa|Representante Legal|CPF: 111|CPF: 222"));
}

TEST(Letter, AnEmptyCodeFindsNoRow) {
    EXPECT_THAT(Letter({{"pCodigoEmpresa", ""}}).pages, IsEmpty());
    // Without an accountant the letter still prints, with bare labels, while an empty company code
    // leaves no page at all.
    EXPECT_THAT(Letter({{"pContadorResponsavel", ""}}).Texts({kAddressee}), ElementsAre("A/C|CRC:"));
}

}  // namespace
}  // namespace statements
