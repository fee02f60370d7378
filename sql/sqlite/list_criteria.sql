-- Update script: the indexes that serve the document lists' series, tolerance
-- and freight criteria, for a database made before them. Copy it beside the
-- main program as sql0.txt (with sql1.txt and sql2.txt, empty where there is
-- nothing else to run) and run it from the sign-in window. Running it again
-- changes nothing.

-- Series and tolerance are empty on most documents and never asked for empty:
-- their indexes hold the filled ones only.
CREATE INDEX IF NOT EXISTS IX_MTeklif_FSERI ON MTeklif (FSERI) WHERE FSERI <> '';
CREATE INDEX IF NOT EXISTS IX_MTeklif_TOLERANS ON MTeklif (TOLERANS) WHERE TOLERANS <> '';
CREATE INDEX IF NOT EXISTS IX_MTeklif_NAKLIYE_BEDELI ON MTeklif (NAKLIYE_BEDELI);
CREATE INDEX IF NOT EXISTS IX_MSparis_FSERI ON MSparis (FSERI) WHERE FSERI <> '';
CREATE INDEX IF NOT EXISTS IX_MSparis_TOLERANS ON MSparis (TOLERANS) WHERE TOLERANS <> '';
CREATE INDEX IF NOT EXISTS IX_MSparis_NAKLIYE_BEDELI ON MSparis (NAKLIYE_BEDELI);
