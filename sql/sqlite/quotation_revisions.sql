-- Update script: quotation revisions (MTeklifRev, DTeklifRev) and the mark of
-- a printed or sent quotation (TeklifIsaret), for a database made before them.
-- Copy it beside the main program as sql0.txt (with sql1.txt and sql2.txt,
-- empty where there is nothing else to run) and run it from the sign-in
-- window. Running it again changes nothing.

-- Quotation revisions: a printed or sent quotation keeps its stored version,
-- header and lines, before a change is saved over it, numbered 1, 2, 3 … per
-- quotation with who kept it and when. The text columns take the copied
-- values as they are (the quotation's own columns already limit them).
CREATE TABLE IF NOT EXISTS MTeklifRev (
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
CREATE TABLE IF NOT EXISTS DTeklifRev (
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
CREATE TABLE IF NOT EXISTS TeklifIsaret (
    RID integer NOT NULL PRIMARY KEY REFERENCES MTeklif (RID) DEFERRABLE INITIALLY DEFERRED,
    BASILDI smallint NOT NULL DEFAULT 0,
    GONDERILDI smallint NOT NULL DEFAULT 0
);
