-- Company 1's budgets for its result accounts. They are derived from what happened, as round amounts that miss it by up to
-- `miss` percent.

insert into TIPOORCAMENTO (CODIGOEMPRESA, CODIGOTIPOORCAM, DESCRTIPOORCAM) values (1, 1, 'Orçamento Original'), (1, 2, 'Orçamento Revisado');

with plans (kind, y, miss) as (values (1, 2024, 12), (1, 2025, 12), (2, 2025, 4)),
actual as (
    select branch, y, m, account, cast(sum(cents) as bigint) * case when account < 400 then -1 else 1 end as cents
    from sides
    where company = 1 and account between 300 and 499 and origin <> 'ZZ'
    group by branch, y, m, account)
insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO)
select 1, kind, branch, account, make_date(A.y, m, 1),
       cents * (1000 + miss * ((account * 7 + m * 13 + branch * 5) % 21 - 10)) / 1000 / 1000 * 10
from actual A join plans P on P.y = A.y;

insert into ORCAMENTOGER (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, DATAORCAMENTO, VALORORCADO)
select CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, centre, DATAORCAMENTO, VALORORCADO * (high - low) / 100
from ORCAMENTOCTB join slices on company = CODIGOEMPRESA and account = CONTACTB;
