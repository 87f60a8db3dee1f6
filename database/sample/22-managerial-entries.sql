-- Shares loads and entries among the cost centres by the allocation tables.

-- A centre takes the slice from `low` to `high` percent of an amount. Rounding both ends down makes the slices add up exactly.
create temporary table slices (company bigint, account bigint, centre bigint, low bigint, high bigint, primary key (company, account, centre));
insert into slices (company, account, centre, low, high)
select CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO,
       cast(sum(PERCRATEIO) over so_far - PERCRATEIO as bigint), cast(sum(PERCRATEIO) over so_far as bigint)
from RATEIOCTB
window so_far as (partition by CODIGOEMPRESA, CONTACTB order by CODIGOCENTROCUSTO);

insert into IMPLSALDOGER (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, CODIGOMOEDA, DATASALDO, VALORSALDOGER, NATURSALDOGER)
select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, centre, CODIGOMOEDA, DATASALDO, VALORSALDO * (high - low) / 100, NATUREZASALDO
from IMPLSALDOCTB join slices on company = CODIGOEMPRESA and account = CONTACTB;

with legs as (
    select CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, side, case side when 1 then CONTACTBDEB else CONTACTBCRED end as CONTACTB,
           cast(round(VALORLCTOCTB * 100) as bigint) as cents, cast(round(VALORLCTOMOEDA * 100) as bigint) as dollar_cents
    from LCTOCTB cross join (select 1 as side union all select -1) as both_sides
    where CODIGOORIGLCTOCTB <> 'ZZ')
insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, CONTACTB, DATALCTOCTB, VALORLCTOGER, VALORLCTOGERMOEDA)
select CODIGOEMPRESA, CHAVELCTOCTB, side, centre, CONTACTB, DATALCTOCTB,
       (cents * high / 100 - cents * low / 100) / 100.0, (dollar_cents * high / 100 - dollar_cents * low / 100) / 100.0
from legs join slices on company = CODIGOEMPRESA and account = CONTACTB;

-- A closing entry takes from each centre exactly what the year put there, in dollars too.
with balances as (
    select G.CODIGOEMPRESA, L.CODIGOESTAB, G.CONTACTB, G.CODIGOCENTROCUSTO,
           sum(cast(round(G.VALORLCTOGER * 100) as bigint) * G.NATURLCTOCTB) as cents,
           sum(cast(round(G.VALORLCTOGERMOEDA * 100) as bigint) * G.NATURLCTOCTB) as dollar_cents
    from LCTOGER G join LCTOCTB L on L.CODIGOEMPRESA = G.CODIGOEMPRESA and L.CHAVELCTOCTB = G.CHAVELCTOCTB
    where G.DATALCTOCTB <= '2024-12-31'
    group by G.CODIGOEMPRESA, L.CODIGOESTAB, G.CONTACTB, G.CODIGOCENTROCUSTO)
insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, CONTACTB, DATALCTOCTB, VALORLCTOGER, VALORLCTOGERMOEDA)
select Z.CODIGOEMPRESA, Z.CHAVELCTOCTB, case when B.cents > 0 then -1 else 1 end, B.CODIGOCENTROCUSTO, B.CONTACTB, Z.DATALCTOCTB,
       abs(B.cents) / 100.0, abs(B.dollar_cents) / 100.0
from LCTOCTB Z
join balances B on B.CODIGOEMPRESA = Z.CODIGOEMPRESA and B.CODIGOESTAB = Z.CODIGOESTAB and B.CONTACTB in (Z.CONTACTBDEB, Z.CONTACTBCRED)
where Z.DATALCTOCTB = '2024-12-31' and Z.CODIGOORIGLCTOCTB = 'ZZ';
