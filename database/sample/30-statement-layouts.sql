-- The seven statement layouts and the accounts of the standard chart that feed their lines.
--
-- TIPOCONTADRE: 1 sums accounts and sub-lines, 2 adds up its DREDETALHE rows, 3 is a formula. IMPRIMIRCONTADRE: 1 always,
-- 2 when not 0, 5 when negative. A debit line prints in parentheses; where an amount should print as the other side's, a line of
-- that side repeats it by formula from a working line (91 and up) that stays unprinted unless it turns negative.

insert into CFGDRE (CODIGODRE, MASCCLASSIFDRE) values
    (1, '99.99'), (2, '99.99'), (3, '99.99'), (4, '99.99'), (5, '99.99'), (6, '99.99'), (7, '99.99');

-- Income statement (DRE).
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (1,  10, '01',    'RECEITA OPERACIONAL BRUTA',                -1, 1, 2, 1, 1, null),
    (1,  20, '02',    '(-) DEDUÇÕES DA RECEITA BRUTA',             1, 1, 2, 1, 1, null),
    (1,  30, '03',    'RECEITA OPERACIONAL LÍQUIDA',              -1, 2, 2, 1, 1, null),
    (1,  40, '04',    '(-) CUSTO DAS VENDAS E DOS SERVIÇOS',       1, 1, 2, 1, 1, null),
    (1,  50, '05',    'LUCRO BRUTO',                              -1, 2, 2, 1, 1, null),
    (1,  60, '06',    '(-) DESPESAS OPERACIONAIS',                 1, 1, 2, 1, 1, null),
    (1,  61, '06.01', 'Despesas com Pessoal',                      1, 1, 2, 1, 2, null),
    (1,  62, '06.02', 'Despesas com Vendas',                       1, 1, 2, 1, 2, null),
    (1,  63, '06.03', 'Despesas Administrativas',                  1, 1, 2, 1, 2, null),
    (1,  64, '06.04', 'Despesas Tributárias',                      1, 1, 2, 1, 2, null),
    (1,  65, '06.05', 'Depreciações',                              1, 1, 2, 1, 2, null),
    (1,  70, '07',    'OUTRAS RECEITAS OPERACIONAIS',             -1, 1, 2, 1, 2, null),
    (1,  80, '08',    'RESULTADO OPERACIONAL',                    -1, 3, 2, 1, 1, '[50] - [60] + [70]'),
    (1,  90, '09',    'RESULTADO FINANCEIRO',                     -1, 1, 2, 1, 1, null),
    (1,  91, '09.01', 'Receitas Financeiras',                     -1, 1, 2, 1, 2, null),
    (1,  92, '09.02', 'Despesas Financeiras',                      1, 1, 2, 1, 2, null),
    (1, 100, '10',    'RESULTADO ANTES DO IRPJ E DA CSLL',        -1, 2, 2, 1, 1, null),
    (1, 110, '11',    '(-) IRPJ E CSLL',                           1, 1, 2, 1, 2, null),
    (1, 120, '12',    'RESULTADO LÍQUIDO DO EXERCÍCIO',           -1, 2, 2, 1, 1, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (1, 30, 10, 1), (1, 30, 20, 2), (1, 50, 30, 1), (1, 50, 40, 2), (1, 100, 80, 1), (1, 100, 90, 1), (1, 120, 100, 1),
    (1, 120, 110, 2);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 1, 10, 302), (1, 1, 20, 310), (1, 1, 20, 320), (1, 1, 40, 401), (1, 1, 61, 411), (1, 1, 62, 420), (1, 1, 63, 430),
    (1, 1, 64, 440), (1, 1, 65, 445), (1, 1, 70, 360), (1, 1, 91, 351), (1, 1, 92, 450), (1, 1, 110, 460);

-- Sources and uses of funds (DOAR): line 30 equals line 40.
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (2,  10, '01',    'ORIGENS DE RECURSOS',                      -1, 1, 2, 1, 1, null),
    (2,  11, '01.01', 'Resultado Líquido do Exercício',           -1, 1, 2, 1, 2, null),
    (2,  12, '01.02', 'Depreciações',                             -1, 1, 2, 1, 2, null),
    (2,  13, '01.03', 'Integralização de Capital',                -1, 1, 2, 1, 2, null),
    (2,  14, '01.04', 'Novos Empréstimos de Longo Prazo',         -1, 1, 4, 1, 2, null),
    (2,  15, '01.05', 'Ajustes Patrimoniais',                     -1, 1, 2, 1, 2, null),
    (2,  20, '02',    'APLICAÇÕES DE RECURSOS',                    1, 2, 2, 1, 1, null),
    (2,  21, '02.01', 'Aumento do Imobilizado',                    1, 1, 2, 1, 2, null),
    (2,  22, '02.02', 'Aumento de Investimentos e Realizável',     1, 1, 2, 1, 2, null),
    (2,  23, '02.03', 'Transferências para o Curto Prazo',         1, 1, 3, 1, 2, null),
    (2,  24, '02.04', 'Lucros Distribuídos',                      -1, 1, 4, 1, 2, null),
    (2,  30, '03',    'AUMENTO DO CAPITAL CIRCULANTE LÍQUIDO',    -1, 3, 2, 1, 1, '[10] - [20]'),
    (2,  40, '04',    'VARIAÇÃO DO CAPITAL CIRCULANTE',           -1, 2, 2, 1, 1, null),
    (2,  41, '04.01', 'Variação do Ativo Circulante',              1, 1, 2, 1, 2, null),
    (2,  42, '04.02', '(-) Variação do Passivo Circulante',       -1, 1, 2, 1, 2, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (2, 20, 21, 1), (2, 20, 22, 1), (2, 20, 23, 1), (2, 20, 24, 1), (2, 40, 41, 1), (2, 40, 42, 2);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 2, 11, 300), (1, 2, 11, 400), (1, 2, 12, 170), (1, 2, 13, 271), (1, 2, 14, 251), (1, 2, 15, 280), (1, 2, 21, 160),
    (1, 2, 22, 151), (1, 2, 22, 155), (1, 2, 23, 251), (1, 2, 24, 243), (1, 2, 41, 101), (1, 2, 42, 201);

-- Value added (DVA): line 70 equals line 80.
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (3,  10, '01',    'RECEITAS',                                 -1, 1, 2, 1, 1, null),
    (3,  11, '01.01', 'Vendas de Mercadorias e Serviços',         -1, 1, 2, 1, 2, null),
    (3,  12, '01.02', 'Outras Receitas',                          -1, 1, 2, 1, 2, null),
    (3,  13, '01.03', 'Perdas Estimadas com Clientes',             1, 1, 2, 1, 2, null),
    (3,  20, '02',    'INSUMOS ADQUIRIDOS DE TERCEIROS',           1, 1, 2, 1, 1, null),
    (3,  21, '02.01', 'Custo das Mercadorias e dos Serviços',      1, 1, 2, 1, 2, null),
    (3,  22, '02.02', 'Materiais, Energia e Serviços',             1, 1, 2, 1, 2, null),
    (3,  30, '03',    'VALOR ADICIONADO BRUTO',                   -1, 2, 2, 1, 1, null),
    (3,  40, '04',    'DEPRECIAÇÃO',                               1, 1, 2, 1, 1, null),
    (3,  50, '05',    'VALOR ADICIONADO LÍQUIDO PRODUZIDO',       -1, 2, 2, 1, 1, null),
    (3,  60, '06',    'RECEBIDO EM TRANSFERÊNCIA',                -1, 1, 2, 1, 1, null),
    (3,  70, '07',    'VALOR ADICIONADO TOTAL A DISTRIBUIR',      -1, 2, 2, 1, 1, null),
    (3,  80, '08',    'DISTRIBUIÇÃO DO VALOR ADICIONADO',         -1, 1, 2, 1, 1, null),
    (3,  81, '08.01', 'Pessoal',                                  -1, 3, 2, 1, 2, '[91]'),
    (3,  82, '08.02', 'Impostos, Taxas e Contribuições',          -1, 3, 2, 1, 2, '[92]'),
    (3,  83, '08.03', 'Remuneração de Capitais de Terceiros',     -1, 3, 2, 1, 2, '[93]'),
    (3,  84, '08.04', 'Remuneração de Capitais Próprios',         -1, 1, 2, 1, 2, null),
    (3,  91, '91',    'Gastos com Pessoal',                        1, 1, 2, 1, 5, null),
    (3,  92, '92',    'Gastos com Tributos',                       1, 1, 2, 1, 5, null),
    (3,  93, '93',    'Gastos com Juros e Aluguéis',               1, 1, 2, 1, 5, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (3, 30, 10, 1), (3, 30, 20, 2), (3, 50, 30, 1), (3, 50, 40, 2), (3, 70, 50, 1), (3, 70, 60, 1);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 3, 11, 302), (1, 3, 11, 310), (1, 3, 12, 360), (1, 3, 13, 425), (1, 3, 21, 401), (1, 3, 22, 421), (1, 3, 22, 422),
    (1, 3, 22, 423), (1, 3, 22, 424), (1, 3, 22, 432), (1, 3, 22, 433), (1, 3, 22, 434), (1, 3, 22, 435), (1, 3, 22, 436),
    (1, 3, 22, 437), (1, 3, 40, 445), (1, 3, 60, 351), (1, 3, 84, 300), (1, 3, 84, 400), (1, 3, 91, 412), (1, 3, 91, 413),
    (1, 3, 91, 415), (1, 3, 91, 416), (1, 3, 91, 417), (1, 3, 91, 418), (1, 3, 92, 320), (1, 3, 92, 414), (1, 3, 92, 440),
    (1, 3, 92, 460), (1, 3, 93, 431), (1, 3, 93, 450);

-- Cash flow, direct method (DFCD): line 40 plus line 50 equals line 60. Depreciation (445) and its counterpart (170) cancel in
-- line 15, also when it was booked as another expense.
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (4,  10, '01',    'ATIVIDADES OPERACIONAIS',                  -1, 1, 2, 1, 1, null),
    (4,  11, '01.01', 'Recebimentos de Clientes',                 -1, 1, 2, 1, 2, null),
    (4,  12, '01.02', 'Pagamentos a Fornecedores',                -1, 1, 2, 1, 2, null),
    (4,  13, '01.03', 'Pagamentos de Pessoal e Encargos',         -1, 1, 2, 1, 2, null),
    (4,  14, '01.04', 'Tributos Pagos',                           -1, 1, 2, 1, 2, null),
    (4,  15, '01.05', 'Outras Despesas Pagas',                    -1, 1, 2, 1, 2, null),
    (4,  16, '01.06', 'Juros Recebidos, Menos Pagos',             -1, 1, 2, 1, 2, null),
    (4,  20, '02',    'ATIVIDADES DE INVESTIMENTO',               -1, 1, 2, 1, 1, null),
    (4,  21, '02.01', 'Imobilizado e Investimentos',              -1, 1, 2, 1, 2, null),
    (4,  30, '03',    'ATIVIDADES DE FINANCIAMENTO',              -1, 1, 2, 1, 1, null),
    (4,  31, '03.01', 'Integralização de Capital',                -1, 1, 2, 1, 2, null),
    (4,  32, '03.02', 'Empréstimos Tomados, Menos Amortizados',   -1, 1, 2, 1, 2, null),
    (4,  33, '03.03', 'Lucros Pagos',                             -1, 1, 3, 1, 2, null),
    (4,  40, '04',    'AUMENTO (REDUÇÃO) DO CAIXA',               -1, 2, 2, 1, 1, null),
    (4,  50, '05',    'CAIXA E EQUIVALENTES NO INÍCIO',           -1, 3, 2, 1, 1, '[91]'),
    (4,  60, '06',    'CAIXA E EQUIVALENTES NO FIM',              -1, 3, 2, 1, 1, '[92]'),
    (4,  91, '91',    'Disponível no Início',                      1, 1, 1, 1, 5, null),
    (4,  92, '92',    'Disponível no Fim',                         1, 1, 5, 1, 5, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (4, 40, 10, 1), (4, 40, 20, 1), (4, 40, 30, 1);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 4, 11, 110), (1, 4, 11, 302), (1, 4, 11, 310), (1, 4, 11, 360), (1, 4, 11, 425), (1, 4, 12, 122), (1, 4, 12, 130),
    (1, 4, 12, 202), (1, 4, 12, 401), (1, 4, 13, 121), (1, 4, 13, 220), (1, 4, 13, 411), (1, 4, 14, 123), (1, 4, 14, 230),
    (1, 4, 14, 320), (1, 4, 14, 440), (1, 4, 14, 460), (1, 4, 15, 124), (1, 4, 15, 151), (1, 4, 15, 241), (1, 4, 15, 242),
    (1, 4, 15, 282), (1, 4, 15, 421), (1, 4, 15, 422), (1, 4, 15, 423), (1, 4, 15, 424), (1, 4, 15, 430), (1, 4, 16, 351),
    (1, 4, 16, 450), (1, 4, 21, 155), (1, 4, 21, 160), (1, 4, 21, 281), (1, 4, 31, 271), (1, 4, 32, 210), (1, 4, 32, 251),
    (1, 4, 33, 243), (1, 4, 91, 102), (1, 4, 92, 102), (1, 4, 15, 170), (1, 4, 15, 445);

-- Cash flow, indirect method (DFCI).
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (5,  10, '01',    'ATIVIDADES OPERACIONAIS',                  -1, 1, 2, 1, 1, null),
    (5,  11, '01.01', 'Resultado Líquido do Exercício',           -1, 1, 2, 1, 2, null),
    (5,  12, '01.02', 'Depreciações',                             -1, 1, 2, 1, 2, null),
    (5,  13, '01.03', 'Variação de Contas a Receber',             -1, 1, 2, 1, 2, null),
    (5,  14, '01.04', 'Variação de Estoques',                     -1, 1, 2, 1, 2, null),
    (5,  15, '01.05', 'Variação de Outros Créditos',              -1, 1, 2, 1, 2, null),
    (5,  16, '01.06', 'Variação de Fornecedores',                 -1, 1, 2, 1, 2, null),
    (5,  17, '01.07', 'Variação de Outras Obrigações',            -1, 1, 2, 1, 2, null),
    (5,  20, '02',    'ATIVIDADES DE INVESTIMENTO',               -1, 1, 2, 1, 1, null),
    (5,  21, '02.01', 'Imobilizado e Investimentos',              -1, 1, 2, 1, 2, null),
    (5,  30, '03',    'ATIVIDADES DE FINANCIAMENTO',              -1, 1, 2, 1, 1, null),
    (5,  31, '03.01', 'Integralização de Capital',                -1, 1, 2, 1, 2, null),
    (5,  32, '03.02', 'Empréstimos Tomados, Menos Amortizados',   -1, 1, 2, 1, 2, null),
    (5,  33, '03.03', 'Lucros Pagos',                             -1, 1, 3, 1, 2, null),
    (5,  40, '04',    'AUMENTO (REDUÇÃO) DO CAIXA',               -1, 2, 2, 1, 1, null),
    (5,  50, '05',    'CAIXA E EQUIVALENTES NO INÍCIO',           -1, 3, 2, 1, 1, '[91]'),
    (5,  60, '06',    'CAIXA E EQUIVALENTES NO FIM',              -1, 3, 2, 1, 1, '[92]'),
    (5,  91, '91',    'Disponível no Início',                      1, 1, 1, 1, 5, null),
    (5,  92, '92',    'Disponível no Fim',                         1, 1, 5, 1, 5, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (5, 40, 10, 1), (5, 40, 20, 1), (5, 40, 30, 1);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 5, 11, 300), (1, 5, 11, 400), (1, 5, 12, 170), (1, 5, 13, 110), (1, 5, 14, 130), (1, 5, 15, 120), (1, 5, 15, 151),
    (1, 5, 16, 202), (1, 5, 17, 220), (1, 5, 17, 230), (1, 5, 17, 241), (1, 5, 17, 242), (1, 5, 17, 282), (1, 5, 21, 155),
    (1, 5, 21, 160), (1, 5, 21, 281), (1, 5, 31, 271), (1, 5, 32, 210), (1, 5, 32, 251), (1, 5, 33, 243), (1, 5, 91, 102),
    (1, 5, 92, 102);

-- Retained earnings (DLPA).
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (6,  10, '01',    'SALDO NO INÍCIO DO PERÍODO',               -1, 1, 1, 1, 1, null),
    (6,  20, '02',    'AJUSTES DE EXERCÍCIOS ANTERIORES',         -1, 1, 2, 1, 2, null),
    (6,  30, '03',    'RESULTADO LÍQUIDO DO EXERCÍCIO',           -1, 1, 2, 1, 1, null),
    (6,  40, '04',    '(-) DESTINAÇÕES',                           1, 1, 3, 1, 1, null),
    (6,  41, '04.01', 'Para Reservas de Lucros',                   1, 3, 2, 0, 2, '[91]'),
    (6,  42, '04.02', 'Para Distribuição aos Sócios',              1, 3, 2, 0, 2, '[92]'),
    (6,  50, '05',    'SALDO NO FIM DO PERÍODO',                  -1, 3, 2, 1, 1, '[10] + [20] + [30] - [40]'),
    (6,  91, '91',    'Reservas Constituídas',                    -1, 1, 4, 1, 5, null),
    (6,  92, '92',    'Lucros Creditados aos Sócios',             -1, 1, 4, 1, 5, null);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 6, 10, 282), (1, 6, 10, 290), (1, 6, 20, 282), (1, 6, 30, 300), (1, 6, 30, 400), (1, 6, 40, 291), (1, 6, 91, 275),
    (1, 6, 92, 243);

-- Comprehensive income (DRA).
insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, TIPOSALDOCONTACTB,
                 CALCULARCONTADRE, IMPRIMIRCONTADRE, FORMULACONTADRE) values
    (7,  10, '01',    'RESULTADO LÍQUIDO DO EXERCÍCIO',           -1, 1, 2, 1, 1, null),
    (7,  20, '02',    'OUTROS RESULTADOS ABRANGENTES',            -1, 1, 2, 1, 1, null),
    (7,  21, '02.01', 'Ajustes de Avaliação Patrimonial',         -1, 1, 2, 1, 2, null),
    (7,  30, '03',    'RESULTADO ABRANGENTE TOTAL',               -1, 2, 2, 1, 1, null);
insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values
    (7, 30, 10, 1), (7, 30, 20, 1);
insert into CONTADREPLPAD (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB) values
    (1, 7, 10, 300), (1, 7, 10, 400), (1, 7, 21, 281);

-- Each company takes the links of the accounts it has; the rural producer prints the income statement only.
insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB)
select P.CODIGOEMPRESA, L.CODIGODRE, L.CONTADRE, L.CONTACTB
from CONTADREPLPAD L join PLANOESPEC P on P.CONTACTB = L.CONTACTB
where P.CODIGOEMPRESA <> 2 or L.CODIGODRE = 1;
