-- The change log shared by every company: what was printed, changed or
-- deleted, and the products removed by the clean-up. Rows are added only.

-- One transaction, so that the new file is written in one go.

-- One row per logged action; written by position, so the order is fixed.
CREATE TABLE ActivityLog (
    ActivityId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    CompName VARCHAR(100),
    DocType VARCHAR(10),
    Action VARCHAR(255),
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    Party VARCHAR(100),
    ActDate VARCHAR(19),
    ActTime VARCHAR(10),
    UserName VARCHAR(50),
    AmtOld DOUBLE PRECISION,
    AmtNew DOUBLE PRECISION
);
CREATE INDEX ActivityLog_NewId ON ActivityLog (NewId);

-- One row per product removed by the clean-up, with its part names; the
-- date is "MM-dd-yyyy" text and the time "HH:MM". Written by position.
CREATE TABLE PrdDel (
    PrdDelId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    PrdName VARCHAR(200),
    PrdName1 VARCHAR(50),
    PrdName2 VARCHAR(50),
    PrdName3 VARCHAR(50),
    PrdName4 VARCHAR(50),
    PrdName5 VARCHAR(50),
    DelDate VARCHAR(10),
    DelTime VARCHAR(10)
);
CREATE INDEX PrdDel_PrdId ON PrdDel (PrdId);

