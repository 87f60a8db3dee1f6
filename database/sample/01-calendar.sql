-- The sample's two years. The scripts of this folder run in name order on one connection and share a few temporary tables,
-- which the last script drops. They compute in whole cents, so that SQLite and PostgreSQL round alike.

-- `season` is the month's trade in percent of an average month; `typed_at` is when its entries were typed.
create temporary table months (n integer, y integer, m integer, days integer, season integer, typed_at timestamp);
insert into months (n, y, m, days, season, typed_at) values
    ( 1, 2024,  1, 31,  84, '2024-01-31 16:42:10'), (13, 2025,  1, 31,  88, '2025-01-31 17:03:26'),
    ( 2, 2024,  2, 29,  81, '2024-02-29 17:15:33'), (14, 2025,  2, 28,  83, '2025-02-28 15:47:52'),
    ( 3, 2024,  3, 31,  95, '2024-03-31 10:08:47'), (15, 2025,  3, 31,  92, '2025-03-31 16:21:09'),
    ( 4, 2024,  4, 30,  98, '2024-04-30 15:51:02'), (16, 2025,  4, 30,  97, '2025-04-30 14:36:41'),
    ( 5, 2024,  5, 31, 102, '2024-05-31 16:27:19'), (17, 2025,  5, 31, 105, '2025-05-31 11:12:58'),
    ( 6, 2024,  6, 30,  96, '2024-06-30 09:44:55'), (18, 2025,  6, 30,  94, '2025-06-30 17:29:14'),
    ( 7, 2024,  7, 31,  99, '2024-07-31 17:32:08'), (19, 2025,  7, 31, 101, '2025-07-31 16:55:37'),
    ( 8, 2024,  8, 31, 104, '2024-08-31 11:19:36'), (20, 2025,  8, 31, 103, '2025-08-31 10:40:03'),
    ( 9, 2024,  9, 30, 103, '2024-09-30 16:05:21'), (21, 2025,  9, 30, 106, '2025-09-30 15:18:45'),
    (10, 2024, 10, 31, 109, '2024-10-31 14:58:49'), (22, 2025, 10, 31, 111, '2025-10-31 17:44:22'),
    (11, 2024, 11, 30, 117, '2024-11-30 10:23:14'), (23, 2025, 11, 30, 121, '2025-11-30 09:31:50'),
    (12, 2024, 12, 31, 112, '2024-12-31 11:37:40'), (24, 2025, 12, 31, 114, '2025-12-31 11:06:17');

-- Every day. `serial` is 0 on 1 January 2024, a Monday.
create temporary table calendar (n integer, y integer, m integer, d integer, serial integer);
with recursive day_numbers (d) as (select 1 union all select d + 1 from day_numbers where d < 31)
insert into calendar (n, y, m, d, serial)
select n, y, m, d, row_number() over (order by n, d) - 1
from months join day_numbers on d <= days;

-- The day of a month's 1st to 19th working day. Working day 31 stands for the month's last day.
create temporary table workdays (n integer, workday integer, d integer, primary key (n, workday));
insert into workdays (n, workday, d)
select n, row_number() over (partition by n order by d), d
from calendar
where serial % 7 < 5 and m * 100 + d not in (101, 421, 501, 907, 1012, 1102, 1115, 1120, 1225)
union all
select n, 31, days from months;
