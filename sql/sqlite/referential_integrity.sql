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

-- SQLite raises no error in a script's own words outside a trigger: a JSON
-- path that does not start with "$" is refused with the path quoted in the
-- message, and here the path is the list of rows that refer to nothing.
SELECT CASE WHEN COUNT(*) > 0 THEN json_extract('{}',
           'Bağlı olduğu kayıt bulunmayan satırlar (' || COUNT(*) || '): '
           || (SELECT group_concat(ORPHAN, ', ') FROM (SELECT ORPHAN FROM Orphans LIMIT 20)))
       END
FROM Orphans;
DROP VIEW Orphans;

-- SQLite adds references only with the table: the three tables are made anew
-- as the creation script makes them and their rows copied back, keys and
-- the delivery numbering kept.
CREATE TEMP TABLE Old_DTeklif AS SELECT
    RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR
FROM DTeklif;
CREATE TEMP TABLE Old_DSparis AS SELECT
    RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR
FROM DSparis;
CREATE TEMP TABLE Old_DTeslim AS SELECT RID, S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR FROM DTeslim;
CREATE TEMP TABLE Old_DTeslim_Seq AS SELECT seq FROM sqlite_sequence WHERE name = 'DTeslim';
DROP TABLE DTeslim;
DROP TABLE DSparis;
DROP TABLE DTeklif;

CREATE TABLE DTeklif (
    RID INTEGER NOT NULL PRIMARY KEY,
    MID integer REFERENCES MTeklif (RID) DEFERRABLE INITIALLY DEFERRED,
    MARKA varchar(30) CHECK (length(MARKA) <= 30),
    CINSI varchar(70) CHECK (length(CINSI) <= 70),
    RENK varchar(20) CHECK (length(RENK) <= 20),
    AMB_UZUNLUGU float,
    MIKTAR float,
    BIRIM varchar(10) CHECK (length(BIRIM) <= 10),
    BIRIM_FIY float,
    ISK_OR float,
    ISK_TUT float,
    NET_FIY float,
    TUTAR float
);

CREATE TABLE DSparis (
    RID INTEGER NOT NULL PRIMARY KEY,
    MID integer REFERENCES MSparis (RID) DEFERRABLE INITIALLY DEFERRED,
    MARKA varchar(30) CHECK (length(MARKA) <= 30),
    CINSI varchar(70) CHECK (length(CINSI) <= 70),
    RENK varchar(20) CHECK (length(RENK) <= 20),
    AMB_UZUNLUGU float,
    MIKTAR float,
    BIRIM varchar(10) CHECK (length(BIRIM) <= 10),
    BIRIM_FIY float,
    ISK_OR float,
    ISK_TUT float,
    NET_FIY float,
    TUTAR float
);

CREATE TABLE DTeslim (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    S_MRID integer,
    DS_MRID integer,
    TARIH datetime,
    MIKTAR float,
    NET_FIYAT float,
    TUTAR float,
    FOREIGN KEY (S_MRID) REFERENCES MSparis (RID) DEFERRABLE INITIALLY DEFERRED,
    FOREIGN KEY (DS_MRID, S_MRID) REFERENCES DSparis (RID, MID) DEFERRABLE INITIALLY DEFERRED
);

-- The key a delivery's reference names, before any delivery comes back.
CREATE UNIQUE INDEX UX_DSparis_RID_MID ON DSparis (RID, MID);

INSERT INTO DTeklif (RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR)
SELECT RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR
FROM Old_DTeklif;
INSERT INTO DSparis (RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR)
SELECT RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR,
    ISK_TUT, NET_FIY, TUTAR
FROM Old_DSparis;
INSERT INTO DTeslim (RID, S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR)
SELECT RID, S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR FROM Old_DTeslim;
DELETE FROM sqlite_sequence WHERE name = 'DTeslim';
INSERT INTO sqlite_sequence (name, seq)
SELECT 'DTeslim', MAX(COALESCE((SELECT MAX(seq) FROM Old_DTeslim_Seq), 0),
                      COALESCE((SELECT MAX(RID) FROM DTeslim), 0));
DROP TABLE Old_DTeklif;
DROP TABLE Old_DSparis;
DROP TABLE Old_DTeslim;
DROP TABLE Old_DTeslim_Seq;

CREATE INDEX IX_DTeklif_MID ON DTeklif (MID);
CREATE INDEX IX_DSparis_MID ON DSparis (MID);
CREATE INDEX IX_DTeslim_DS_MRID ON DTeslim (DS_MRID);
CREATE INDEX IX_DTeslim_S_MRID ON DTeslim (S_MRID);
