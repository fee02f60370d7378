-- Update script: the indexes the document lists read their pages by, for a
-- database made before them. Copy it beside the main program as sql0.txt (with
-- sql1.txt and sql2.txt, empty where there is nothing else to run) and run it
-- from the sign-in window. Running it again changes nothing.

CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_RID ON MTeklif (FIRMA, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MTeklif_ILGILI_RID ON MTeklif (ILGILI, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MTeklif_BITIS_TARIHI ON MTeklif (BITIS_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MTeklif_TARMIN_TARIHI ON MTeklif (TARMIN_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_RID ON MSparis (FIRMA, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MSparis_ILGILI_RID ON MSparis (ILGILI, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MSparis_BITIS_TARIHI ON MSparis (BITIS_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MSparis_TARMIN_TARIHI ON MSparis (TARMIN_TARIHI);
-- The name indexes above start with the name: the name-only ones are no longer needed.
DROP INDEX IF EXISTS IX_MTeklif_FIRMA;
DROP INDEX IF EXISTS IX_MSparis_FIRMA;
-- The company's sort index is in turkish_order.sql.
