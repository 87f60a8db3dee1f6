-- The business of company 3: a workshop that loses money and lives on its partners' loans. It opted for IFRS and keeps its
-- books in dollars too.

insert into sizes (company, branch, y, sales, scale) values (3, 1, 2024, 30000, 100), (3, 1, 2025, 31000, 105);

insert into openings (company, branch, account, reais) values
    (3, 1, 103, 2100), (3, 1, 104, 31400), (3, 1, 1003, 17800), (3, 1, 131, 24600), (3, 1, 161, 84000), (3, 1, 171, -33600),
    (3, 1, 2003, -9700), (3, 1, 221, -12500), (3, 1, 211, -60000), (3, 1, 253, -45000), (3, 1, 272, -50000), (3, 1, 292, 50900);

insert into routines (company, step, workday, debit, credit, reais, rate, swing, narrative, note, origin) values
    (3, 101,  4, 1003,  305,     0, 6000, 15, 12, '{doc} a Metalúrgica Três Pontes', 'FI'),
    (3, 102, 12, 1005,  304,     0, 3600, 20, 11, '{doc} a Têxtil Fio de Prata', 'FI'),
    (3, 103,  8,  103,  303,     0,  400, 20, 10, 'no balcão', 'FI'),
    (3, 104,  6,  131, 2003,     0, 2900, 15, 20, '{doc} de Disjuntores Arco Firme', 'FI'),
    (3, 201,  5,  431,  104,  3800,    0,  0, 21, 'do aluguel ref. {last}', 'LN'),
    (3, 202,  9,  432,  104,   920,    0, 20, 21, 'de energia e água ref. {last}', 'LN'),
    (3, 203, 14,  424,  103,  1050,    0, 15, 21, 'de combustível, cupom {doc}', 'LN'),
    (3, 204, 15,  452,  104,  1320,    0,  5, 43, 'dos juros do capital de giro', '01'),
    (3, 301, 31,  412,  221, 12500,    0,  0, 30, 'ref. {month}', 'FP'),
    (3, 302, 31,  446,  171,   700,    0,  0, 50, 'de máquinas ref. {month}', 'PA');

insert into charges (company, step, first_account, last_account, rate, debit, credit, narrative, note, origin) values
    (3, 601, 303, 304, 7000, 403, 131, 32, 'do custo das vendas ref. {month}', 'LN'),
    (3, 602, 303, 305,  760, 323, 233, 32, 'da COFINS ref. {month}', 'FI'),
    (3, 603, 412, 412, 2680, 414, 223, 31, 'do INSS patronal ref. {month}', 'FP');

insert into settlements (company, account, workday, narrative, note) values
    (3, 1003,  3, 14, 'de Metalúrgica Três Pontes'),
    (3, 1005, 11, 14, 'de Têxtil Fio de Prata'),
    (3, 2003, 13, 21, 'a Disjuntores Arco Firme'),
    (3,  221,  5, 21, 'dos salários ref. {last}'),
    (3,  223, 14, 33, 'do INSS ref. {last}'),
    (3,  233, 17, 33, 'da COFINS ref. {last}');

-- Origin AI marks the IFRS adjustments, AA the restatement of 2024. No adjustment of 2024 touches a result account: the closing
-- would carry it into equity under origin ZZ, and figures with or without origin AI alone would not balance.
insert into journal (company, branch, y, m, d, debit, credit, cents, narrative, note, origin) values
    (3, 1, 2024,  1,  2, 161, 281, 1800000, 54, 'das máquinas na adoção inicial', 'AI'),
    (3, 1, 2024,  3, 11, 104, 253, 4000000, 45, 'do sócio Caetano Valadares', 'LN'),
    (3, 1, 2024, 12, 31, 425, 113,  240000, 31, 'para perdas com clientes', 'LN'),
    (3, 1, 2024, 12, 31, 282, 242,  630000, 55, 'por serviços de 2023 não apropriados', 'AA'),
    (3, 1, 2025,  2, 10, 104, 253, 5500000, 45, 'do sócio Caetano Valadares', 'LN'),
    (3, 1, 2025,  6, 30, 161, 281,  450000, 54, 'das máquinas', 'AI'),
    (3, 1, 2025, 12, 31, 425, 113,  310000, 31, 'para perdas esperadas com clientes', 'AI');

-- Mistakes for the audit reports to find; 25-flaws.sql plants those that need posted entries.
insert into journal (company, branch, y, m, d, debit, credit, cents, narrative, note) values
    -- Transposed digits leave 14/08/2025 out of balance by 72,00.
    (3, 1, 2025, 8, 14,  435, null,  48000, 21, 'de material de escritório, cupom {doc}'),
    (3, 1, 2025, 8, 14, null,  103,  40800, 21, 'de material de escritório'),
    -- Paid from a till that did not hold the money, and covered five days later.
    (3, 1, 2025, 9, 10,  436,  103, 940000, 21, 'da reforma do galpão, NFS-e {doc}'),
    (3, 1, 2025, 9, 15,  103,  104, 600000, 44, 'para suprimento do caixa'),
    -- Depreciation charged to maintenance.
    (3, 1, 2025, 11, 28, 436,  171,  35000, 50, 'complementar de máquinas');
