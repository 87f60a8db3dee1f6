-- The business of company 2: grain on one property and dairy cattle on the other, booked as the money comes and goes.

insert into sizes (company, branch, y, sales, scale) values (2, 1, 2024, 26000, 100), (2, 1, 2025, 28500, 108);

insert into openings (company, branch, account, reais) values
    (2, 1, 103, 19500), (2, 1, 104, 163000), (2, 1, 161, 420000), (2, 1, 165, 1150000),
    (2, 1, 211, -90000), (2, 1, 272, -1500000), (2, 1, 291, -162500);

insert into routines (company, step, m, workday, debit, credit, reais, rate, swing, narrative, note) values
    (2, 101, null,  3, 103, 308,      0, 10000,  6, 11, '{doc} de leite ao laticínio'),
    (2, 102, null,  5, 412, 103,   6400,     0,  0, 21, 'dos salários ref. {last}'),
    (2, 103, null,  7, 407, 103,   9200,     0, 15, 20, '{doc} de ração e medicamentos'),
    (2, 104, null,  9, 432, 103,   1150,     0, 20, 21, 'de energia rural ref. {last}'),
    (2, 105, null, 10, 434, 103,    700,     0,  0, 21, 'de honorários contábeis ref. {last}'),
    (2, 106, null, 12, 408, 103,   4300,     0, 35, 20, '{doc} de óleo diesel'),
    (2, 107, null, 16, 436, 103,   2600,     0, 60, 21, 'de conserto de máquinas, NFS-e {doc}'),
    (2, 108, null, 18, 104, 103,   1200,     0, 20, 40, null),
    (2, 201,    3, 14, 104, 306, 265000,     0, 10, 11, '{doc} de soja à cooperativa'),
    (2, 202,    4, 11, 104, 306, 190000,     0, 10, 11, '{doc} de soja à cooperativa'),
    (2, 203,    5,  8, 405, 104,  24000,     0, 10, 20, '{doc} de sementes de trigo'),
    (2, 204,    5, 13, 406, 104,  52000,     0, 10, 20, '{doc} de adubo'),
    (2, 205,    6,  6, 211, 104,  30000,     0,  0, 21, 'da parcela do crédito rural'),
    (2, 206,    6,  6, 452, 104,   6300,     0, 15, 21, 'dos juros do crédito rural'),
    (2, 207,    8, 15, 103, 309,  16000,     0, 20, 11, '{doc} de bezerros'),
    (2, 208,    9,  4, 405, 104,  58000,     0, 10, 20, '{doc} de sementes de soja'),
    (2, 209,    9, 17, 406, 104, 146000,     0, 10, 20, '{doc} de adubo e defensivos'),
    (2, 210,   11, 13, 104, 307, 118000,     0, 15, 11, '{doc} de trigo ao moinho'),
    (2, 211,   12, 12, 291, 104, 150000,     0,  0, 53, 'aos condôminos');

insert into charges (company, step, first_account, last_account, rate, debit, credit, narrative, note, origin) values
    (2, 601, 306, 309, 150, 325, 104, 33, 'do Funrural ref. {month}', 'LN');

insert into journal (company, branch, y, m, d, debit, credit, cents, narrative, note) values
    (2, 1, 2025, 7, 15, 161, 104, 8650000, 20, '{doc} de plantadeira');
