-- The contacts database shared by every company: customers and their
-- addresses, kinds and loyalty points. Its tables are added here together
-- with the customer screens that write them.

-- The points each bill earned, one row per company, year and bill (Part
-- 7.101): written by the points recalculation and the MRP billing screen.
CREATE TABLE SchmPnt (
    SchmPntId INTEGER PRIMARY KEY,
    CNTId INTEGER,
    SchmMstId SMALLINT,
    NewId SMALLINT,
    OldId SMALLINT,
    SPId INTEGER,
    BillNo VARCHAR(20),
    BillDate VARCHAR(19),
    BillAmt DOUBLE PRECISION,
    PntsEarned DOUBLE PRECISION,
    PntsRedeem DOUBLE PRECISION,
    PntsExt1 DOUBLE PRECISION,
    PntsExt2 VARCHAR(20)
);
CREATE INDEX SchmPnt_NewId_OldId_SPId ON SchmPnt (NewId, OldId, SPId);
CREATE INDEX SchmPnt_CNTId_NewId ON SchmPnt (CNTId, NewId);

-- Customer categories by total purchase amount: a customer belongs to the
-- category with the highest CNTCatAmt not above his purchases. The program
-- never writes them; these come with the contacts database.
CREATE TABLE CNTCat (
    CNTCatId SMALLINT PRIMARY KEY,
    CNTCatName VARCHAR(30),
    CNTCatAmt DOUBLE PRECISION,
    CNTCatExt VARCHAR(50)
);
INSERT INTO CNTCat VALUES (1, 'SILVER', 5000, '');
INSERT INTO CNTCat VALUES (2, 'GOLD', 25000, '');
INSERT INTO CNTCat VALUES (3, 'PLATINUM', 100000, '');

-- Contacts: one row per customer of any company, its columns in this order
-- (the account master inserts all 25 by position). The prints read the
-- code and the three parts of the name.
CREATE TABLE CNTMst (
    CNTId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    CNTCode VARCHAR(20),
    FName VARCHAR(50),
    MName VARCHAR(50),
    LName VARCHAR(50),
    NickName VARCHAR(50),
    CNTTypeId SMALLINT,
    PrdCatId SMALLINT,
    ProfnId INTEGER,
    DateBirth VARCHAR(19),
    DateMarriage VARCHAR(19),
    CreditCrdId SMALLINT,
    CreditCrdNo VARCHAR(50),
    DebitCrdId SMALLINT,
    DebitCrdNo VARCHAR(50),
    PetroCrdId SMALLINT,
    PetroCrdNo VARCHAR(50),
    ITNo VARCHAR(50),
    ActId INTEGER,
    STRegNo VARCHAR(50),
    CNTExt1 VARCHAR(50),
    CNTExt2 VARCHAR(50),
    JoinDate VARCHAR(19),
    Stts VARCHAR(2)
);
CREATE INDEX CNTMst_NewId ON CNTMst (NewId);
CREATE INDEX CNTMst_ActId ON CNTMst (ActId);

-- Addresses and phones of a contact, its 17 columns in this order (the
-- account master inserts them by position). CityId names a CityMst row of
-- the company's masters; 0 when none.
CREATE TABLE CNTAdd (
    CNTAddId INTEGER PRIMARY KEY,
    CNTId INTEGER,
    AddId SMALLINT,
    Add1 VARCHAR(100),
    Add2 VARCHAR(100),
    Add3 VARCHAR(100),
    CityId INTEGER,
    PhoneO1 VARCHAR(30),
    PhoneO2 VARCHAR(30),
    PhoneO3 VARCHAR(30),
    PhoneO4 VARCHAR(30),
    PhoneO5 VARCHAR(30),
    PhoneOD VARCHAR(30),
    Mobile1 VARCHAR(15),
    Mobile2 VARCHAR(15),
    Fax VARCHAR(30),
    Email VARCHAR(50)
);
CREATE INDEX CNTAdd_CNTId ON CNTAdd (CNTId);

-- The walk-in customer, the party of every bill made for no customer in
-- particular; its ledger is the cash account.
INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, NickName, CNTTypeId, PrdCatId,
    ProfnId, CreditCrdId, CreditCrdNo, DebitCrdId, DebitCrdNo, PetroCrdId, PetroCrdNo, ITNo, ActId,
    STRegNo, CNTExt1, CNTExt2, Stts)
VALUES (9, 0, 'WI', 'Walk In', '', '', '', 1, 1, 0, 0, '', 0, '', 0, '', '', 1, '', '', '', '');

-- Eye prescriptions of customers, each tied to the bill it was made for
-- (SPId, 0 until that bill is saved).
CREATE TABLE CNTOpti (
    CNTOptiId INTEGER PRIMARY KEY,
    CNTId INTEGER,
    OptiDate VARCHAR(19),
    REDSph DOUBLE PRECISION,
    REDCyl DOUBLE PRECISION,
    REDAxis DOUBLE PRECISION,
    REDvision DOUBLE PRECISION,
    REN DOUBLE PRECISION,
    RENvision DOUBLE PRECISION,
    LESph DOUBLE PRECISION,
    LECyl DOUBLE PRECISION,
    LEAxix DOUBLE PRECISION,
    LEVision DOUBLE PRECISION,
    LEN DOUBLE PRECISION,
    LENvision DOUBLE PRECISION,
    IPD VARCHAR(200),
    Remarks VARCHAR(200),
    FUDate VARCHAR(19),
    SPId INTEGER
);
CREATE INDEX CNTOpti_CNTId ON CNTOpti (CNTId);
CREATE INDEX CNTOpti_SPId ON CNTOpti (SPId);
