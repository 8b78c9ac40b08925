-- The system database: the register of companies and of their financial
-- years, and the installation's own settings row. Shared by every company.

-- One transaction, so that the new file is written in one go.

-- One row per company. NewRes1 and NewRes2 are the company option strings,
-- one character per option.
CREATE TABLE NewMst (
    NewId SMALLINT PRIMARY KEY,
    NewName VARCHAR(50),
    NewSName VARCHAR(50),
    NewAdd1 VARCHAR(100),
    NewAdd2 VARCHAR(100),
    NewCity VARCHAR(50),
    NewZip VARCHAR(20),
    NewState VARCHAR(50),
    NewPhone VARCHAR(50),
    NewFax VARCHAR(50),
    NewEmail VARCHAR(100),
    NewURL VARCHAR(100),
    NewCoType VARCHAR(50),
    NewBType VARCHAR(50),
    NewROAdd1 VARCHAR(100),
    NewROAdd2 VARCHAR(100),
    NewROCity VARCHAR(50),
    NewROZip VARCHAR(20),
    EccNo VARCHAR(50),
    ExRegNo VARCHAR(50),
    ExRange VARCHAR(50),
    ExDiv VARCHAR(50),
    ExComm VARCHAR(50),
    CSTNo VARCHAR(50),
    SSTNo VARCHAR(50),
    NewRes1 VARCHAR(50),
    NewRes2 VARCHAR(50),
    -- The edit/delete password of the company, as a hash (characters 1 to
    -- 15 of NewRes2 stay blank).
    EdtDelPass VARCHAR(255)
);

-- One row per financial year of a company; DbName is the year's own file.
-- The server and password columns are rewritten at every start.
CREATE TABLE OldMst (
    OldId SMALLINT PRIMARY KEY,
    NewId SMALLINT,
    OldFrDt VARCHAR(19),
    OldToDt VARCHAR(19),
    DbName VARCHAR(50),
    OldRes1 VARCHAR(50),
    OldServer VARCHAR(200),
    OldUser VARCHAR(50),
    OldPassword VARCHAR(50),
    MstServer VARCHAR(200),
    MstUser VARCHAR(50),
    MstPassword VARCHAR(50)
);
CREATE INDEX OldMst_NewId ON OldMst (NewId);

-- The installation's settings: at most one row, none when shipped. usPass
-- is the built-in supervisor's password (room for a hashed form); HideMenu
-- "1" hides rather than greys menu items a user has no right to.
CREATE TABLE VXCompSettings (
    usPass VARCHAR(255),
    HideMenu VARCHAR(1)
);

