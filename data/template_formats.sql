-- The print-format template: copied to F<company>.sdb when a company is
-- made. Ships without margins: each document kind gets its row when its
-- margins are first set.

-- One transaction, so that the new file is written in one go.

-- Stationery margins, one row per document kind.
CREATE TABLE Frmt1 (
    FrmtId NUMERIC(19,4) PRIMARY KEY,
    DocId SMALLINT,
    FrmtName VARCHAR(10),
    TopMargin SMALLINT,
    BotMargin SMALLINT,
    LeftMargin DOUBLE PRECISION
);
CREATE INDEX Frmt1_DocId ON Frmt1 (DocId);

