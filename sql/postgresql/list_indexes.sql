-- Update script: the indexes the document lists read their pages by, for a
-- database made before them. Copy it beside the main program as sql0.txt (with
-- sql1.txt and sql2.txt, empty where there is nothing else to run) and run it
-- from the sign-in window. Running it again changes nothing.

CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_RID ON MTeklif (FIRMA varchar_pattern_ops, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MTeklif_ILGILI_RID ON MTeklif (ILGILI varchar_pattern_ops, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MTeklif_KAYIT_TARIHI_RID ON MTeklif (KAYIT_TARIHI, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_BITIS_TARIHI_RID ON MTeklif (BITIS_TARIHI, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_TARMIN_TARIHI_RID ON MTeklif (TARMIN_TARIHI, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_RID ON MSparis (FIRMA varchar_pattern_ops, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MSparis_ILGILI_RID ON MSparis (ILGILI varchar_pattern_ops, RID DESC);
CREATE INDEX IF NOT EXISTS IX_MSparis_KAYIT_TARIHI_RID ON MSparis (KAYIT_TARIHI, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_BITIS_TARIHI_RID ON MSparis (BITIS_TARIHI, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_TARMIN_TARIHI_RID ON MSparis (TARMIN_TARIHI, RID);
-- Each index above starts with its name or date: the ones of that column alone
-- are no longer needed.
DROP INDEX IF EXISTS IX_MTeklif_FIRMA;
DROP INDEX IF EXISTS IX_MTeklif_KAYIT_TARIHI;
DROP INDEX IF EXISTS IX_MSparis_FIRMA;
DROP INDEX IF EXISTS IX_MSparis_KAYIT_TARIHI;
-- A list sorted by a date, either way: by that column (empty values first)
-- and RID in one direction. The company's sort index is in turkish_order.sql.
CREATE INDEX IF NOT EXISTS IX_MTeklif_KAYIT_TARIHI_SORT ON MTeklif (KAYIT_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_BITIS_TARIHI_SORT ON MTeklif (BITIS_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_TARMIN_TARIHI_SORT ON MTeklif (TARMIN_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_KAYIT_TARIHI_SORT ON MSparis (KAYIT_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_BITIS_TARIHI_SORT ON MSparis (BITIS_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_TARMIN_TARIHI_SORT ON MSparis (TARMIN_TARIHI NULLS FIRST, RID);
