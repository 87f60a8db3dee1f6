-- The benchmark's company: two branches, 2,000 analytic accounts and 1,000,000 entries spread over 2024, in the order of posting.
insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Atacadista Milhão S.A.');
insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL) values
    (1, 1, 'Atacadista Milhão S.A.', 'Matriz', '11222333000181'),
    (1, 2, 'Atacadista Milhão S.A.', 'Filial', '11222333000262');
insert into CFGEMPRESACTB (CODIGOEMPRESA) values (1);
insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, NATURGRUPO1, TIPOGRUPO2, NATURGRUPO2, TIPOGRUPO3, NATURGRUPO3,
                           TIPOGRUPO4, NATURGRUPO4) values (1, 1, 1, 2, -1, 3, -1, 3, 1);
-- The dollar, for the books in another currency.
insert into MOEDA (CODIGOMOEDA, NOMEMOEDA) values (1, 'Dólar');
insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2024-12-31', 5.4321);
insert into HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB) values (1, 'Venda'), (2, 'Compra'), (3, 'Pagamento'), (4, 'Recebimento');

-- Four groups of ten titles of fifty accounts. The analytic ones have the codes 1000 to 2999.
create temporary table N as
    with recursive COUNTER (I) as (select 0 union all select I + 1 from COUNTER where I < 999999) select I from COUNTER;
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select 1, I + 1, I + 1, 'GRUPO ' || (I + 1), 1, 1 from N where I < 4
    union all
    select 1, I + 100, printf('%d.%02d', I / 10 + 1, I % 10 + 1), 'Título ' || (I + 100), 1, 1 from N where I < 40
    union all
    select 1, I + 1000, printf('%d.%02d.%03d', I / 500 + 1, I / 50 % 10 + 1, I % 50 + 1), 'Conta analítica ' || (I + 1000), 2, 1
      from N where I < 2000;
update PLANOESPEC set NATURSALDO = -1 where substr(CLASSIFCONTA, 1, 1) in ('2', '3');

-- Remainders by large primes scatter accounts, branches and amounts, and give the same books every time.
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                     CODIGOHISTCTB, COMPLHIST, NUMERODCTO)
    select 1, I + 1, I * 7919 % 10007 % 2 + 1, date('2024-01-01', (I * 366 / 1000000) || ' days'),
           I * 611953 % 1000003 % 2000 + 1000, I * 350377 % 999983 % 2000 + 1000, (I * 104729 % 499979 + 1) / 100.0,
           I % 4 + 1, 'conforme documento ' || (I + 1), I + 1
      from N;

-- One more, whose sides fall on different days, for the difference listing to find. In 2024 it would block the journal.
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
    (1, 1000001, 1, '2025-01-02', 1000, null, 72), (1, 1000002, 1, '2025-01-03', null, 1001, 72);

-- An income statement with a line for each title of groups 3 and 4, and their sum.
insert into CFGDRE (CODIGODRE, MASCCLASSIFDRE) values (1, '9.99');
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE)
    select 1, CONTACTB, CLASSIFCONTA, DESCRCONTA, NATURSALDO from PLANOESPEC where TIPOCONTA = 1 and CLASSIFCONTA >= '3';
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, FORMULACONTADRE)
    values (1, 5, '5', 'RESULTADO', -1, 3, '[3] - [4]');
insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) select 1, 1, CONTADRE, CONTADRE from DRE where CONTADRE >= 100;
update CFGPLANOESPEC set CODIGODRE = 1;

-- The balance sheet simulates the closing into the last two accounts of group 2.
insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (1, 1, 1998), (1, 2, 1999);
