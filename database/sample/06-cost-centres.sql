-- Cost centres of companies 1 and 3, and the percentages by which each account's entries are shared among them.

with centres (code, classification, name, kind) as (values
    (10, '1',    'COMERCIAL', 1),
    (11, '1.01', 'Loja', 2),
    (12, '1.02', 'Vendas a Empresas', 2),
    (13, '1.03', 'Instalações', 2),
    (20, '2',    'APOIO', 1),
    (21, '2.01', 'Administração', 2),
    (22, '2.02', 'Logística', 2))
insert into CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO)
select CODIGOEMPRESA, code, classification, name, kind from EMPRESA cross join centres where CODIGOEMPRESA in (1, 3);

-- The commercial centres earn, so they are of credit nature.
insert into CFGCENTROCUSTO (CODIGOEMPRESA, NATURGRUPO1, NATURGRUPO2) values (1, -1, 1), (3, -1, 1);

with shares (first_account, last_account, centre, percentage) as (values
    (163, 163, 13, 30), (163, 163, 22, 70),                                             -- vehicles
    (303, 303, 11, 100), (304, 304, 12, 100), (305, 305, 13, 100),                      -- revenue
    (403, 403, 11, 40), (403, 403, 12, 60), (404, 404, 13, 100),                        -- costs
    (412, 412, 11, 35), (412, 412, 12, 25), (412, 412, 21, 25), (412, 412, 22, 15),     -- salaries
    (413, 413, 21, 100),                                                                -- directors' fees
    (414, 418, 11, 35), (414, 418, 12, 25), (414, 418, 21, 25), (414, 418, 22, 15),     -- payroll charges
    (421, 421, 22, 100), (422, 422, 11, 70), (422, 422, 12, 30), (423, 423, 11, 100),   -- selling
    (424, 424, 13, 30), (424, 424, 22, 70), (425, 425, 12, 100),
    (431, 432, 11, 50), (431, 432, 21, 20), (431, 432, 22, 30),                         -- premises
    (433, 441, 21, 100),                                                                -- office and local taxes
    (446, 446, 11, 30), (446, 446, 21, 20), (446, 446, 22, 50))                         -- depreciation
insert into RATEIOCTB (CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO, PERCRATEIO)
select CODIGOEMPRESA, CONTACTB, centre, percentage
from PLANOESPEC join shares on CONTACTB between first_account and last_account
where CODIGOEMPRESA in (1, 3) and TIPOCONTA = 2;

insert into PLESPECCENCUS (CODIGOEMPRESA, CONTACTB) select distinct CODIGOEMPRESA, CONTACTB from RATEIOCTB;
