-- Grows each sample company to the size that the table SIZE (ACCOUNTS, ENTRIES, COMPANY) gives, half of the entries in either year;
-- a COMPANY other than 0 alone gets the entries. The new accounts hang beneath the sample's titles, so its layouts and formulas cover
-- them and every definition prints with its defaults.
-- Remainders by large primes scatter accounts and amounts, and give the same books every time.
-- A cross join fixes the order of its tables, where SQLite would choose one that takes quadratic time.
create temporary table N (I integer primary key);
insert into N with recursive COUNTER (I) as (select 0 union all select I + 1 from COUNTER, SIZE where I < ENTRIES) select I from COUNTER;

-- One account in twelve is a customer's and one a supplier's.
insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL)
    select I + 100, 'Parceiro ' || (I + 100) || ' Ltda', '61.482.037/0001-98' from N, SIZE where I < ACCOUNTS / 12;
insert into GRUPESSOACONTACTB (CODIGOGRUPESSOA, CODIGOPESSOA, CONTACTBCLI, CONTACTBFOR)
    select 1, CODIGOPESSOA, CODIGOPESSOA + 1000, CODIGOPESSOA + 2000 from PESSOA where CODIGOPESSOA >= 100;
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select CODIGOEMPRESA, CODIGOPESSOA + iif(CONTACTB = 111, 1000, 2000), CLASSIFCONTA || '.' || CODIGOPESSOA, NOMEPESSOA, 2, NATURSALDO
      from PLANOESPEC, PESSOA where CONTACTB in (111, 203) and CODIGOPESSOA >= 100;

-- The others, from code 10000 on, come as a title and nine analytic accounts, dealt out to the titles of the third level.
create temporary table PARENTS as
    select *, row_number() over COMPANY - 1 as TURN, count(*) over (partition by CODIGOEMPRESA) as TURNS
      from PLANOESPEC where length(CLASSIFCONTA) = 6 window COMPANY as (partition by CODIGOEMPRESA order by CLASSIFCONTA);
create temporary table MISSING_ACCOUNTS as select CODIGOEMPRESA, ACCOUNTS - count(*) as MISSING from PLANOESPEC, SIZE group by 1;
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select CODIGOEMPRESA, I + 10000, CLASSIFCONTA || '.' || (I / 10 / TURNS + 100) || iif(I % 10, '.00' || (I % 10), ''),
           iif(I % 10, 'Conta analítica ', 'Título ') || (I + 10000), iif(I % 10, 2, 1), NATURSALDO
      from PARENTS join MISSING_ACCOUNTS using (CODIGOEMPRESA) join N on I < MISSING and I / 10 % TURNS = TURN;
create temporary table ADDED as
    select CODIGOEMPRESA, CONTACTB, NATURSALDO, CLASSIFCONTA >= '3' as IS_RESULT,
           row_number() over (partition by CODIGOEMPRESA order by CONTACTB) - 1 as TURN
      from PLANOESPEC where TIPOCONTA = 2 and (CONTACTB >= 10000 or CONTACTB > 1000 and CONTACTB % 1000 >= 100);
create unique index ADDED_TURN on ADDED (CODIGOEMPRESA, TURN);
create unique index ADDED_ACCOUNT on ADDED (CODIGOEMPRESA, CONTACTB);

insert into PLANOPADRAO select 1, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO, EMITIRBALANCO
      from PLANOESPEC where CODIGOEMPRESA = 1 and CONTACTB >= 10000;
insert into PLANOPADRAO select 1, CONTACTB + 500000, CLASSIFCONTA, 'Conta desativada', 2, NATURSALDO, CTRLSALDO, EMITIRBALANCO
      from PLANOPADRAO where CONTACTB >= 10000 and TIPOCONTA = 1;
insert into PLESPCONTADESATIV select 1, 1, CONTACTB from PLANOPADRAO where CONTACTB >= 500000;
insert into PLANILHACTB select CODIGOEMPRESA, 1, 1, CONTACTB from ADDED;
insert into PLESPGRUPOHISTCTB select CODIGOEMPRESA, CONTACTB, 1 from ADDED;
insert into PLPADGRUPOHISTCTB select 1, CONTACTB, 1 from ADDED where CODIGOEMPRESA = 1 and CONTACTB >= 10000;

-- Forty more cost centres. Two of them share each result account.
insert into CENTROCUSTO select CODIGOEMPRESA, I + 100, (I % 2 + 1) || '.' || (I + 10), 'Centro ' || (I + 100), 2
      from CFGCENTROCUSTO, N where I < 40;
create temporary table SHARES as
    select CODIGOEMPRESA, CONTACTB, (CONTACTB / 3 + I * 7) % 40 + 100 as CENTRE
      from ADDED join CFGCENTROCUSTO using (CODIGOEMPRESA), N where IS_RESULT and I < 2;
create index SHARES_ACCOUNT on SHARES (CODIGOEMPRESA, CONTACTB);
insert into RATEIOCTB select *, 50 from SHARES;
insert into PLESPECCENCUS select distinct CODIGOEMPRESA, CONTACTB from SHARES;

-- Initial loads, in pairs that cancel out.
insert into IMPLSALDOCTB select CODIGOEMPRESA, 1, CONTACTB, 0, '2023-12-31', TURN / 2 + 100, 1 - TURN % 2 * 2
      from ADDED A where exists (select 1 from ADDED B where B.CODIGOEMPRESA = A.CODIGOEMPRESA and B.TURN = A.TURN | 1);
insert into IMPLSALDOGER select CODIGOEMPRESA, 1, CONTACTB, CENTRE, 0, DATASALDO, VALORSALDO / 2, NATUREZASALDO
      from IMPLSALDOCTB cross join SHARES using (CODIGOEMPRESA, CONTACTB);

-- The entries, from key 100000 on and a hundred to a batch. A tenth goes through cash (103) and a tenth through the bank (104).
create temporary table YEARS as
    select CODIGOEMPRESA, substr(DATALCTOCTB, 1, 4) - 2024 as Y, ENTRIES / 2 as YEARLY, ENTRIES / 2 - count(*) as MISSING,
           max(CODIGOESTAB) as BRANCHES, (select count(*) from ADDED A where A.CODIGOEMPRESA = L.CODIGOEMPRESA) as TURNS
      from LCTOCTB L, SIZE where COMPANY in (0, CODIGOEMPRESA) group by 1, 2;
with DRAFT as (
    select *, 100000 + Y * YEARLY + I as ENTRY, date((2024 + Y) || '-01-01', (I * 365 / MISSING) || ' days') as DAY,
           (I * 104729 % 249989 + 1) / 50.0 as AMOUNT
      from YEARS join N on I < MISSING)
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, VALORLCTOMOEDA,
                     CODIGOHISTCTB, COMPLHIST, NUMERODCTO, CODIGOUSUARIO, CODIGOLOTECTB, DATAHORALCTOCTB, LCTOCONCILDEB,
                     LCTOCONCILCRED, CODIGOATIVDIF)
    select E.CODIGOEMPRESA, ENTRY, I * 7919 % 10007 % BRANCHES + 1, DAY,
           case when I % 30 in (0, 10) then 103 when I % 30 in (1, 11) then 104 else D.CONTACTB end,
           case I % 30 when 20 then 103 when 21 then 104 else C.CONTACTB end, AMOUNT, round(AMOUNT / 5, 2),
           51 + I % 5, 'conforme documento ' || ENTRY, ENTRY, I % 3 + 1, ENTRY / 100, DAY || ' 12:00:00', I % 7 > 0, I % 7 > 0,
           iif(E.CODIGOEMPRESA = 3, null, I % 2 + 1)
      from DRAFT E
      cross join ADDED D on D.CODIGOEMPRESA = E.CODIGOEMPRESA and D.TURN = I * 611953 % 1000003 % TURNS
      cross join ADDED C on C.CODIGOEMPRESA = E.CODIGOEMPRESA and C.TURN = (I + 1) * 350377 % 999983 % TURNS;
create temporary view ENTRIES as select * from LCTOCTB where CHAVELCTOCTB >= 100000;
create temporary view SIDES as
    select *, CONTACTBDEB as CONTACTB, 1 as SIDE from ENTRIES union all select *, CONTACTBCRED, -1 from ENTRIES;

-- The closing of 2024, straight to the retained profits (291).
with MOVEMENTS as (
    select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, SIDE * VALORLCTOCTB as AMOUNT from SIDES where DATALCTOCTB < '2025'
    union all
    select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, NATUREZASALDO * VALORSALDO from IMPLSALDOCTB),
BALANCES as (
    select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, round(sum(AMOUNT), 2) as BALANCE
      from MOVEMENTS cross join ADDED using (CODIGOEMPRESA, CONTACTB) where IS_RESULT group by 1, 2, 3)
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOHISTCTB,
                     CODIGOORIGLCTOCTB)
    select CODIGOEMPRESA, CODIGOESTAB * 10000000 + CONTACTB, CODIGOESTAB, '2024-12-31', iif(BALANCE > 0, 291, CONTACTB),
           iif(BALANCE > 0, CONTACTB, 291), abs(BALANCE), 58, 'ZZ'
      from BALANCES where BALANCE <> 0;

-- What follows from the entries. One in fifty is left unshared, for the audit to find.
insert into LCTOGER
    select CODIGOEMPRESA, CHAVELCTOCTB, SIDE, CENTRE, CONTACTB, DATALCTOCTB, round(VALORLCTOCTB / 2, 2), round(VALORLCTOMOEDA / 2, 2)
      from SIDES cross join SHARES using (CODIGOEMPRESA, CONTACTB) where CHAVELCTOCTB % 50 > 0;
insert into LOTECTB select CODIGOEMPRESA, CODIGOLOTECTB, 'Lote ' || CODIGOLOTECTB, max(DATALCTOCTB)
      from ENTRIES where CODIGOLOTECTB is not null group by 1, 2;
insert into CONCBANCLCTO
    select CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, CONTACTB, DATALCTOCTB, NUMERODCTO, 'PIX', SIDE, VALORLCTOCTB, LCTOCONCILDEB
      from SIDES where CONTACTB = 104;
insert into LCTOCTBQ100 select CODIGOEMPRESA, CHAVELCTOCTB, CODIGOATIVDIF from ENTRIES where CODIGOEMPRESA = 2;
insert into LCTOFISSAI select CODIGOEMPRESA, CHAVELCTOCTB, CONTACTBDEB - 1000, DATALCTOCTB from ENTRIES where CONTACTBDEB / 1000 = 1;
insert into LCTOFISENT select CODIGOEMPRESA, CHAVELCTOCTB, CONTACTBCRED - 2000, DATALCTOCTB from ENTRIES where CONTACTBCRED / 1000 = 2;

-- Company 1 budgets every result account for each month of 2025.
insert into ORCAMENTOCTB select 1, 1, 1, CONTACTB, make_date(2025, I + 1, 1), (CONTACTB * 7 + I * 13) % 500 * 10 + 10
      from ADDED, N where CODIGOEMPRESA = 1 and IS_RESULT and I < 12;
insert into ORCAMENTOGER select 1, 1, 1, CONTACTB, CENTRE, DATAORCAMENTO, VALORORCADO / 2
      from ORCAMENTOCTB cross join SHARES using (CODIGOEMPRESA, CONTACTB);
