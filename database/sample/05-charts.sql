-- The companies' own charts. All three have the same four groups, and the same codes for accounts of the same role.

insert into PLESPCONTADESATIV (CODIGOEMPRESA, CODIGOPADRAO, CONTACTB) values
    (1, 1, 106), (1, 1, 132), (1, 1, 204), (3, 1, 106), (3, 1, 132), (3, 1, 204), (3, 1, 277);

-- Companies 1 and 3: the standard chart without what they deactivated, plus an account per customer and supplier.
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO)
select E.CODIGOEMPRESA, P.CONTACTB, P.CLASSIFCONTA, P.DESCRCONTA, P.TIPOCONTA, P.NATURSALDO, P.CTRLSALDO
from EMPRESA E cross join PLANOPADRAO P
where E.CODIGOEMPRESA in (1, 3)
  and not exists (select 1 from PLESPCONTADESATIV D where D.CODIGOEMPRESA = E.CODIGOEMPRESA and D.CONTACTB = P.CONTACTB);

insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
select T.CODIGOEMPRESA, coalesce(G.CONTACTBCLI, G.CONTACTBFOR),
       T.CLASSIFCONTA || '.' || substr(cast(coalesce(G.CONTACTBCLI, G.CONTACTBFOR) as text), 2), P.NOMEPESSOA, 2, T.NATURSALDO
from GRUPESSOACONTACTB G
join PESSOA P on P.CODIGOPESSOA = G.CODIGOPESSOA
join PLANOESPEC T on T.CONTACTB = case when G.CONTACTBCLI is null then 203 else 111 end;

insert into PLESPGRUPOHISTCTB (CODIGOEMPRESA, CONTACTB, CODIGOGRUPOHISTCTB)
select CODIGOEMPRESA, CONTACTB, CODIGOGRUPOHISTCTB from EMPRESA cross join PLPADGRUPOHISTCTB where CODIGOEMPRESA in (1, 3);

-- Company 2 borrows the standard chart's frame and adds the accounts of a farm.
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO)
select 2, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO
from PLANOPADRAO
where CONTACTB in (100, 101, 102, 103, 104, 150, 160, 161, 200, 201, 210, 211, 270, 271, 272, 290, 291, 292, 293, 294,
                   300, 301, 302, 320, 400, 401, 402, 410, 411, 412, 430, 432, 434, 436, 450, 451, 452);
insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
    (2, 165, '1.2.03.005', 'Terras e Benfeitorias', 2, 1),
    (2, 306, '3.1.01.004', 'Venda de Soja', 2, -1),
    (2, 307, '3.1.01.005', 'Venda de Trigo', 2, -1),
    (2, 308, '3.1.01.006', 'Venda de Leite', 2, -1),
    (2, 309, '3.1.01.007', 'Venda de Bezerros', 2, -1),
    (2, 325, '3.1.03.005', '(-) Funrural', 2, 1),
    (2, 405, '4.1.01.003', 'Sementes', 2, 1),
    (2, 406, '4.1.01.004', 'Fertilizantes e Defensivos', 2, 1),
    (2, 407, '4.1.01.005', 'Rações e Medicamentos', 2, 1),
    (2, 408, '4.1.01.006', 'Óleo Diesel e Lubrificantes', 2, 1);

-- That chart serves other farms as standard chart 2.
insert into CFGPLANOPADRAO (CODIGOPADRAO, DESCRPLANO, CODIGODRE) values (2, 'Atividade Rural', 1);
insert into PLANOPADRAO (CODIGOPADRAO, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO)
select 2, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO from PLANOESPEC where CODIGOEMPRESA = 2;

insert into CFGPLANOESPEC (CODIGOEMPRESA, TIPOGRUPO1, TIPOGRUPO2, TIPOGRUPO3, TIPOGRUPO4, NATURGRUPO1, NATURGRUPO2, NATURGRUPO3,
                           NATURGRUPO4, CODIGOGRUPESSOA, CODIGODRE, CODIGODOAR, CODIGODVA, CODIGODFCD, CODIGODFCI, CODIGODLPA,
                           CODIGODRA) values
    (1, 1, 2, 3, 3, 1, -1, -1, 1, 1, 1, 2, 3, 4, 5, 6, 7),
    (2, 1, 2, 3, 3, 1, -1, -1, 1, null, 1, null, null, null, null, null, null),
    (3, 1, 2, 3, 3, 1, -1, -1, 1, 1, 1, 2, 3, 4, 5, 6, 7);

with roles (kind, account, debit_narrative, credit_narrative) as (values
    (1, 293, null, null),   -- profit of a simulated closing
    (2, 294, null, null),   -- loss of a simulated closing
    (3, 103, 15, 23),       -- cash
    (4, 291, null, null),   -- retained profit
    (5, 292, null, null),   -- retained loss
    (6, 410, null, null),   -- operating expenses
    (7, 270, null, null))   -- equity
insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB, CODIGOHISTCTBDEB, CODIGOHISTCTBCRED)
select CODIGOEMPRESA, kind, account, debit_narrative, credit_narrative from EMPRESA cross join roles;
