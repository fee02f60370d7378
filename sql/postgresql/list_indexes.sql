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
-- A list sorted by its company or a date, either way: by that column (empty
-- values first, names in the Turkish alphabet) and RID in one direction.
-- The collation turkce orders the names of a list sorted by a click in the
-- Turkish alphabet (ICU's tr-TR); on a server built without ICU it is the
-- character-code order.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_collation WHERE collprovider = 'i') THEN
        CREATE COLLATION IF NOT EXISTS turkce (provider = icu, locale = 'tr-TR');
    ELSE
        CREATE COLLATION IF NOT EXISTS turkce FROM "C";
    END IF;
END
$$;
CREATE INDEX IF NOT EXISTS IX_MTeklif_FIRMA_TR ON MTeklif (FIRMA COLLATE turkce NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_KAYIT_TARIHI_SORT ON MTeklif (KAYIT_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_BITIS_TARIHI_SORT ON MTeklif (BITIS_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MTeklif_TARMIN_TARIHI_SORT ON MTeklif (TARMIN_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_FIRMA_TR ON MSparis (FIRMA COLLATE turkce NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_KAYIT_TARIHI_SORT ON MSparis (KAYIT_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_BITIS_TARIHI_SORT ON MSparis (BITIS_TARIHI NULLS FIRST, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_TARMIN_TARIHI_SORT ON MSparis (TARMIN_TARIHI NULLS FIRST, RID);
-- The company sort by character code, before the Turkish order replaced it.
DROP INDEX IF EXISTS IX_MTeklif_FIRMA_SORT;
DROP INDEX IF EXISTS IX_MSparis_FIRMA_SORT;
