-- The work database: report work tables and scratch rows, shared by every
-- company. Each table is added here together with the report or screen
-- that fills it.

-- Tax of each product of a bill or a period, by run: the bill prints and the
-- tax register fill it before their reports run.
CREATE TABLE TempTax (
    TempId INTEGER,
    PrdId INTEGER,
    PrdGrpId INTEGER,
    TaxType SMALLINT,
    TaxRate DOUBLE PRECISION
);
CREATE INDEX TempTax_PrdId ON TempTax (PrdId);

-- Scratch keys of the open entry windows (core/temp_lane): one row per key
-- held, with the computer and process of the window that holds it, so that
-- keys of programs that ended without giving them back can be taken again.
CREATE TABLE TempLanRes (
    TempLanId SMALLINT PRIMARY KEY,
    WindowName VARCHAR(50),
    HostName VARCHAR(100),
    ProcessId BIGINT,
    TakenAt VARCHAR(19)
);
CREATE INDEX TempLanRes_HostName ON TempLanRes (HostName);

-- Extra field values of the lines of a purchase being typed, by the
-- window's scratch key (TempLanId); the columns of SPDetExt of the year.
CREATE TABLE SPDetExt (
    SPDetExtId INTEGER PRIMARY KEY,
    SPId INTEGER,
    SPDetId INTEGER,
    SPDetFldDocType VARCHAR(2),
    SPDetFldId INTEGER,
    SPDetFldName VARCHAR(50),
    SPDetFldVal VARCHAR(100),
    TempId INTEGER,
    TempLanId SMALLINT
);
CREATE INDEX SPDetExt_TempLanId ON SPDetExt (TempLanId, SPDetId);
CREATE INDEX SPDetExt_SPId ON SPDetExt (SPId);
