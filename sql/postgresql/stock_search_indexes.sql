-- Update script: the indexes the stock picker's search uses, for a database
-- created before they were part of cdb.sql. Copy it beside the main program as
-- sql0.txt (with sql1.txt and sql2.txt, empty where there is nothing else to
-- run) and run it from the sign-in window. Running it twice changes nothing.

CREATE INDEX IF NOT EXISTS IX_Stoklar_RENK ON Stoklar (RENK varchar_pattern_ops);
CREATE INDEX IF NOT EXISTS IX_Stoklar_KESIT ON Stoklar (KESIT varchar_pattern_ops);
-- The name index the items are listed by is in turkish_order.sql.
