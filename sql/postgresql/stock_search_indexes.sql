-- Update script: the indexes the stock picker's search uses, for a database
-- created before they were part of cdb.sql. Copy it beside the main program as
-- sql0.txt (with sql1.txt and sql2.txt, empty where there is nothing else to
-- run) and run it from the sign-in window. Running it twice changes nothing.

CREATE INDEX IF NOT EXISTS IX_Stoklar_RENK ON Stoklar (RENK varchar_pattern_ops);
CREATE INDEX IF NOT EXISTS IX_Stoklar_KESIT ON Stoklar (KESIT varchar_pattern_ops);
-- The picker lists the items by name in the Turkish alphabet: the collation
-- turkce is ICU's tr-TR, or the character-code order on a server without ICU.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_collation WHERE collprovider = 'i') THEN
        CREATE COLLATION IF NOT EXISTS turkce (provider = icu, locale = 'tr-TR');
    ELSE
        CREATE COLLATION IF NOT EXISTS turkce FROM "C";
    END IF;
END
$$;
CREATE INDEX IF NOT EXISTS IX_Stoklar_CINSI_TR ON Stoklar (CINSI COLLATE turkce NULLS FIRST, RID);
DROP INDEX IF EXISTS IX_Stoklar_CINSI_RID;
