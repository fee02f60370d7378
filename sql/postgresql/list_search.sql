-- Update script: the indexes that serve the document lists' "contains" and
-- "ends with" searches, for a database made before them. Copy it beside the
-- main program as sql0.txt (with sql1.txt and sql2.txt, empty where there is
-- nothing else to run) and run it from the sign-in window. Running it again
-- changes nothing.

-- "Contains" and "ends with" searches of the document lists: LIKE '%...%'
-- served by indexes of the names' three-letter pieces (pg_trgm, a trusted
-- extension the database's owner may create).
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_TRGM ON MTeklif USING gin (FIRMA gin_trgm_ops);
CREATE INDEX IF NOT EXISTS IX_MTeklif_ILGILI_TRGM ON MTeklif USING gin (ILGILI gin_trgm_ops);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_TRGM ON MSparis USING gin (FIRMA gin_trgm_ops);
CREATE INDEX IF NOT EXISTS IX_MSparis_ILGILI_TRGM ON MSparis USING gin (ILGILI gin_trgm_ops);
