-- Update script: the indexes the document lists read their pages by, for a
-- database made before them. Copy it beside the main program as sql0.txt (with
-- sql1.txt and sql2.txt, empty where there is nothing else to run) and run it
-- from the sign-in window. Running it again changes nothing.

CREATE INDEX IF NOT EXISTS IX_MTeklif_ILGILI ON MTeklif (ILGILI);
CREATE INDEX IF NOT EXISTS IX_MTeklif_BITIS_TARIHI ON MTeklif (BITIS_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MTeklif_TARMIN_TARIHI ON MTeklif (TARMIN_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MSparis_ILGILI ON MSparis (ILGILI);
CREATE INDEX IF NOT EXISTS IX_MSparis_BITIS_TARIHI ON MSparis (BITIS_TARIHI);
CREATE INDEX IF NOT EXISTS IX_MSparis_TARMIN_TARIHI ON MSparis (TARMIN_TARIHI);
