#include "tests/all_definitions/grown_books.h"

#include "tests/support/books.h"

namespace all_definitions {

standin::Database& EntriesThreefold() {
    static const auto books = support::SampleWith(R"(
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
            select CODIGOEMPRESA, CHAVELCTOCTB + 100000 * K, CODIGOIMOVEL from LCTOCTBQ100, (select 1 as K union all select 2);)");
    return *books;
}

}  // namespace all_definitions
