-- What a new SQLite database is given after schema.sql. An index row may be of any length here, so an index may hold text; not so
-- in PostgreSQL, which refuses to store a row whose index entry passes a few kilobytes.

-- The indexes by side hold, after all that a balance needs, all that the ledger lists of an entry: it reads an account's entries
-- from the index alone, in its order, instead of looking each up where it lies in the table.
drop index LCTOCTB_DEBITO;
create index LCTOCTB_DEBITO on LCTOCTB
    (CODIGOEMPRESA, CONTACTBDEB, CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, VALORLCTOCTB, VALORLCTOMOEDA,
     CHAVELCTOCTB, CONTACTBCRED, CODIGOHISTCTB, NUMERODCTO, COMPLHIST);
drop index LCTOCTB_CREDITO;
create index LCTOCTB_CREDITO on LCTOCTB
    (CODIGOEMPRESA, CONTACTBCRED, CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, VALORLCTOCTB, VALORLCTOMOEDA,
     CHAVELCTOCTB, CONTACTBDEB, CODIGOHISTCTB, NUMERODCTO, COMPLHIST);

-- What the planner assumes of a book until `analyze` measures it: a company of a million entries, some 3,000 a day, 500 an account
-- and 250 an account in a branch, over a chart of 2,000 accounts. Without any, SQLite takes ten rows for each company: it sums a
-- day or a month by reading the company's every entry through an index by side, which holds all that a sum needs, or the entries
-- of a group of accounts over all their years. These are the figures that `analyze` gives for such a book, and it replaces them
-- with the book's own.
analyze sqlite_schema;
insert into sqlite_stat1 (tbl, idx, stat) values
    ('LCTOCTB', 'sqlite_autoindex_LCTOCTB_1', '1000000 1000000 1'),
    ('LCTOCTB', 'LCTOCTB_DATA', '1000000 1000000 3000'),
    ('LCTOCTB', 'LCTOCTB_DEBITO', '1000000 1000000 500 250 2 2 1 1 1 1 1 1 1'),
    ('LCTOCTB', 'LCTOCTB_CREDITO', '1000000 1000000 500 250 2 2 1 1 1 1 1 1 1'),
    ('PLANOESPEC', 'sqlite_autoindex_PLANOESPEC_1', '2000 2000 1');
analyze sqlite_schema;
