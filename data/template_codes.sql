-- The retail-code template: copied to C<company>.sdb when a company is made.

-- One transaction, so that the new file is written in one go.

-- Retail (bar) codes, one row per code per document that created it, with
-- the rates and tax of the line.
CREATE TABLE CDMst (
    CDId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    DocId SMALLINT,
    DocDate VARCHAR(19),
    DocPref VARCHAR(20),
    DocNo INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(200),
    RetlCode VARCHAR(50) COLLATE NOCASE,
    UnitId SMALLINT,
    UnitName VARCHAR(50),
    PurRate DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    WSQty DOUBLE PRECISION,
    WSRate DOUBLE PRECISION,
    TaxType VARCHAR(2),
    TaxRate DOUBLE PRECISION,
    TaxId INTEGER
);
CREATE INDEX CDMst_NewId ON CDMst (NewId);
CREATE INDEX CDMst_DocId ON CDMst (DocId);
CREATE INDEX CDMst_DocDate ON CDMst (DocDate);
CREATE INDEX CDMst_PrdId ON CDMst (PrdId);
CREATE INDEX CDMst_RetlCode ON CDMst (RetlCode);


-- Planner statistics. A file holds one company, so its company index never
-- narrows a search; these rows tell SQLite so, and a code is then looked up
-- through the code's own index. (SQLite only: another engine skips this.)
ANALYZE sqlite_master;
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('CDMst', 'CDMst_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('CDMst', 'CDMst_RetlCode', '1000000 1');
