-- Drops the work tables.

drop table slices;
drop view movements;
drop view sides;
drop table journal;
drop table settlements;
drop table charges;
drop table routines;
drop table openings;
drop table sizes;
drop table workdays;
drop table calendar;
drop table months;
