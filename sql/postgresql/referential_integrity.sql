-- Update script: lines belong to their document and deliveries to a line of
-- their order, checked by the database, for a database made before the
-- creation script said so. Copy it beside the main program as sql0.txt (with
-- sql1.txt and sql2.txt, empty where there is nothing else to run) and run it
-- from the sign-in window. While a line without its document, or a delivery
-- without its order or its order's line, is still there, it fails, changes
-- nothing and names them (table, key and the keys it refers to; the first 20):
-- delete or mend those rows first, then run it again. Running it twice
-- changes nothing.

-- The rows that refer to nothing.
CREATE TEMP VIEW Orphans AS
    SELECT 'DTeklif ' || L.RID || ' (MID ' || L.MID || ')' AS ORPHAN FROM DTeklif L
    WHERE L.MID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM MTeklif H WHERE H.RID = L.MID)
    UNION ALL
    SELECT 'DSparis ' || L.RID || ' (MID ' || L.MID || ')' FROM DSparis L
    WHERE L.MID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM MSparis H WHERE H.RID = L.MID)
    UNION ALL
    SELECT 'DTeslim ' || T.RID || ' (S_MRID ' || T.S_MRID || ', DS_MRID '
           || COALESCE(CAST(T.DS_MRID AS varchar(12)), '-') || ')' FROM DTeslim T
    WHERE T.S_MRID IS NOT NULL
      AND (NOT EXISTS (SELECT 1 FROM MSparis H WHERE H.RID = T.S_MRID)
           OR (T.DS_MRID IS NOT NULL
               AND NOT EXISTS (SELECT 1 FROM DSparis D WHERE D.RID = T.DS_MRID AND D.MID = T.S_MRID)));

DO $$
DECLARE
    total integer;
    named text;
BEGIN
    SELECT COUNT(*) INTO total FROM Orphans;
    IF total > 0 THEN
        SELECT string_agg(ORPHAN, ', ') INTO named FROM (SELECT ORPHAN FROM Orphans LIMIT 20) F;
        RAISE EXCEPTION 'Bağlı olduğu kayıt bulunmayan satırlar (%): %', total, named;
    END IF;
END $$;
DROP VIEW Orphans;

-- Made anew, so that running the script twice changes nothing.
ALTER TABLE DTeslim DROP CONSTRAINT IF EXISTS FK_DTeslim_DS_MRID;
ALTER TABLE DTeslim DROP CONSTRAINT IF EXISTS FK_DTeslim_S_MRID;
ALTER TABLE DSparis DROP CONSTRAINT IF EXISTS FK_DSparis_MID;
ALTER TABLE DTeklif DROP CONSTRAINT IF EXISTS FK_DTeklif_MID;
ALTER TABLE DSparis DROP CONSTRAINT IF EXISTS UX_DSparis_RID_MID;
ALTER TABLE DSparis ADD CONSTRAINT UX_DSparis_RID_MID UNIQUE (RID, MID);
ALTER TABLE DTeklif ADD CONSTRAINT FK_DTeklif_MID FOREIGN KEY (MID) REFERENCES MTeklif (RID)
    DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE DSparis ADD CONSTRAINT FK_DSparis_MID FOREIGN KEY (MID) REFERENCES MSparis (RID)
    DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE DTeslim ADD CONSTRAINT FK_DTeslim_S_MRID FOREIGN KEY (S_MRID) REFERENCES MSparis (RID)
    DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE DTeslim ADD CONSTRAINT FK_DTeslim_DS_MRID FOREIGN KEY (DS_MRID, S_MRID)
    REFERENCES DSparis (RID, MID) DEFERRABLE INITIALLY DEFERRED;
