-- The matrix of the statement of changes in equity: a column per equity account, a row per narrative.

with items (kind, seq, caption, heading, account, narrative) as (values
    (1, 1, 'Capital Subscrito', 'Capital Social', 271, null),
    (1, 2, 'Reserva Legal', 'Reservas de Lucros', 276, null),
    (1, 3, 'Reserva para Expansão', 'Reservas de Lucros', 277, null),
    (1, 4, 'Ajustes Patrimoniais', 'Outros Resultados', 280, null),
    (1, 5, 'Lucros ou Prejuízos', 'Resultados Acumulados', 290, null),
    (2, 1, 'Ajustes de exercícios anteriores', null, null, 55),
    (2, 2, 'Aumento de capital', null, null, 51),
    (2, 3, 'Ajustes a valor justo', null, null, 54),
    (2, 4, 'Resultado líquido do exercício', null, null, 58),
    (2, 5, 'Constituição de reservas', null, null, 52),
    (2, 6, 'Lucros distribuídos', null, null, 53))
insert into CFGDMPL (CODIGOEMPRESA, TIPOITEM, SEQ, DESCRICAOITEM, DESCRICAOTIPOCONTA, CONTACTB, CODIGOHISTCTB)
select E.CODIGOEMPRESA, kind, seq, caption, heading, account, narrative
from EMPRESA E cross join items
where account is null or account in (select CONTACTB from PLANOESPEC P where P.CODIGOEMPRESA = E.CODIGOEMPRESA);
