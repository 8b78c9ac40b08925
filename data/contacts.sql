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
CREATE INDEX SchmPnt_SchmMstId ON SchmPnt (SchmMstId);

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

-- The kinds of a contact, one row per kind it has (CNTTypeId names a
-- CNTType row). The customer master writes them anew at every save.
CREATE TABLE CNTTypeDet (
    CNTTypeDetId INTEGER PRIMARY KEY,
    CNTId INTEGER,
    CNTTypeId SMALLINT
);
CREATE INDEX CNTTypeDet_CNTId ON CNTTypeDet (CNTId);

-- Extra values of a contact, by extra field (ExtId); the product extra-field
-- master refuses to delete a field a contact still uses. Nothing in the
-- program reads more of a contact's details than these side tables name; the
-- customer master clears a contact's rows at every save.
CREATE TABLE CNTExt (
    CNTId INTEGER,
    ExtId INTEGER
);
CREATE INDEX CNTExt_CNTId ON CNTExt (CNTId);
CREATE INDEX CNTExt_ExtId ON CNTExt (ExtId);

-- Business details of a contact.
CREATE TABLE CNTBiz (
    CNTId INTEGER,
    BizDesig VARCHAR(50)
);
CREATE INDEX CNTBiz_CNTId ON CNTBiz (CNTId);

-- Family members of a contact.
CREATE TABLE CNTFmly (
    CNTId INTEGER
);
CREATE INDEX CNTFmly_CNTId ON CNTFmly (CNTId);

-- Contacts related to a contact (CNTId1).
CREATE TABLE CNTRelCNT (
    CNTId1 INTEGER
);
CREATE INDEX CNTRelCNT_CNTId1 ON CNTRelCNT (CNTId1);

-- The kinds of contact, the professions and the kinds of address that the
-- customer master offers. The program never writes them; these come with
-- the contacts database.
CREATE TABLE CNTType (
    CNTTypeId SMALLINT PRIMARY KEY,
    CNTName VARCHAR(50)
);
INSERT INTO CNTType VALUES (1, 'Customer');
INSERT INTO CNTType VALUES (2, 'Supplier');
INSERT INTO CNTType VALUES (3, 'Employee');
INSERT INTO CNTType VALUES (4, 'Friend');

CREATE TABLE ProfnMst (
    ProfnId INTEGER PRIMARY KEY,
    ProfnName VARCHAR(50)
);
INSERT INTO ProfnMst VALUES (1, 'Business');
INSERT INTO ProfnMst VALUES (2, 'Service');
INSERT INTO ProfnMst VALUES (3, 'Doctor');
INSERT INTO ProfnMst VALUES (4, 'Teacher');
INSERT INTO ProfnMst VALUES (5, 'Student');

CREATE TABLE AddMst (
    AddId SMALLINT PRIMARY KEY,
    AddName VARCHAR(50)
);
INSERT INTO AddMst VALUES (1, 'Residence');
INSERT INTO AddMst VALUES (2, 'Office');
INSERT INTO AddMst VALUES (3, 'Shop');
