-- The work tables in which the next three scripts describe each company's business, and from which the entries are generated.
-- In a note, {month} and {last} stand for the entry's month and the one before, and {doc} for its document number.

-- A branch's size in a year: its average monthly sales in reais, and the percentage of the fixed amounts that it bears.
create temporary table sizes (company integer, branch integer, y integer, sales bigint, scale bigint);

-- Balances on 31/12/2023 in reais, debits positive.
create temporary table openings (company integer, branch integer, account integer, reais bigint);

-- What recurs on a working day of every month, or of month `m` only, in every branch, or in `branch` only. The amount is
-- `reais` at the branch's scale plus `rate` hundredths of a percent of the month's sales, and varies by up to `swing` percent.
create temporary table routines (
    company integer, step integer, branch integer, m integer, workday integer, debit integer, credit integer,
    reais bigint default 0, rate bigint default 0, swing bigint default 0, narrative integer, note text, origin text default 'LN');

-- What is booked at the month's end as `rate` hundredths of a percent of the month's movement on a range of accounts.
create temporary table charges (
    company integer, step integer, first_account integer, last_account integer, rate bigint, debit integer, credit integer,
    narrative integer, note text, origin text);

-- Accounts whose movement of one month is paid or received through the bank in the next.
create temporary table settlements (company integer, account integer, workday integer, narrative integer, note text);

-- The entries before they are numbered; `step` orders a day. One-off events are written straight into it.
create temporary table journal (
    company integer, branch integer, y integer, m integer, d integer, step integer default 900, debit integer, credit integer,
    cents bigint, narrative integer, note text, origin text default 'LN');
