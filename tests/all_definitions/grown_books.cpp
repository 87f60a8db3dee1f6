/*
 * Multiplies the sample's entries by SQL to get longer books. One script copies the entries and
 * the rows that share their keys; one database runs it alone, the other runs it and then lengthens
 * texts in its own data. Each is built on first use and kept for the process.
 */
#include "tests/all_definitions/grown_books.h"

#include <string>

#include "tests/support/books.h"

namespace all_definitions {

namespace {

// Copies take keys 100000 and 200000 above the original, so entry 7 is joined by 100007 and
// 200007. The same offset in all three tables keeps each copied row with its copied entry.
constexpr char kThreefold[] = R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                             VALORLCTOMOEDA, CODIGOHISTCTB, COMPLHIST, NUMERODCTO, CODIGOORIGLCTOCTB)
            select CODIGOEMPRESA, CHAVELCTOCTB + 100000 * K, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                   VALORLCTOMOEDA, CODIGOHISTCTB, COMPLHIST, NUMERODCTO, CODIGOORIGLCTOCTB
              from LCTOCTB, (select 1 as K union all select 2);
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, CONTACTB, DATALCTOCTB, VALORLCTOGER,
                             VALORLCTOGERMOEDA)
            select CODIGOEMPRESA, CHAVELCTOCTB + 100000 * K, NATURLCTOCTB, CODIGOCENTROCUSTO, CONTACTB, DATALCTOCTB, VALORLCTOGER,
                   VALORLCTOGERMOEDA
              from LCTOGER, (select 1 as K union all select 2);
        insert into LCTOCTBQ100 (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOIMOVEL)
            select CODIGOEMPRESA, CHAVELCTOCTB + 100000 * K, CODIGOIMOVEL from LCTOCTBQ100, (select 1 as K union all select 2);)";

}  // namespace

standin::Database& EntriesThreefold() {
    static const auto books = support::SampleWith(kThreefold);
    return *books;
}

// The copies are made first so that the updates reach them too. As 100000 % 3 is 1, entry 3 gets
// the long narrative while its copies 100003 and 200003 do not. Without coalesce, a null narrative
// would stay null.
standin::Database& LongNarratives() {
    // Of one entry in three, the narrative runs to three lines or more of any book's column; every account's and centre's
    // description, to twice its column.
    static const auto books = support::SampleWith(std::string{kThreefold} + R"(
        update LCTOCTB set COMPLHIST = coalesce(COMPLHIST, '') || ' conforme documento fiscal, contrato de prestação de serviços'
            || ' firmado entre as partes, aditivos posteriores, notas de débito e recibos anexos ao processo de pagamento'
            || ' arquivado no departamento financeiro da matriz'
          where CHAVELCTOCTB % 3 = 0;
        update PLANOESPEC set DESCRCONTA = DESCRCONTA || ' - Conta de movimento conforme plano de contas aprovado pela diretoria';
        update CENTROCUSTO set DESCRCENTROCUSTO = DESCRCENTROCUSTO || ' - Centro de custo conforme estrutura aprovada';)");
    return *books;
}

}  // namespace all_definitions
