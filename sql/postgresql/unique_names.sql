-- Update script: company names (Firmalar.FIRMA), stock names (Stoklar.CINSI),
-- brands, colours and price lists may exist only once, for a database made
-- before the creation script said so. Copy it beside the main program as
-- sql0.txt (with sql1.txt and sql2.txt, empty where there is nothing else to
-- run) and run it from the sign-in window. On a database that already holds a
-- name twice it fails with the engine's message and changes nothing: change or
-- remove the extra row first, then run it again. Running it twice changes
-- nothing.

DROP INDEX IF EXISTS IX_Firmalar_FIRMA;
DROP INDEX IF EXISTS IX_Stoklar_CINSI;
DROP INDEX IF EXISTS IX_Markalar_MARKA;
DROP INDEX IF EXISTS IX_Renkler_RENK;
CREATE UNIQUE INDEX IF NOT EXISTS UX_Firmalar_FIRMA ON Firmalar (FIRMA varchar_pattern_ops);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Stoklar_CINSI ON Stoklar (CINSI varchar_pattern_ops);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Markalar_MARKA ON Markalar (MARKA);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Renkler_RENK ON Renkler (RENK);
CREATE UNIQUE INDEX IF NOT EXISTS UX_Liste_LST ON Liste (LST);
