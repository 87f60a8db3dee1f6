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
