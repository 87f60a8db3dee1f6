-- What was left undone in company 3's books, for the audit reports to find.

-- The rent of the last quarter was never shared among the centres, and November's energy only in part.
delete from LCTOGER where CODIGOEMPRESA = 3 and CONTACTB = 431 and DATALCTOCTB >= '2025-10-01';
delete from LCTOGER
where CODIGOEMPRESA = 3 and CONTACTB = 432 and CODIGOCENTROCUSTO = 22 and DATALCTOCTB between '2025-11-01' and '2025-11-30';

-- Nobody has reconciled the bank since October, and its charges were never booked.
update LCTOCTB set LCTOCONCILDEB = '0' where CODIGOEMPRESA = 3 and CONTACTBDEB = 104 and DATALCTOCTB >= '2025-11-01';
update LCTOCTB set LCTOCONCILCRED = '0' where CODIGOEMPRESA = 3 and CONTACTBCRED = 104 and DATALCTOCTB >= '2025-11-01';
update CONCBANCLCTO set CONCILLCTOCTB = 0 where CODIGOEMPRESA = 3 and DATALCTOBANC >= '2025-11-01';
insert into CONCBANCLCTO (CODIGOEMPRESA, SEQ, CODIGOESTAB, CONTACTB, DATALCTOBANC, NUMERODCTO, DESCRBANCO, NATURLCTO, VALORLCTO) values
    (3, 9001, 1, 104, '2025-11-28', '771204', 'TARIFA DE MANUTENÇÃO', -1, 89.90),
    (3, 9002, 1, 104, '2025-12-30', '771318', 'TARIFA DE MANUTENÇÃO', -1, 89.90);
