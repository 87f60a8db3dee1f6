-- Revenues, ratios and audit rules of the standard chart, which companies 1 and 3 then adopt.
-- TIPOSALDO: 1 opening balance, 2 movement, 3 debits, 4 credits, 5 closing balance, 6 average. OPERACAO: 1 add, 2 subtract.

insert into GRURECEITA (CODIGOGRURECEITA, DESCRGRURECEITA) values (1, 'Receitas Operacionais'), (2, 'Outras Receitas');
insert into PLPADRECEITA (CODIGOPADRAO, CODIGORECEITA, DESCRRECEITA, CODIGOGRURECEITA) values
    (1, 1, 'Vendas no Varejo', 1),
    (1, 2, 'Vendas no Atacado, Menos Devoluções', 1),
    (1, 3, 'Serviços de Instalação', 1),
    (1, 4, 'Receitas Financeiras', 2),
    (1, 5, 'Venda de Sucata', 2);
-- Credits, not the movement, so that the closing entries of 2024 do not cancel them.
insert into PLPADRECEITASEQ (CODIGOPADRAO, CODIGORECEITA, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
    (1, 1, 1, 303, 4, 1),
    (1, 2, 1, 304, 4, 1), (1, 2, 2, 311, 3, 2),
    (1, 3, 1, 305, 4, 1),
    (1, 4, 1, 352, 4, 1), (1, 4, 2, 353, 4, 1),
    (1, 5, 1, 361, 4, 1);

insert into PLPADINDICE (CODIGOPADRAO, CODIGOINDICE, DESCRINDICE, TIPORESULTADO, NUMERODECIMAL, OBSERVACAO) values
    (1, 1, 'Liquidez Corrente', 1, 2, 'Para cada R$ 1,00 de dívida de curto prazo há R$ [INDICE] no ativo circulante.'),
    (1, 2, 'Liquidez Seca', 1, 2, 'Sem contar os estoques, há R$ [INDICE] para cada R$ 1,00 de dívida de curto prazo.'),
    (1, 3, 'Liquidez Geral', 1, 2, 'Para cada R$ 1,00 de dívida há R$ [INDICE] a realizar no curto e no longo prazo.'),
    (1, 4, 'Endividamento Geral', 2, 2, 'O capital de terceiros financia R$ [INDICE] de cada R$ 100,00 do ativo.'),
    (1, 5, 'Margem Bruta', 2, 2, 'De cada R$ 100,00 de receita líquida restam R$ [INDICE] depois dos custos.'),
    (1, 6, 'Margem Líquida', 2, 2, 'De cada R$ 100,00 de receita líquida restam R$ [INDICE] de resultado.'),
    (1, 7, 'Retorno sobre o Ativo', 2, 2, 'Cada R$ 100,00 do ativo médio renderam R$ [INDICE] no período.');
-- TIPOINDICE: 2 numerator, 1 denominator.
insert into PLPADINDICESEQ (CODIGOPADRAO, CODIGOINDICE, TIPOINDICE, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
    (1, 1, 2, 1, 101, 5, 1), (1, 1, 1, 1, 201, 5, 1),
    (1, 2, 2, 1, 101, 5, 1), (1, 2, 2, 2, 130, 5, 2), (1, 2, 1, 1, 201, 5, 1),
    (1, 3, 2, 1, 101, 5, 1), (1, 3, 2, 2, 151, 5, 1), (1, 3, 1, 1, 201, 5, 1), (1, 3, 1, 2, 250, 5, 1),
    (1, 4, 2, 1, 201, 5, 1), (1, 4, 2, 2, 250, 5, 1), (1, 4, 1, 1, 100, 5, 1),
    (1, 5, 2, 1, 301, 2, 1), (1, 5, 2, 2, 401, 2, 2), (1, 5, 1, 1, 301, 2, 1),
    (1, 6, 2, 1, 300, 2, 1), (1, 6, 2, 2, 400, 2, 2), (1, 6, 1, 1, 301, 2, 1),
    (1, 7, 2, 1, 300, 2, 1), (1, 7, 2, 2, 400, 2, 2), (1, 7, 1, 1, 100, 6, 1);

insert into GRUAUDITORIA (CODIGOGRUAUDITORIA, DESCRGRUAUDITORIA) values (1, 'Conferência Patrimonial'), (2, 'Conferência de Tributos');
insert into PLPADREGRAAUDCTB (CODIGOPADRAO, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, CODIGOGRUAUDITORIA) values
    (1, 1, 'Ativo x passivo e resultado', 1),
    (1, 2, 'Despesa x depreciação acumulada', 1),
    (1, 3, 'Custo das vendas x baixa do estoque', 1),
    (1, 4, 'ICMS apurado x ICMS a recolher', 2),
    (1, 5, 'PIS e COFINS apurados x a recolher', 2);
-- TIPOREGRAAUDCTB: 1 origin, 2 confrontation.
insert into PLPADREGRAAUDCTBSEQ (CODIGOPADRAO, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
    (1, 1, 1, 1, 100, 5, 1), (1, 1, 2, 1, 200, 5, 1), (1, 1, 2, 2, 300, 5, 1), (1, 1, 2, 3, 400, 5, 2),
    (1, 2, 1, 1, 446, 3, 1), (1, 2, 2, 1, 170, 4, 1),
    (1, 3, 1, 1, 403, 3, 1), (1, 3, 2, 1, 131, 4, 1), (1, 3, 2, 2, 123, 3, 2),
    (1, 4, 1, 1, 321, 3, 1), (1, 4, 2, 1, 231, 4, 1),
    (1, 5, 1, 1, 322, 3, 1), (1, 5, 1, 2, 323, 3, 1), (1, 5, 2, 1, 232, 4, 1), (1, 5, 2, 2, 233, 4, 1);

insert into PLESPRECEITA (CODIGOEMPRESA, CODIGORECEITA, DESCRRECEITA, CODIGOGRURECEITA)
select CODIGOEMPRESA, CODIGORECEITA, DESCRRECEITA, CODIGOGRURECEITA
from EMPRESA cross join PLPADRECEITA where CODIGOEMPRESA in (1, 3);
insert into PLESPRECEITASEQ (CODIGOEMPRESA, CODIGORECEITA, SEQ, CONTACTB, TIPOSALDO, OPERACAO)
select CODIGOEMPRESA, CODIGORECEITA, SEQ, CONTACTB, TIPOSALDO, OPERACAO
from EMPRESA cross join PLPADRECEITASEQ where CODIGOEMPRESA in (1, 3);
insert into PLESPINDICE (CODIGOEMPRESA, CODIGOINDICE, DESCRINDICE, TIPORESULTADO, NUMERODECIMAL, OBSERVACAO)
select CODIGOEMPRESA, CODIGOINDICE, DESCRINDICE, TIPORESULTADO, NUMERODECIMAL, OBSERVACAO
from EMPRESA cross join PLPADINDICE where CODIGOEMPRESA in (1, 3);
insert into PLESPINDICESEQ (CODIGOEMPRESA, CODIGOINDICE, TIPOINDICE, SEQ, CONTACTB, TIPOSALDO, OPERACAO)
select CODIGOEMPRESA, CODIGOINDICE, TIPOINDICE, SEQ, CONTACTB, TIPOSALDO, OPERACAO
from EMPRESA cross join PLPADINDICESEQ where CODIGOEMPRESA in (1, 3);
insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, CODIGOGRUAUDITORIA)
select CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, CODIGOGRUAUDITORIA
from EMPRESA cross join PLPADREGRAAUDCTB where CODIGOEMPRESA in (1, 3);
insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO)
select CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO
from EMPRESA cross join PLPADREGRAAUDCTBSEQ where CODIGOEMPRESA in (1, 3);
