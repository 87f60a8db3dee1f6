-- The business of company 1: a shop and wholesaler with a head office and a branch, taxed on presumed profit.

insert into sizes (company, branch, y, sales, scale) values
    (1, 1, 2024, 320000, 100), (1, 1, 2025, 352000, 106),
    (1, 2, 2024, 165000,  50), (1, 2, 2025, 191000,  53);

with balances (account, head_office, branch) as (values
    ( 103,    9400,    5200), ( 104,  186300,   97800), ( 105,  120000,       0), ( 112,   92600,   46100),
    ( 113,   -6200,   -3100), ( 131,  348500,  171900), ( 152,   18500,       0), ( 156,   40000,       0),
    ( 161,   96000,   48000), ( 162,   72000,   36000), ( 163,  150000,   75000), ( 164,   36000,   18000),
    ( 171,  -28800,  -14400), ( 172,  -21600,  -10800), ( 173,  -45000,  -22500), ( 174,  -10800,   -5400),
    (1001,   51200,   24700), (1002,   38900,   20300), (1003,   35400,   17600), (1004,   19800,    9900),
    (1005,   30100,   15200), (1006,   22700,   11400),
    (2001,  -68300,  -33800), (2002,  -47100,  -24200), (2003,  -39600,  -19500), (2004,  -29400,  -15100),
    (2005,  -20800,  -10300),
    ( 211,  -48000,       0), ( 221,  -19300,   -9650), ( 222,   -7120,       0), ( 223,   -9100,   -3400),
    ( 224,   -1760,    -880), ( 225,    -720,    -360), ( 226,  -22000,  -11000), ( 231,  -32400,  -16300),
    ( 232,   -2300,   -1150), ( 233,  -10600,   -5300), ( 234,    -420,    -210), ( 235,   -4500,   -2200),
    ( 236,   -3900,   -1950), ( 241,   -6200,   -3100), ( 252, -144000,       0),
    ( 272, -400000, -200000), ( 276,  -38000,  -14000), ( 277,  -60000,       0), ( 291, -239480, -168500))
insert into openings (company, branch, account, reais)
select 1, 1, account, head_office from balances
union all
select 1, 2, account, branch from balances where branch <> 0;

-- Sales and purchases.
insert into routines (company, step, workday, debit, credit, rate, swing, narrative, note, origin) values
    (1, 101,  1,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 102,  3,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 103,  6,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 104,  8,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 105, 11,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 106, 13,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 107, 16,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 108, 18,  103,  303,  150, 12, 10, 'em dinheiro', 'FI'),
    (1, 111,  5,  112,  303,  700, 10, 10, 'com cartão na semana', 'FI'),
    (1, 112, 10,  112,  303,  700, 10, 10, 'com cartão na semana', 'FI'),
    (1, 113, 15,  112,  303,  700, 10, 10, 'com cartão na semana', 'FI'),
    (1, 114, 19,  112,  303,  700, 10, 10, 'com cartão na semana', 'FI'),
    (1, 121,  2, 1001,  304, 1500, 18, 11, '{doc} a Construtora Pedra Alva', 'FI'),
    (1, 122,  4, 1002,  304, 1200, 18, 11, '{doc} a Instaladora Faísca Norte', 'FI'),
    (1, 123,  7, 1003,  304, 1100, 18, 11, '{doc} a Metalúrgica Três Pontes', 'FI'),
    (1, 124,  9, 1004,  304,  600, 18, 11, '{doc} a Cond. Mirante das Garças', 'FI'),
    (1, 125, 12, 1005,  304,  900, 18, 11, '{doc} a Têxtil Fio de Prata', 'FI'),
    (1, 126, 17, 1006,  304,  700, 18, 11, '{doc} a Hotel Recanto do Sabiá', 'FI'),
    (1, 131,  8,  104,  305,  220, 25, 12, '{doc}, instalação de quadros', 'FI'),
    (1, 132, 14,  104,  305,  200, 25, 12, '{doc}, projeto de iluminação', 'FI'),
    (1, 133, 14,  311, 1002,   70, 40, 13, '{doc} de Instaladora Faísca Norte', 'FI'),
    (1, 141,  2,  131, 2001, 1880, 12, 20, '{doc} de Condutores Cobre Vivo', 'FI'),
    (1, 142,  5,  131, 2002, 1330, 12, 20, '{doc} de Luminárias Clarão do Sul', 'FI'),
    (1, 143,  9,  131, 2003, 1100, 12, 20, '{doc} de Disjuntores Arco Firme', 'FI'),
    (1, 144, 12,  131, 2004,  830, 12, 20, '{doc} de Tubos Guaporanga', 'FI'),
    (1, 145, 16,  131, 2005,  570, 12, 20, '{doc} de Ferramentas Bigorna Real', 'FI');

-- Deposits and running expenses.
insert into routines (company, step, workday, debit, credit, reais, rate, swing, narrative, note) values
    (1, 201,  4, 104, 103,    0, 285,  0, 40, null),
    (1, 202,  9, 104, 103,    0, 285,  0, 40, null),
    (1, 203, 14, 104, 103,    0, 285,  0, 40, null),
    (1, 204, 19, 104, 103,    0, 285,  0, 40, null),
    (1, 211,  3, 435, 103,  420,   0, 35, 21, 'de material de escritório, cupom {doc}'),
    (1, 212, 11, 424, 103, 1380,   0, 20, 21, 'de combustível, cupom {doc}'),
    (1, 213,  1, 418, 104, 1900,   0,  6, 21, 'de vales ref. {month}'),
    (1, 214,  7, 432, 104, 1650,   0, 18, 21, 'de energia e água ref. {last}'),
    (1, 215,  8, 433, 104,  540,   0,  8, 21, 'de telefone e internet ref. {last}'),
    (1, 216, 10, 434, 104, 1800,   0,  0, 21, 'de honorários contábeis ref. {last}'),
    (1, 217, 13, 436, 104,  850,   0, 60, 21, 'de manutenção predial, NFS-e {doc}'),
    (1, 218, 15, 422, 104,    0,  60, 40, 21, 'de anúncios, NFS-e {doc}'),
    (1, 219, 17, 421, 104,    0, 110, 20, 21, 'de fretes, CT-e {doc}'),
    (1, 220, 18, 404, 104,    0, 190, 15, 21, 'de eletricistas terceirizados, NFS-e {doc}'),
    (1, 221, 18, 423, 104,    0,  62,  8, 43, 'das taxas de cartões ref. {month}'),
    (1, 222, 19, 453, 104,  210,   0, 15, 43, 'das tarifas ref. {month}'),
    (1, 223, 12, 104, 353,    0,   8, 70, 14, 'de juros por atraso de duplicatas'),
    (1, 224, 31, 431, 241, 6200,   0,  0, 22, 'do aluguel ref. {month}'),
    (1, 225, 31, 437, 124,  600,   0,  0, 22, 'do seguro ref. {month}');

-- The payroll is a compound entry: one debit and three credits, each without a counterpart.
insert into routines (company, step, branch, workday, debit, credit, reais, narrative, note, origin) values
    (1, 301, null, 31,  412, null, 22000, 30, 'ref. {month}', 'FP'),
    (1, 302, null, 31, null,  221, 19300, 30, 'ref. {month}, líquido a pagar', 'FP'),
    (1, 303, null, 31, null,  223,  1980, 30, 'ref. {month}, INSS retido', 'FP'),
    (1, 304, null, 31, null,  225,   720, 30, 'ref. {month}, IRRF retido', 'FP'),
    (1, 305,    1, 31,  413, null,  8000, 30, 'dos sócios ref. {month}', 'FP'),
    (1, 306,    1, 31, null,  222,  7120, 30, 'dos sócios ref. {month}, líquido a pagar', 'FP'),
    (1, 307,    1, 31, null,  223,   880, 30, 'dos sócios ref. {month}, INSS retido', 'FP'),
    (1, 311, null, 31,  416,  226,  2444, 31, 'de férias ref. {month}', 'FP'),
    (1, 312, null, 31,  417,  227,  1834, 31, 'de 13º salário ref. {month}', 'FP'),
    (1, 321, null, 31,  446,  171,   800, 50, 'de máquinas ref. {month}', 'PA'),
    (1, 322, null, 31,  446,  172,   600, 50, 'de móveis ref. {month}', 'PA'),
    (1, 323, null, 31,  446,  173,  2500, 50, 'de veículos ref. {month}', 'PA'),
    (1, 324, null, 31,  446,  174,   600, 50, 'de informática ref. {month}', 'PA');

-- The head office's loan and investments.
insert into routines (company, step, branch, workday, debit, credit, reais, swing, narrative, note, origin) values
    (1, 401, 1, 11, 211, 104, 4000,  0, 43, 'da parcela {month} do financiamento', '01'),
    (1, 402, 1, 11, 452, 104, 1750,  9, 43, 'dos juros do financiamento', '01'),
    (1, 403, 1, 31, 252, 211, 4000,  0, 44, 'de parcela para o curto prazo', 'LN'),
    (1, 404, 1, 31, 105, 352, 1450, 12, 42, 'de aplicações ref. {month}', '01');

-- Once a year.
insert into routines (company, step, m, workday, debit, credit, reais, swing, narrative, note) values
    (1, 501,  1,  3, 124, 104,  7200,  0, 21, 'do seguro anual, apólice {doc}'),
    (1, 502,  1,  6, 226, 104, 14664,  0, 21, 'de férias'),
    (1, 503,  2,  8, 441, 104,  5900, 10, 21, 'de IPTU, IPVA e alvará'),
    (1, 504,  4, 10, 103, 361,   900, 30, 14, 'pela venda de sucata de cobre'),
    (1, 505,  7,  6, 226, 104, 14664,  0, 21, 'de férias'),
    (1, 506, 10, 10, 103, 361,   700, 30, 14, 'pela venda de sucata de cobre'),
    (1, 507, 12, 14, 227, 104, 22008,  0, 21, 'do 13º salário'),
    (1, 508, 12, 31, 425, 113,  3400, 20, 31, 'para perdas com clientes');

insert into charges (company, step, first_account, last_account, rate, debit, credit, narrative, note, origin) values
    (1, 601,  303,  304, 5000, 403, 131, 32, 'do custo das vendas ref. {month}', 'LN'),
    (1, 602,  303,  304, 1700, 321, 231, 32, 'do ICMS ref. {month}', 'FI'),
    (1, 603, 2001, 2005, 1200, 123, 131, 32, 'do ICMS sobre compras ref. {month}', 'FI'),
    (1, 604, 2001, 2005, 1200, 231, 123, 44, 'do crédito de ICMS ref. {month}', 'FI'),
    (1, 605,  303,  311,   65, 322, 232, 32, 'do PIS ref. {month}', 'FI'),
    (1, 606,  303,  311,  300, 323, 233, 32, 'da COFINS ref. {month}', 'FI'),
    (1, 607,  305,  305,  300, 324, 234, 32, 'do ISS ref. {month}', 'FI'),
    (1, 608,  303,  311,  165, 462, 235, 31, 'do IRPJ ref. {month}', 'FI'),
    (1, 609,  303,  311,  115, 463, 236, 31, 'da CSLL ref. {month}', 'FI'),
    (1, 610,  412,  413, 2680, 414, 223, 31, 'do INSS patronal ref. {month}', 'FP'),
    (1, 611,  412,  412,  800, 415, 224, 31, 'do FGTS ref. {month}', 'FP');

insert into settlements (company, account, workday, narrative, note) values
    (1,  112,  2, 14, 'das vendas com cartão de {last}'),
    (1, 1001,  3, 14, 'de Construtora Pedra Alva'),
    (1, 1002,  5, 14, 'de Instaladora Faísca Norte'),
    (1, 1003,  7, 14, 'de Metalúrgica Três Pontes'),
    (1, 1004, 10, 14, 'de Cond. Mirante das Garças'),
    (1, 1005, 12, 14, 'de Têxtil Fio de Prata'),
    (1, 1006, 16, 14, 'de Hotel Recanto do Sabiá'),
    (1, 2001,  6, 21, 'a Condutores Cobre Vivo'),
    (1, 2002,  9, 21, 'a Luminárias Clarão do Sul'),
    (1, 2003, 13, 21, 'a Disjuntores Arco Firme'),
    (1, 2004, 15, 21, 'a Tubos Guaporanga'),
    (1, 2005, 18, 21, 'a Ferramentas Bigorna Real'),
    (1,  221,  5, 21, 'dos salários ref. {last}'),
    (1,  222,  5, 21, 'do pró-labore ref. {last}'),
    (1,  241,  4, 21, 'do aluguel ref. {last}'),
    (1,  223, 14, 33, 'do INSS ref. {last}'),
    (1,  224, 14, 33, 'do FGTS ref. {last}'),
    (1,  225, 14, 33, 'do IRRF ref. {last}'),
    (1,  231,  7, 33, 'do ICMS ref. {last}'),
    (1,  232, 17, 33, 'do PIS ref. {last}'),
    (1,  233, 17, 33, 'da COFINS ref. {last}'),
    (1,  234, 10, 33, 'do ISS ref. {last}'),
    (1,  235, 19, 33, 'do IRPJ ref. {last}'),
    (1,  236, 19, 33, 'da CSLL ref. {last}');

insert into journal (company, branch, y, m, d, debit, credit, cents, narrative, note) values
    (1, 1, 2024,  4, 22, 291, 243, 12000000, 53, 'conf. ata de reunião dos sócios'),
    (1, 2, 2024,  4, 22, 291, 243,  6000000, 53, 'conf. ata de reunião dos sócios'),
    (1, 1, 2024,  5, 10, 243, 104, 12000000, 21, 'de lucros aos sócios'),
    (1, 2, 2024,  5, 10, 243, 104,  6000000, 21, 'de lucros aos sócios'),
    (1, 1, 2024,  8, 14, 164, 104,  1485000, 20, '{doc} de computadores'),
    (1, 1, 2024, 10, 17, 105, 104,  5000000, 41, 'em CDB'),
    (1, 1, 2024, 12, 30, 156, 281,   420000, 54, 'de participação societária'),
    (1, 1, 2024, 12, 31, 291, 276,  1500000, 52, 'legal'),
    (1, 1, 2025,  3, 17, 104, 272, 10000000, 51, 'conf. 6ª alteração contratual'),
    (1, 1, 2025,  4, 22, 291, 243, 13000000, 53, 'conf. ata de reunião dos sócios'),
    (1, 2, 2025,  4, 22, 291, 243,  9000000, 53, 'conf. ata de reunião dos sócios'),
    (1, 1, 2025,  4, 22, 291, 277,  4000000, 52, 'para expansão'),
    (1, 1, 2025,  5, 12, 243, 104, 13000000, 21, 'de lucros aos sócios'),
    (1, 2, 2025,  5, 12, 243, 104,  9000000, 21, 'de lucros aos sócios'),
    (1, 1, 2025,  6,  9, 104, 252,  8000000, 45, 'para compra de veículo, contrato {doc}'),
    (1, 1, 2025,  6, 11, 163, 104, 12890000, 20, '{doc} de furgão para entregas'),
    (1, 2, 2025,  9,  8, 162, 104,  2174000, 20, '{doc} de expositores'),
    (1, 1, 2025, 10, 16, 105, 104,  9000000, 41, 'em CDB'),
    (1, 1, 2025, 12, 18, 121, 104,   380000, 21, 'de adiantamento de férias'),
    (1, 1, 2025, 12, 22, 122, 104,  1250000, 21, 'antecipado a Condutores Cobre Vivo'),
    (1, 1, 2025, 12, 30, 156, 281,   560000, 54, 'de participação societária');
