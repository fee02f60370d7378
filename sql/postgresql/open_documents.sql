-- Update script: the table that records who has a document open for editing
-- (on PostgreSQL the second workstation to open a document names the first).
-- Copy it beside the main program as sql0.txt (with sql1.txt and sql2.txt, empty
-- where there is nothing else to run) and run it from the sign-in window.
-- Running it twice changes nothing.

CREATE TABLE IF NOT EXISTS AcikBelgeler (
    TUR smallint NOT NULL,
    BELGE integer NOT NULL,
    OTURUM integer NOT NULL,
    KULLANICI varchar(20),
    MASA varchar(255),
    BASLANGIC timestamp,
    PRIMARY KEY (TUR, BELGE, OTURUM)
);
