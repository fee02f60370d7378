-- Update script: the indexes that serve the document lists' series, tolerance
-- and freight criteria, and the finer statistics of the names that let the
-- "contains" and "ends with" searches use their indexes, for a database made
-- before them. Copy it beside the main program as sql0.txt (with sql1.txt and
-- sql2.txt, empty where there is nothing else to run) and run it from the
-- sign-in window. Running it again changes nothing.

-- Series and tolerance are empty on most documents and never asked for empty:
-- their indexes hold the filled ones only.
CREATE INDEX IF NOT EXISTS IX_MTeklif_FSERI_RID ON MTeklif (FSERI, RID) WHERE FSERI <> '';
CREATE INDEX IF NOT EXISTS IX_MTeklif_TOLERANS_RID ON MTeklif (TOLERANS, RID) WHERE TOLERANS <> '';
CREATE INDEX IF NOT EXISTS IX_MTeklif_NAKLIYE_BEDELI_RID ON MTeklif (NAKLIYE_BEDELI, RID);
CREATE INDEX IF NOT EXISTS IX_MSparis_FSERI_RID ON MSparis (FSERI, RID) WHERE FSERI <> '';
CREATE INDEX IF NOT EXISTS IX_MSparis_TOLERANS_RID ON MSparis (TOLERANS, RID) WHERE TOLERANS <> '';
CREATE INDEX IF NOT EXISTS IX_MSparis_NAKLIYE_BEDELI_RID ON MSparis (NAKLIYE_BEDELI, RID);

-- Whether a search reads its few matches through the names' trigram indexes
-- or the newest documents until a page is full rests on how many names the
-- pattern is estimated to match: a finer sample of the names than the default (1%
-- steps) keeps a pattern matching 0.2% from being taken for 1%.
ALTER TABLE MTeklif ALTER COLUMN FIRMA SET STATISTICS 1000;
ALTER TABLE MTeklif ALTER COLUMN ILGILI SET STATISTICS 1000;
ALTER TABLE MSparis ALTER COLUMN FIRMA SET STATISTICS 1000;
ALTER TABLE MSparis ALTER COLUMN ILGILI SET STATISTICS 1000;
-- Taken now, not at the next automatic analysis.
ANALYZE MTeklif (FIRMA, ILGILI);
ANALYZE MSparis (FIRMA, ILGILI);
