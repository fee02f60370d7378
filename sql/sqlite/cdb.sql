-- Ostrivo application database, SQLite engine.
-- Placeholders filled by the database creator:
--   %s  folder of the database file        %x  database name
--   %dbs1, %dbs2  initial and growth size in KB (not used by SQLite)
--   %IDS1, %IDS2  first numbers of the quotation and order forms
-- The part before the USE line runs on the maintenance connection and creates
-- the file; the rest runs inside the new database in one transaction.
-- Statements end with ";" (a line holding only GO also ends one).

ATTACH DATABASE '%s/%x.sqlite' AS newdb;
PRAGMA newdb.journal_mode = WAL;
DETACH DATABASE newdb;

USE [%x]

CREATE TABLE MTeklif (
    RID INTEGER NOT NULL PRIMARY KEY,
    FIRMA varchar(70) CHECK (length(FIRMA) <= 70),
    ILGILI varchar(50) CHECK (length(ILGILI) <= 50),
    UNVAN varchar(50) CHECK (length(UNVAN) <= 50),
    ADRES varchar(100) CHECK (length(ADRES) <= 100),
    TELEFON varchar(20) CHECK (length(TELEFON) <= 20),
    FAKS varchar(20) CHECK (length(FAKS) <= 20),
    FDRUMU smallint,
    KAYIT_TARIHI datetime,
    BITIS_TARIHI datetime,
    OPSIYON_GUN integer,
    LISTE float,
    TESLIM_YERI varchar(75) CHECK (length(TESLIM_YERI) <= 75),
    TARMIN_TARIHI datetime,
    TOLERANS varchar(15) CHECK (length(TOLERANS) <= 15),
    KISMI_SEVKIYAT varchar(30) CHECK (length(KISMI_SEVKIYAT) <= 30),
    NAKLIYE_BEDELI smallint,
    VADE varchar(30) CHECK (length(VADE) <= 30),
    EVRAKNO varchar(50) CHECK (length(EVRAKNO) <= 50),
    ACIKLAMA varchar(200) CHECK (length(ACIKLAMA) <= 200),
    KDV_OR integer,
    ALINAN_ODEME float,
    R_ID integer,
    INS_USER integer,
    INS_DATE varchar(25) CHECK (length(INS_DATE) <= 25),
    UPDT_USER integer,
    UPDT_DATE varchar(25) CHECK (length(UPDT_DATE) <= 25),
    FSERI varchar(5) CHECK (length(FSERI) <= 5)
);

-- Lines belong to their document, deliveries to a line of their order. Checked
-- when the transaction ends, so a command may write or delete in any order.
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

-- Quotation revisions: a printed or sent quotation keeps its stored version,
-- header and lines, before a change is saved over it, numbered 1, 2, 3 … per
-- quotation with who kept it and when. The text columns take the copied
-- values as they are (the quotation's own columns already limit them).
CREATE TABLE MTeklifRev (
    RID integer NOT NULL REFERENCES MTeklif (RID) DEFERRABLE INITIALLY DEFERRED,
    REV_NO integer NOT NULL,
    FIRMA text,
    ILGILI text,
    UNVAN text,
    ADRES text,
    TELEFON text,
    FAKS text,
    FDRUMU smallint,
    KAYIT_TARIHI datetime,
    BITIS_TARIHI datetime,
    OPSIYON_GUN integer,
    LISTE float,
    TESLIM_YERI text,
    TARMIN_TARIHI datetime,
    TOLERANS text,
    KISMI_SEVKIYAT text,
    NAKLIYE_BEDELI smallint,
    VADE text,
    EVRAKNO text,
    ACIKLAMA text,
    KDV_OR integer,
    ALINAN_ODEME float,
    R_ID integer,
    INS_USER integer,
    INS_DATE text,
    UPDT_USER integer,
    UPDT_DATE text,
    FSERI text,
    REV_USER integer,
    REV_DATE text,
    PRIMARY KEY (RID, REV_NO)
);
CREATE TABLE DTeklifRev (
    RID integer NOT NULL,
    MID integer NOT NULL,
    REV_NO integer NOT NULL,
    MARKA text,
    CINSI text,
    RENK text,
    AMB_UZUNLUGU float,
    MIKTAR float,
    BIRIM text,
    BIRIM_FIY float,
    ISK_OR float,
    ISK_TUT float,
    NET_FIY float,
    TUTAR float,
    PRIMARY KEY (MID, REV_NO, RID),
    FOREIGN KEY (MID, REV_NO) REFERENCES MTeklifRev (RID, REV_NO) DEFERRABLE INITIALLY DEFERRED
);
-- A quotation whose stored version was printed (BASILDI) or sent (GONDERILDI)
-- since its last revision was kept: its next saved change keeps a revision.
CREATE TABLE TeklifIsaret (
    RID integer NOT NULL PRIMARY KEY REFERENCES MTeklif (RID) DEFERRABLE INITIALLY DEFERRED,
    BASILDI smallint NOT NULL DEFAULT 0,
    GONDERILDI smallint NOT NULL DEFAULT 0
);

CREATE TABLE MSparis (
    RID INTEGER NOT NULL PRIMARY KEY,
    FIRMA varchar(70) CHECK (length(FIRMA) <= 70),
    ILGILI varchar(50) CHECK (length(ILGILI) <= 50),
    UNVAN varchar(50) CHECK (length(UNVAN) <= 50),
    ADRES varchar(100) CHECK (length(ADRES) <= 100),
    TELEFON varchar(20) CHECK (length(TELEFON) <= 20),
    FAKS varchar(20) CHECK (length(FAKS) <= 20),
    FDRUMU smallint,
    KAYIT_TARIHI datetime,
    BITIS_TARIHI datetime,
    OPSIYON_GUN integer,
    LISTE float,
    TESLIM_YERI varchar(75) CHECK (length(TESLIM_YERI) <= 75),
    TARMIN_TARIHI datetime,
    TOLERANS varchar(15) CHECK (length(TOLERANS) <= 15),
    KISMI_SEVKIYAT varchar(30) CHECK (length(KISMI_SEVKIYAT) <= 30),
    NAKLIYE_BEDELI smallint,
    VADE varchar(30) CHECK (length(VADE) <= 30),
    EVRAKNO varchar(50) CHECK (length(EVRAKNO) <= 50),
    ACIKLAMA varchar(200) CHECK (length(ACIKLAMA) <= 200),
    KDV_OR integer,
    ALINAN_ODEME float,
    R_ID integer,
    INS_USER integer,
    INS_DATE varchar(25) CHECK (length(INS_DATE) <= 25),
    UPDT_USER integer,
    UPDT_DATE varchar(25) CHECK (length(UPDT_DATE) <= 25),
    FSERI varchar(5) CHECK (length(FSERI) <= 5)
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

CREATE TABLE Firmalar (
    RID INTEGER NOT NULL PRIMARY KEY,
    FIRMA varchar(70) CHECK (length(FIRMA) <= 70),
    ILGILI varchar(50) CHECK (length(ILGILI) <= 50),
    UNVAN varchar(50) CHECK (length(UNVAN) <= 50),
    ADRES varchar(100) CHECK (length(ADRES) <= 100),
    TELEFON varchar(20) CHECK (length(TELEFON) <= 20),
    FAKS varchar(20) CHECK (length(FAKS) <= 20),
    EPOSTA varchar(100) CHECK (length(EPOSTA) <= 100),
    WEB varchar(100) CHECK (length(WEB) <= 100)
);

CREATE TABLE Stoklar (
    RID INTEGER NOT NULL PRIMARY KEY,
    CINSI varchar(70) CHECK (length(CINSI) <= 70),
    RENK varchar(20) CHECK (length(RENK) <= 20),
    KESIT varchar(30) CHECK (length(KESIT) <= 30),
    FIYAT1 float,
    FIYAT2 float,
    FIYAT3 float,
    ISKONTO float
);

CREATE TABLE Markalar (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    MARKA varchar(50) CHECK (length(MARKA) <= 50)
);

CREATE TABLE Renkler (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    RENK varchar(20) CHECK (length(RENK) <= 20)
);

CREATE TABLE Liste (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    LST float
);

CREATE TABLE Users (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    USERNAME varchar(20) CHECK (length(USERNAME) <= 20),
    USERPASS varchar(40) CHECK (length(USERPASS) <= 40)
);

CREATE TABLE Titles (
    RID INTEGER PRIMARY KEY AUTOINCREMENT,
    COMPANY varchar(150) CHECK (length(COMPANY) <= 150),
    COMPL varchar(20) CHECK (length(COMPL) <= 20),
    ADRS_TEFX1 varchar(200) CHECK (length(ADRS_TEFX1) <= 200),
    ADRS_TEFX2 varchar(200) CHECK (length(ADRS_TEFX2) <= 200),
    WEBADR varchar(200) CHECK (length(WEBADR) <= 200),
    EMAIL varchar(150) CHECK (length(EMAIL) <= 150)
);

-- Numbering: the last number handed out per numbered table. Keys are drawn with
-- one UPDATE ... RETURNING that also skips past any key a row already has.
CREATE TABLE RefCounters (
    NAME varchar(30) NOT NULL PRIMARY KEY CHECK (length(NAME) <= 30),
    LASTNO integer NOT NULL
);

INSERT INTO RefCounters (NAME, LASTNO) VALUES ('MTeklif', max(%IDS1 - 1, 0));
INSERT INTO RefCounters (NAME, LASTNO) VALUES ('DTeklif', 0);
INSERT INTO RefCounters (NAME, LASTNO) VALUES ('MSparis', max(%IDS2 - 1, 0));
INSERT INTO RefCounters (NAME, LASTNO) VALUES ('DSparis', 0);
INSERT INTO RefCounters (NAME, LASTNO) VALUES ('Firmalar', 0);
INSERT INTO RefCounters (NAME, LASTNO) VALUES ('Stoklar', 0);

-- Look-ups of lines and deliveries, and the list filters.
CREATE INDEX IX_DTeklif_MID ON DTeklif (MID);
CREATE INDEX IX_DSparis_MID ON DSparis (MID);
-- A delivery's line belongs to the delivery's order: the key its reference names.
CREATE UNIQUE INDEX UX_DSparis_RID_MID ON DSparis (RID, MID);
CREATE INDEX IX_DTeslim_DS_MRID ON DTeslim (DS_MRID);
CREATE INDEX IX_DTeslim_S_MRID ON DTeslim (S_MRID);
-- The document lists read a page at a time in the order of RID, of a date and
-- RID (SQLite ends every index in RID), or of a name and RID, newest first.
CREATE INDEX IX_MTeklif_FIRMA_RID ON MTeklif (FIRMA, RID DESC);
-- A list sorted by its company, either way: by name in the Turkish alphabet
-- and RID in one direction. The collation TURKCE is the program's own: a
-- connection that has not registered it (the sqlite3 shell) cannot write these
-- tables.
CREATE INDEX IX_MTeklif_FIRMA_TR ON MTeklif (FIRMA COLLATE TURKCE);
CREATE INDEX IX_MTeklif_ILGILI_RID ON MTeklif (ILGILI, RID DESC);
CREATE INDEX IX_MTeklif_KAYIT_TARIHI ON MTeklif (KAYIT_TARIHI);
CREATE INDEX IX_MTeklif_BITIS_TARIHI ON MTeklif (BITIS_TARIHI);
CREATE INDEX IX_MTeklif_TARMIN_TARIHI ON MTeklif (TARMIN_TARIHI);
CREATE INDEX IX_MTeklif_FDRUMU ON MTeklif (FDRUMU);
CREATE INDEX IX_MTeklif_INS_USER ON MTeklif (INS_USER);
CREATE INDEX IX_MTeklif_UPDT_USER ON MTeklif (UPDT_USER);
CREATE INDEX IX_MSparis_FIRMA_RID ON MSparis (FIRMA, RID DESC);
CREATE INDEX IX_MSparis_FIRMA_TR ON MSparis (FIRMA COLLATE TURKCE);
CREATE INDEX IX_MSparis_ILGILI_RID ON MSparis (ILGILI, RID DESC);
CREATE INDEX IX_MSparis_KAYIT_TARIHI ON MSparis (KAYIT_TARIHI);
CREATE INDEX IX_MSparis_BITIS_TARIHI ON MSparis (BITIS_TARIHI);
CREATE INDEX IX_MSparis_TARMIN_TARIHI ON MSparis (TARMIN_TARIHI);
CREATE INDEX IX_MSparis_FDRUMU ON MSparis (FDRUMU);
CREATE INDEX IX_MSparis_INS_USER ON MSparis (INS_USER);
CREATE INDEX IX_MSparis_UPDT_USER ON MSparis (UPDT_USER);
-- The lists' series, tolerance and freight criteria: the matching documents
-- newest first straight from an index, and none read when none matches. Series
-- and tolerance are empty on most documents and never asked for empty: their
-- indexes hold the filled ones only (the lists' condition names that too).
CREATE INDEX IX_MTeklif_FSERI ON MTeklif (FSERI) WHERE FSERI <> '';
CREATE INDEX IX_MTeklif_TOLERANS ON MTeklif (TOLERANS) WHERE TOLERANS <> '';
CREATE INDEX IX_MTeklif_NAKLIYE_BEDELI ON MTeklif (NAKLIYE_BEDELI);
CREATE INDEX IX_MSparis_FSERI ON MSparis (FSERI) WHERE FSERI <> '';
CREATE INDEX IX_MSparis_TOLERANS ON MSparis (TOLERANS) WHERE TOLERANS <> '';
CREATE INDEX IX_MSparis_NAKLIYE_BEDELI ON MSparis (NAKLIYE_BEDELI);
-- "Contains" and "ends with" searches of the document lists: the company and
-- contact names in pieces of three characters (FTS5 trigrams, case for case as
-- LIKE matches), kept in step with the documents by triggers.
CREATE VIRTUAL TABLE MTeklif_ara USING fts5(FIRMA, ILGILI, content='MTeklif', content_rowid='RID',
    tokenize='trigram case_sensitive 1');
CREATE TRIGGER MTeklif_ara_ekle AFTER INSERT ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE TRIGGER MTeklif_ara_sil AFTER DELETE ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (MTeklif_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
END;
CREATE TRIGGER MTeklif_ara_degistir AFTER UPDATE OF RID, FIRMA, ILGILI ON MTeklif BEGIN
    INSERT INTO MTeklif_ara (MTeklif_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
    INSERT INTO MTeklif_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE VIRTUAL TABLE MSparis_ara USING fts5(FIRMA, ILGILI, content='MSparis', content_rowid='RID',
    tokenize='trigram case_sensitive 1');
CREATE TRIGGER MSparis_ara_ekle AFTER INSERT ON MSparis BEGIN
    INSERT INTO MSparis_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
CREATE TRIGGER MSparis_ara_sil AFTER DELETE ON MSparis BEGIN
    INSERT INTO MSparis_ara (MSparis_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
END;
CREATE TRIGGER MSparis_ara_degistir AFTER UPDATE OF RID, FIRMA, ILGILI ON MSparis BEGIN
    INSERT INTO MSparis_ara (MSparis_ara, rowid, FIRMA, ILGILI) VALUES ('delete', old.RID, old.FIRMA, old.ILGILI);
    INSERT INTO MSparis_ara (rowid, FIRMA, ILGILI) VALUES (new.RID, new.FIRMA, new.ILGILI);
END;
-- The stock picker's search matches the start of the name, colour or cross-section.
CREATE INDEX IX_Stoklar_RENK ON Stoklar (RENK);
CREATE INDEX IX_Stoklar_KESIT ON Stoklar (KESIT);
-- The picker lists the items by name in the Turkish alphabet.
CREATE INDEX IX_Stoklar_CINSI_TR ON Stoklar (CINSI COLLATE TURKCE);
-- Company, stock and catalog names are unique: the windows test before they
-- write (names are stored trimmed and upper-cased), and these indexes refuse
-- the second of two workstations that write the same name at once.
CREATE UNIQUE INDEX UX_Firmalar_FIRMA ON Firmalar (FIRMA);
CREATE UNIQUE INDEX UX_Stoklar_CINSI ON Stoklar (CINSI);
CREATE UNIQUE INDEX UX_Markalar_MARKA ON Markalar (MARKA);
CREATE UNIQUE INDEX UX_Renkler_RENK ON Renkler (RENK);
CREATE UNIQUE INDEX UX_Liste_LST ON Liste (LST);

-- A sign-in name exists once: two workstations creating the same user at once
-- cannot both succeed.
CREATE UNIQUE INDEX UX_Users_USERNAME ON Users (USERNAME);

-- Who has a document open for editing, kept for the server's workstations; the
-- table is here too so that both engines have the same tables.
CREATE TABLE AcikBelgeler (
    TUR smallint NOT NULL,
    BELGE integer NOT NULL,
    OTURUM integer NOT NULL,
    KULLANICI varchar(20) CHECK (length(KULLANICI) <= 20),
    MASA varchar(255) CHECK (length(MASA) <= 255),
    BASLANGIC timestamp,
    PRIMARY KEY (TUR, BELGE, OTURUM)
);

-- One row per order; xTESDRM 0 while some line still has a quantity to deliver,
-- 1 when every line is delivered.
CREATE VIEW Deneme3 AS
SELECT M.RID AS xMRID, M.FIRMA, M.ILGILI, M.FDRUMU, M.KAYIT_TARIHI, M.BITIS_TARIHI,
       M.OPSIYON_GUN, M.LISTE, M.TARMIN_TARIHI, M.TOLERANS, M.NAKLIYE_BEDELI, M.VADE,
       M.FSERI,
       CAST(CASE WHEN EXISTS (
                SELECT 1 FROM DSparis D
                WHERE D.MID = M.RID
                  AND D.MIKTAR - (SELECT COALESCE(SUM(T.MIKTAR), 0) FROM DTeslim T
                                  WHERE T.DS_MRID = D.RID) > 0.00005)
            THEN 0 ELSE 1 END AS smallint) AS xTESDRM
FROM MSparis M;

INSERT INTO Titles (COMPANY, COMPL, ADRS_TEFX1, ADRS_TEFX2, WEBADR, EMAIL)
VALUES ('FİRMA ADI', 'logo.bmp', 'Adres ve telefon satırı 1', 'Adres ve telefon satırı 2',
        'www.ornek.com.tr', 'bilgi@ornek.com.tr');
