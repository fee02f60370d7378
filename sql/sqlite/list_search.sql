-- Update script: the indexes that serve the document lists' "contains" and
-- "ends with" searches, for a database made before them. Copy it beside the
-- main program as sql0.txt (with sql1.txt and sql2.txt, empty where there is
-- nothing else to run) and run it from the sign-in window. Running it again
-- changes nothing.

-- "Contains" and "ends with" searches of the document lists: the company and
-- contact names in pieces of three characters (FTS5 trigrams, case for case as
-- LIKE matches), kept in step with the documents by triggers.
CREATE VIRTUAL TABLE IF NOT EXISTS MTeklif_ara USING fts5(FIRMA, ILGILI, content='MTeklif', content_rowid='RID',
    tokenize='trigram case_sensitive 1');
CREATE TRIGGER IF NOT EXISTS MTeklif_ara_ekle AFTER INSERT ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE TRIGGER IF NOT EXISTS MTeklif_ara_sil AFTER DELETE ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (MTeklif_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
END;
CREATE TRIGGER IF NOT EXISTS MTeklif_ara_degistir AFTER UPDATE OF RID, FIRMA, ILGILI ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (MTeklif_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
    INSERT INTO MTeklif_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE VIRTUAL TABLE IF NOT EXISTS MSparis_ara USING fts5(FIRMA, ILGILI, content='MSparis', content_rowid='RID',
    tokenize='trigram case_sensitive 1');
CREATE TRIGGER IF NOT EXISTS MSparis_ara_ekle AFTER INSERT ON MSparis BEGIN
    INSERT INTO MSparis_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE TRIGGER IF NOT EXISTS MSparis_ara_sil AFTER DELETE ON MSparis BEGIN
    INSERT INTO MSparis_ara (MSparis_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
END;
CREATE TRIGGER IF NOT EXISTS MSparis_ara_degistir AFTER UPDATE OF RID, FIRMA, ILGILI ON MSparis BEGIN
    INSERT INTO MSparis_ara (MSparis_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
    INSERT INTO MSparis_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
-- The documents saved before: indexed once (again on a second run, to the same result).
INSERT INTO MTeklif_ara (MTeklif_ara) VALUES ('rebuild');
INSERT INTO MSparis_ara (MSparis_ara) VALUES ('rebuild');
