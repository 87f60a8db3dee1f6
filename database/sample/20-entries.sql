-- Generates the entries from the companies' routines, closes 2024 and posts everything. The year 2025 stays open.

insert into IMPLSALDOCTB (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA, DATASALDO, VALORSALDO, NATUREZASALDO)
select company, branch, account, 0, make_date(2023, 12, 31), abs(reais), reais / abs(reais) from openings;

-- The remainder modulo 2003 is a repeatable stand-in for chance, from -1001 to 1001.
insert into journal (company, branch, y, m, d, step, debit, credit, cents, narrative, note, origin)
select R.company, S.branch, M.y, M.m, W.d, R.step, R.debit, R.credit,
       (R.reais * S.scale + R.rate * S.sales * M.season / 10000)
           * (100000 + R.swing * ((R.step * 131 + M.n * 577 + S.branch * 911) * (R.step + M.n * 7) % 2003 - 1001)) / 100000,
       R.narrative, R.note, R.origin
from routines R
join sizes S on S.company = R.company and S.branch = coalesce(R.branch, S.branch)
join months M on M.y = S.y and M.m = coalesce(R.m, M.m)
join workdays W on W.n = M.n and W.workday = R.workday;

-- The journal so far, a row per side with debits positive, and each account's sum of a month.
create temporary view sides as
select company, branch, y, m, origin, debit as account, cents from journal where debit is not null
union all
select company, branch, y, m, origin, credit, -cents from journal where credit is not null;

create temporary view movements as
select company, branch, y, m, account, cast(sum(cents) as bigint) as cents from sides group by company, branch, y, m, account;

insert into journal (company, branch, y, m, d, step, debit, credit, cents, narrative, note, origin)
select C.company, V.branch, M.y, M.m, M.days, C.step, C.debit, C.credit, abs(cast(sum(V.cents) as bigint)) * C.rate / 10000,
       C.narrative, C.note, C.origin
from movements V
join charges C on C.company = V.company and V.account between C.first_account and C.last_account
join months M on M.y = V.y and M.m = V.m
group by C.company, V.branch, M.y, M.m, M.days, C.step, C.debit, C.credit, C.rate, C.narrative, C.note, C.origin;

-- Settlements go through the bank, account 104. The opening balances fall due in the first month.
with due (company, branch, n, account, cents) as (
    select company, branch, (y - 2024) * 12 + m + 1, account, cents from movements
    union all
    select company, branch, 1, account, reais * 100 from openings)
insert into journal (company, branch, y, m, d, step, debit, credit, cents, narrative, note, origin)
select D.company, D.branch, M.y, M.m, W.d, case when D.cents > 0 then 1 else 700 end,
       case when D.cents > 0 then 104 else D.account end, case when D.cents > 0 then D.account else 104 end, abs(D.cents),
       S.narrative, S.note, '01'
from due D
join settlements S on S.company = D.company and S.account = D.account
join months M on M.n = D.n
join workdays W on W.n = M.n and W.workday = S.workday;

-- The closing of 2024: each result account goes to the year's profit (293) or, in company 3, loss (294)...
with balances (company, branch, account, target, cents) as (
    select company, branch, account, case company when 3 then 294 else 293 end, sum(cents)
    from movements
    where y = 2024 and account between 300 and 499
    group by company, branch, account)
insert into journal (company, branch, y, m, d, step, debit, credit, cents, narrative, note, origin)
select company, branch, 2024, 12, 31, 1000 + account,
       case when cents > 0 then target else account end, case when cents > 0 then account else target end, abs(cents),
       58, 'de 2024', 'ZZ'
from balances;

-- ...and from there to the retained profits (291) or losses (292).
insert into journal (company, branch, y, m, d, step, debit, credit, cents, narrative, note, origin)
select company, branch, 2024, 12, 31, 2000, case account when 293 then 293 else 292 end, case account when 293 then 291 else 294 end,
       abs(cents), 59, 'de 2024', 'ZZ'
from movements
where account in (293, 294);

-- A batch holds a month. User 2 types the fiscal entries, user 3 the payroll and user 1 the rest.
insert into LOTECTB (CODIGOEMPRESA, CODIGOLOTECTB, DESCRLOTECTB, DATALOTECTB)
select CODIGOEMPRESA, n, 'Movimento de ' || substr(cast(100 + m as text), 2) || '/' || y, make_date(y, m, days)
from EMPRESA cross join months;

with numbered as (
    select J.*, M.n, M.typed_at,
           row_number() over (partition by company order by J.y, J.m, d, branch, step, debit nulls last, credit) as entry,
           substr(cast(100 + J.m as text), 2) || '/' || J.y as this_month,
           substr(cast(101 + (J.m + 10) % 12 as text), 2) || '/' || (2023 + (M.n + 10) / 12) as last_month
    from journal J join months M on M.y = J.y and M.m = J.m)
insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOHISTCTB,
                     COMPLHIST, NUMERODCTO, CODIGOORIGLCTOCTB, CODIGOUSUARIO, CODIGOLOTECTB, DATAHORALCTOCTB, LCTOCONCILDEB,
                     LCTOCONCILCRED, CODIGOATIVDIF)
select company, entry, branch, make_date(y, m, d), debit, credit, cents / 100.0, narrative,
       replace(replace(replace(note, '{month}', this_month), '{last}', last_month), '{doc}', cast(10000 + entry as text)),
       case when note like '%{doc}%' or 104 in (debit, credit) then cast(10000 + entry as text) end,
       origin, case origin when 'FI' then 2 when 'FP' then 3 else 1 end, n, typed_at,
       -- What customers and suppliers were billed in the last month is still open; all else is reconciled.
       case when debit is null or (n = 24 and origin = 'FI' and debit > 1000) then '0' else '1' end,
       case when credit is null or (n = 24 and origin = 'FI' and credit > 1000) then '0' else '1' end,
       case when origin = 'ZZ' or company = 3 then null
            when credit in (303, 306, 307) or debit in (405, 406, 408, 422, 423) then 1
            when credit in (304, 308, 309) or debit in (311, 407, 421) then 2
            when credit = 305 or debit in (324, 404) then 3
       end
from numbered;

-- The fiscal entries behind the customers' and suppliers' invoices.
insert into LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFIS, CODIGOPESSOA, DATALCTOFIS)
select CODIGOEMPRESA, CHAVELCTOCTB, CODIGOPESSOA, DATALCTOCTB from LCTOCTB join GRUPESSOACONTACTB on CONTACTBCLI = CONTACTBDEB;
insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFIS, CODIGOPESSOA, DATALCTOFIS)
select CODIGOEMPRESA, CHAVELCTOCTB, CODIGOPESSOA, DATALCTOCTB from LCTOCTB join GRUPESSOACONTACTB on CONTACTBFOR = CONTACTBCRED;

-- The rural producer's cattle (activity 2) is on property 2, all else on property 1.
insert into LCTOCTBQ100 (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOIMOVEL)
select CODIGOEMPRESA, CHAVELCTOCTB, coalesce(CODIGOATIVDIF, 1) from LCTOCTB where CODIGOEMPRESA = 2;
