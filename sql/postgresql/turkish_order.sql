-- Update script: lists sorted by a name follow the Turkish alphabet, for a
-- database made before. Run list_indexes.sql and stock_search_indexes.sql
-- first where they are still to run. Copy it beside the main program as
-- sql0.txt (with sql1.txt and sql2.txt, empty where there is nothing else to
-- run) and run it from the sign-in window. Running it again changes nothing.

-- The collation turkce is ICU's tr-TR; on a server built without ICU it is the
-- character-code order, as the lists sorted before.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_collation WHERE collprovider = 'i') THEN
        CREATE COLLATION IF NOT EXISTS turkce (provider = icu, locale = 'tr-TR');
    ELSE
        CREATE COLLATION IF NOT EXISTS turkce FROM "C";
    END IF;
END
$$;
-- The quotation and order lists sorted by company, the stock picker by name.
CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_TR ON MTeklif (FIRMA COLLATE turkce NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_TR ON MSparis (FIRMA COLLATE turkce NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_Stoklar_CINSI_TR ON Stoklar (CINSI COLLATE turkce NULLS FIRST, RID);
-- The same sorts by character code, which these replace.
DROP INDEX IF EXISTS IX_MTeklif_FIRMA_SORT;
DROP INDEX IF EXISTS IX_MSparis_FIRMA_SORT;
DROP INDEX IF EXISTS IX_Stoklar_CINSI_RID;
