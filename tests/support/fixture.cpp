/*
 * Builds a small set of books for one company, with figures few enough to check by hand.
 * SmallBooks joins three fixed scripts and the caller's own, in that order, and has Books run them
 * on a new in-memory database, so each call gives a database that a test may change freely.
 * AccountsBefore only returns script text, which takes effect when it is run, for instance as the
 * extra script of SmallBooks. Its accounts are posted against account 23 of the fixed chart, so
 * that chart must be there first.
 */
#include "tests/support/fixture.h"

#include "tests/support/books.h"

namespace support {
namespace {

// Both branches belong to company 1, and later rows refer to them by number. There is a single
// exchange rate, on 2024-03-31, the day of the last entry.
constexpr char company[] = R"(
insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Comercial Aurora Ltda');
insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL) values
    (1, 1, 'Comercial Aurora Ltda', 'Matriz', '11222333000181'),
    (1, 2, 'Comercial Aurora Ltda - Filial', 'Filial', '11222333000262');
insert into MOEDA (CODIGOMOEDA, NOMEMOEDA, SIMBOLOMOEDA) values (1, 'Dólares', 'US$');
insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2024-03-31', 5);
)";

// CONTACTB identifies an account, CLASSIFCONTA does not: 13, 14 and 15 all have 1.1.03, the first
// as a title (TIPOCONTA 1) and the others as accounts that can be posted to (2). Account 15 has no
// entries, and 18 has a credit nature among debit accounts. The cost centres are tied to titles 3
// and 4, under which lie all the accounts that LCTOGER uses.
constexpr char charts[] = R"(
insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, NATURGRUPO1, TIPOGRUPO2, NATURGRUPO2, TIPOGRUPO3, NATURGRUPO3,
                           TIPOGRUPO4, NATURGRUPO4) values (1, 1, 1, 2, -1, 3, -1, 3, 1);
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
    (1,  1, '1',      'ATIVO',                 1,  1),
    (1, 10, '1.1',    'Ativo Circulante',      1,  1),
    (1, 11, '1.1.01', 'Caixa',                 2,  1),
    (1, 12, '1.1.02', 'Bancos',                2,  1),
    (1, 13, '1.1.03', 'Clientes',              1,  1),
    (1, 14, '1.1.03', 'Cliente Alfa',          2,  1),
    (1, 15, '1.1.03', 'Cliente Beta',          2,  1),
    (1, 16, '1.2',    'Imobilizado',           1,  1),
    (1, 17, '1.2.01', 'Veículos',              2,  1),
    (1, 18, '1.2.02', 'Depreciação Acumulada', 2, -1),
    (1,  2, '2',      'PASSIVO',               1, -1),
    (1, 20, '2.1',    'Passivo Circulante',    1, -1),
    (1, 21, '2.1.01', 'Fornecedores',          2, -1),
    (1, 22, '2.2',    'Patrimônio Líquido',    1, -1),
    (1, 23, '2.2.01', 'Capital Social',        2, -1),
    (1, 24, '2.2.02', 'Lucros Acumulados',     2, -1),
    (1,  3, '3',      'RECEITAS',              1, -1),
    (1, 31, '3.1',    'Vendas',                2, -1),
    (1,  4, '4',      'DESPESAS',              1,  1),
    (1, 41, '4.1',    'Aluguéis',              2,  1),
    (1, 42, '4.2',    'Depreciação',           2,  1);

insert into CFGCENTROCUSTO (CODIGOEMPRESA, NATURGRUPO1) values (1, 1);
insert into CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO) values
    (1, 1, '1', 'Empresa', 1), (1, 2, '1.1', 'Administração', 2), (1, 3, '1.2', 'Comercial', 2);
insert into PLESPECCENCUS (CODIGOEMPRESA, CONTACTB) values (1, 3), (1, 4);
)";

// The books balance, so a changed amount needs its counterpart. The opening debits 1000 + 9000
// equal the credit of 10000, and entry 2 brings account 31 back to zero at the end of 2023.
// Entries 8 and 9 have one side each and balance only together. The LCTOGER rows of an entry add
// up to its value, as 600 + 200 for the 800 of entry 6. At the end of March 2024 the assets are
// 20400.50: 18000 of liabilities and equity plus a result of 2400.50.
constexpr char entries[] = R"(
insert into HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB) values (1, 'Venda'), (2, 'Pagamento'), (3, 'Encerramento');
insert into IMPLSALDOCTB (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO) values
    (1, 1, 11, 0, '2022-12-31', 1000, 1), (1, 1, 12, 0, '2022-12-31', 9000, 1), (1, 1, 23, 0, '2022-12-31', 10000, -1);
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                     CODIGOORIGLCTOCTB, CODIGOHISTCTB, COMPLHIST, NUMERODCTO) values
    (1,  1, '2023-06-10', 1,   11,   31, 2000.00, 'LN',    1, 'à vista',           null),
    (1,  2, '2023-12-31', 1,   31,   24, 2000.00, 'ZZ',    3, null,                null),
    (1,  3, '2024-01-10', 1,   17,   21, 6000.00, 'LN', null, 'Compra de veículo', null),
    (1,  4, '2024-01-15', 1,   14,   31, 3000.00, 'LN',    1, 'a prazo',           'NF-1'),
    (1,  5, '2024-01-20', 2,   11,   31,  500.50, 'LN',    1, 'à vista',           null),
    (1,  6, '2024-01-31', 1,   41,   12,  800.00, 'LN',    2, 'de aluguel',        null),
    (1,  7, '2024-03-05', 1,   12,   14, 1200.00, 'LN', null, 'Recebimento',       null),
    (1,  8, '2024-03-10', 2,   41, null,  200.00, 'LN',    2, 'de aluguel',        null),
    (1,  9, '2024-03-10', 2, null,   11,  200.00, 'LN',    2, 'de aluguel',        null),
    (1, 10, '2024-03-31', 1,   42,   18,  100.00, 'AI', null, 'Depreciação',       null);
insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER) values
    (1,  1, '2023-06-10', 31, -1, 3, 2000.00),
    (1,  2, '2023-12-31', 31,  1, 3, 2000.00),
    (1,  4, '2024-01-15', 31, -1, 3, 3000.00),
    (1,  5, '2024-01-20', 31, -1, 3,  500.50),
    (1,  6, '2024-01-31', 41,  1, 2,  600.00),
    (1,  6, '2024-01-31', 41,  1, 3,  200.00),
    (1,  8, '2024-03-10', 41,  1, 2,  200.00),
    (1, 10, '2024-03-31', 42,  1, 2,  100.00);
)";

}  // namespace

// The extra script runs last, so it can refer to the fixed rows or change them.
std::unique_ptr<standin::Database> SmallBooks(const std::string& extraScript) {
    return Books(std::string{company} + charts + entries + extraScript);
}

// With a count of 3 this makes accounts 101 to 103, all with the same classification, and three
// entries that debit them 1 each and credit account 23 with 3 in total. Numbers and keys start
// above 100 to stay clear of the fixed ones.
std::string AccountsBefore(int count, const std::string& classif) {
    // The recursion gives 1 even for a count of 0; the outer condition then removes it, so no
    // account is made.
    const std::string numbers = "(with recursive S(N) as (select 1 union all select N + 1 from S where N < " +
                                std::to_string(count) + ") select N from S where N <= " + std::to_string(count) + ")";
    return "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) select 1, 100 + N, "
           "'" +
           classif + "', 'Outra', 2, 1 from " + numbers +
           "; insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, "
           "VALORLCTOCTB) select 1, 100 + N, 1, '2024-02-01', 100 + N, 23, 1 from " +
           numbers + ";";
}

}  // namespace support
