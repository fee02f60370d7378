-- Update script: lists sorted by a name follow the Turkish alphabet, for a
-- database made before. Run list_indexes.sql and stock_search_indexes.sql
-- first where they are still to run. Copy it beside the main program as
-- sql0.txt (with sql1.txt and sql2.txt, empty where there is nothing else to
-- run) and run it from the sign-in window. Running it again changes nothing.
--
-- The collation TURKCE is the program's own, registered on every connection it
-- opens; the sqlite3 shell does not know it and cannot write these tables.

-- The quotation and order lists sorted by company, the stock picker by name.
CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_TR ON MTeklif (FIRMA COLLATE TURKCE);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_TR ON MSparis (FIRMA COLLATE TURKCE);
CREATE INDEX IF NOT EXISTS IX_Stoklar_CINSI_TR ON Stoklar (CINSI COLLATE TURKCE);
-- The company sort by character code, which these replace.
DROP INDEX IF EXISTS IX_MTeklif_FIRMA_SORT;
DROP INDEX IF EXISTS IX_MSparis_FIRMA_SORT;
