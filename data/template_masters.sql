-- The company masters template: copied to M<company>.sdb when a company is
-- made, after which company creation stamps NewId on the shipped rows.

-- One transaction, so that the new file is written in one go.

-- Products. Column order is part of the format: one writer inserts by
-- position.
CREATE TABLE PrdMst (
    PrdId INTEGER PRIMARY KEY,
    NewID SMALLINT,
    PrdName VARCHAR(200),
    PrdSpec VARCHAR(250),
    PrdCode VARCHAR(20),
    Prdtype VARCHAR(1),
    PrdGrpId INTEGER,
    PrdUnit1Id INTEGER,
    PrdMinLevel DOUBLE PRECISION,
    PrdMaxLevel DOUBLE PRECISION,
    PrdReOrd DOUBLE PRECISION,
    PrdTerifCls VARCHAR(50),
    PrdIdMark VARCHAR(50),
    PrdChaptHead VARCHAR(50),
    PrdNoCtrl VARCHAR(1),
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdId1 INTEGER,
    PrdId2 INTEGER,
    PrdId3 INTEGER,
    PrdId4 INTEGER,
    PrdId5 INTEGER,
    UserId SMALLINT,
    UPC VARCHAR(30),
    UPCBar VARCHAR(30),
    Unit2Id SMALLINT,
    UnitConv DOUBLE PRECISION,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdIdOL INTEGER
);
CREATE INDEX PrdMst_NewId ON PrdMst (NewID);
CREATE INDEX PrdMst_PrdName ON PrdMst (PrdName);
CREATE INDEX PrdMst_PrdCode ON PrdMst (PrdCode);
CREATE INDEX PrdMst_PrdGrpId ON PrdMst (PrdGrpId);
CREATE INDEX PrdMst_PrdUnit1Id ON PrdMst (PrdUnit1Id);
CREATE INDEX PrdMst_PrdId1 ON PrdMst (PrdId1);
CREATE INDEX PrdMst_PrdId2 ON PrdMst (PrdId2);
CREATE INDEX PrdMst_PrdId3 ON PrdMst (PrdId3);
CREATE INDEX PrdMst_PrdId4 ON PrdMst (PrdId4);
CREATE INDEX PrdMst_PrdId5 ON PrdMst (PrdId5);
CREATE INDEX PrdMst_UPCBar ON PrdMst (UPCBar);
CREATE INDEX PrdMst_LocId ON PrdMst (LocId);

-- Units of measure. Unit 1 is shipped: products added by name take it.
CREATE TABLE UnitMst (
    UnitId INTEGER PRIMARY KEY,
    UnitName VARCHAR(50),
    UnitSName VARCHAR(50),
    Unit2Id INTEGER,
    UnitConv DOUBLE PRECISION,
    MOut INTEGER,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD INTEGER,
    LocIdS INTEGER,
    LocId INTEGER,
    UnitIdOL INTEGER
);
CREATE INDEX UnitMst_UnitName ON UnitMst (UnitName);
CREATE INDEX UnitMst_UnitSName ON UnitMst (UnitSName);
CREATE INDEX UnitMst_LocId ON UnitMst (LocId);
INSERT INTO UnitMst VALUES (1, 'NOS', 'NOS', 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);

-- Account groups. Ids up to 30 are reserved for the shipped groups; the
-- first character of ActGrpExt is "1" for a trading-account group.
CREATE TABLE ActGrpMst (
    ActGrpId INTEGER PRIMARY KEY,
    ActGrpName VARCHAR(50),
    ActGrpCode VARCHAR(20),
    ActGrpType VARCHAR(5),
    NewId SMALLINT,
    OldId SMALLINT,
    ActGrpExt VARCHAR(50),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    ActGrpIdOL INTEGER
);
CREATE INDEX ActGrpMst_NewId_OldId ON ActGrpMst (NewId, OldId);
CREATE INDEX ActGrpMst_ActGrpName ON ActGrpMst (ActGrpName);
CREATE INDEX ActGrpMst_ActGrpType ON ActGrpMst (ActGrpType);
CREATE INDEX ActGrpMst_LocId ON ActGrpMst (LocId);
-- Fixed ids the program relies on: 1 capital, 2 cash, 4 sundry debtors
-- (new customers), 5 sundry creditors (new suppliers), 6 sales, 7 purchase,
-- 8 indirect expenses (commission, rounding), 19 current assets (opening
-- stock and opening difference), 23 salesmen.
INSERT INTO ActGrpMst VALUES (1, 'Capital Account', 'CAP', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (2, 'Cash-in-hand', 'CASH', 'CASH', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (3, 'Bank Accounts', 'BANK', 'BANK', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (4, 'Sundry Debtors', 'SDR', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (5, 'Sundry Creditors', 'SCR', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (6, 'Sales Accounts', 'SALE', 'SALE', 1, 1, '1', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (7, 'Purchase Accounts', 'PURC', 'PURC', 1, 1, '1', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (8, 'Indirect Expenses', 'IEXP', 'EXPN', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (9, 'Direct Expenses', 'DEXP', 'EXPN', 1, 1, '1', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (10, 'Direct Incomes', 'DINC', 'INCO', 1, 1, '1', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (11, 'Indirect Incomes', 'IINC', 'INCO', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (12, 'Duties & Taxes', 'TAX', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (13, 'Current Liabilities', 'CLIA', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (14, 'Provisions', 'PROV', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (15, 'Reserves & Surplus', 'RES', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (16, 'Secured Loans', 'SLN', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (17, 'Unsecured Loans', 'ULN', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (18, 'Bank OD Accounts', 'BOD', 'BANK', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (19, 'Current Assets', 'CAST', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (20, 'Fixed Assets', 'FAST', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (21, 'Investments', 'INV', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (22, 'Loans & Advances (Asset)', 'LADV', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (23, 'Sales Men', 'SMAN', 'EMPY', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (24, 'Deposits (Asset)', 'DEP', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (25, 'Stock-in-hand', 'STK', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (26, 'Suspense Account', 'SUSP', 'LIAB', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (27, 'Misc. Expenses (Asset)', 'MEXP', 'ASST', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActGrpMst VALUES (28, 'Employees', 'EMP', 'EMPY', 1, 1, '0', 0, 0, NULL, NULL, 0, 0, 0, 0);

-- Accounts. Ids up to 30 are reserved for the shipped accounts and for those
-- fixed code adds (13, 14 by the opening balances).
CREATE TABLE ActMst (
    ActId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    ActName VARCHAR(50),
    ActType VARCHAR(10),
    ActGrpId INTEGER,
    ActUsrCode1 VARCHAR(15),
    ActUsrCode2 SMALLINT,
    Mstts SMALLINT,
    UserId SMALLINT,
    CNTId INTEGER,
    SManId INTEGER,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    ActIdOL SMALLINT
);
CREATE INDEX ActMst_NewId_OldId ON ActMst (NewId, OldId);
CREATE INDEX ActMst_ActName ON ActMst (ActName);
CREATE INDEX ActMst_ActGrpId ON ActMst (ActGrpId);
CREATE INDEX ActMst_ActUsrCode1 ON ActMst (ActUsrCode1);
CREATE INDEX ActMst_CNTId ON ActMst (CNTId);
CREATE INDEX ActMst_LocId ON ActMst (LocId);
-- Address and tax registrations of an account: at most one row per account,
-- and none while every detail of the account is empty.
CREATE TABLE ActDet (
    ActId INTEGER,
    MName VARCHAR(50),
    MSirName VARCHAR(50),
    MAdd1 VARCHAR(50),
    MAdd2 VARCHAR(50),
    MAdd3 VARCHAR(100),
    MCity VARCHAR(50),
    MPin VARCHAR(10),
    MState VARCHAR(50),
    MCountry VARCHAR(50),
    MCityId INTEGER,
    MStateId INTEGER,
    MCountryId INTEGER,
    MPhoneR VARCHAR(30),
    MPhoneO VARCHAR(30),
    MPhoneO1 VARCHAR(30),
    MPhoneO2 VARCHAR(30),
    MPhoneO3 VARCHAR(30),
    MPhoneO4 VARCHAR(30),
    MFax VARCHAR(30),
    MWLL VARCHAR(30),
    MMobile VARCHAR(15),
    MEmail VARCHAR(50),
    MURL VARCHAR(50),
    CSTNo VARCHAR(20),
    BSTNo VARCHAR(20),
    ExRegNo VARCHAR(20),
    EccNo VARCHAR(20),
    ExRng VARCHAR(30),
    ExCom VARCHAR(30),
    ExDiv VARCHAR(30),
    MType SMALLINT,
    MOut SMALLINT,
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    MDT VARCHAR(19),
    EDT VARCHAR(19),
    LocId SMALLINT,
    WID INTEGER,
    ActIdOL INTEGER
);
CREATE INDEX ActDet_ActId ON ActDet (ActId);
CREATE INDEX ActDet_LocId ON ActDet (LocId);

-- 1 cash, 2 default sales, 3 default purchase, 23 commission paid,
-- 26 rounding difference of rounded documents.
INSERT INTO ActMst VALUES (1, 1, 1, 'Cash', '', 2, 'CASH', 0, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActMst VALUES (2, 1, 1, 'Sales Account', '', 6, 'SALES', 0, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActMst VALUES (3, 1, 1, 'Purchase Account', '', 7, 'PURC', 0, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActMst VALUES (23, 1, 1, 'Commission', '', 8, 'COMM', 0, 1, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);
INSERT INTO ActMst VALUES (26, 1, 1, 'Rounding', '', 8, 'RND', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);

-- Locations: row 1 is this installation's own shop, higher rows copies of
-- the company's other locations. Rows are written by position.
CREATE TABLE LocMst (
    LocPk SMALLINT PRIMARY KEY,
    LocId SMALLINT,
    NewId SMALLINT,
    LocCode VARCHAR(20),
    LocName VARCHAR(50),
    LocAdd1 VARCHAR(100),
    LocAdd2 VARCHAR(100),
    LocAdd3 VARCHAR(100),
    LocCityId INTEGER,
    LocStateId INTEGER,
    LocCountryId SMALLINT,
    LocPin VARCHAR(10),
    LocPhone1 VARCHAR(50),
    LocPhone2 VARCHAR(50),
    LocFax VARCHAR(20),
    LocEmail VARCHAR(35),
    LocHead1 VARCHAR(50),
    LocHead2 VARCHAR(50),
    LocRmk VARCHAR(50)
);
CREATE INDEX LocMst_LocId ON LocMst (LocId);
CREATE INDEX LocMst_NewId ON LocMst (NewId);
CREATE INDEX LocMst_LocCode ON LocMst (LocCode);
CREATE INDEX LocMst_LocCityId ON LocMst (LocCityId);
CREATE INDEX LocMst_LocStateId ON LocMst (LocStateId);
CREATE INDEX LocMst_LocCountryId ON LocMst (LocCountryId);

-- The five lists of product-name parts; a product names one entry of each
-- (or none). Id first and name third: one screen reads them by position.
CREATE TABLE PrdMst1 (
    PrdId1 INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdName1 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId1OL INTEGER
);
CREATE INDEX PrdMst1_NewId ON PrdMst1 (NewId);
CREATE INDEX PrdMst1_PrdName1 ON PrdMst1 (PrdName1);
CREATE INDEX PrdMst1_LocId ON PrdMst1 (LocId);
CREATE TABLE PrdMst2 (
    PrdId2 INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdName2 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId2OL INTEGER
);
CREATE INDEX PrdMst2_NewId ON PrdMst2 (NewId);
CREATE INDEX PrdMst2_PrdName2 ON PrdMst2 (PrdName2);
CREATE INDEX PrdMst2_LocId ON PrdMst2 (LocId);
CREATE TABLE PrdMst3 (
    PrdId3 INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdName3 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId3OL SMALLINT
);
CREATE INDEX PrdMst3_NewId ON PrdMst3 (NewId);
CREATE INDEX PrdMst3_PrdName3 ON PrdMst3 (PrdName3);
CREATE INDEX PrdMst3_LocId ON PrdMst3 (LocId);
CREATE TABLE PrdMst4 (
    PrdId4 INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdName4 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId4OL SMALLINT
);
CREATE INDEX PrdMst4_NewId ON PrdMst4 (NewId);
CREATE INDEX PrdMst4_PrdName4 ON PrdMst4 (PrdName4);
CREATE INDEX PrdMst4_LocId ON PrdMst4 (LocId);
CREATE TABLE PrdMst5 (
    PrdId5 INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdName5 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId5OL SMALLINT
);
CREATE INDEX PrdMst5_NewId ON PrdMst5 (NewId);
CREATE INDEX PrdMst5_PrdName5 ON PrdMst5 (PrdName5);
CREATE INDEX PrdMst5_LocId ON PrdMst5 (LocId);

-- Product main groups; a main group's two-digit code begins the codes of its
-- sub groups. One general group is shipped so that products added by name
-- always find a group.
CREATE TABLE PrdGrpMn (
    PrdGrpMnId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdGrpMnName VARCHAR(100),
    PrdGrpMnCode VARCHAR(10),
    PrdGrpMnRmk TEXT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdGrpMnIdOL SMALLINT
);
CREATE INDEX PrdGrpMn_NewId ON PrdGrpMn (NewId);
CREATE INDEX PrdGrpMn_PrdGrpMnName ON PrdGrpMn (PrdGrpMnName);
CREATE INDEX PrdGrpMn_LocId ON PrdGrpMn (LocId);
INSERT INTO PrdGrpMn VALUES (1, 1, 'GENERAL', '01', '', 0, 0, NULL, NULL, 0, 0, 0, 0);

-- Product sub groups, each under one main group; the four-character code
-- begins the generated codes of its products.
CREATE TABLE PrdGrpMst (
    PrdGrpId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdGrpMnId INTEGER,
    PrdGrpName VARCHAR(100),
    PrdGrpCode VARCHAR(10),
    PrdGrpRmk TEXT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdGrpIdOL SMALLINT
);
CREATE INDEX PrdGrpMst_NewId ON PrdGrpMst (NewId);
CREATE INDEX PrdGrpMst_PrdGrpMnId ON PrdGrpMst (PrdGrpMnId);
CREATE INDEX PrdGrpMst_PrdGrpName ON PrdGrpMst (PrdGrpName);
CREATE INDEX PrdGrpMst_PrdGrpCode ON PrdGrpMst (PrdGrpCode);
CREATE INDEX PrdGrpMst_LocId ON PrdGrpMst (LocId);
INSERT INTO PrdGrpMst VALUES (1, 1, 1, 'GENERAL', '0101', '', 0, 0, NULL, NULL, 0, 0, 0, 0);

-- Dated rates of products: general rows (RateType "1") and party rows ("2").
-- DefType "2" or "3" makes PrdId a sub group or main group (tax rows).
CREATE TABLE PrtyWRate (
    PrtyWRateId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdId INTEGER,
    RateType VARCHAR(2),
    RateDate VARCHAR(19),
    ActId INTEGER,
    PurRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    MRP DOUBLE PRECISION,
    DiscRate DOUBLE PRECISION,
    DiscVal DOUBLE PRECISION,
    MarkRate DOUBLE PRECISION,
    MarkVal DOUBLE PRECISION,
    UserId SMALLINT,
    TaxType SMALLINT,
    TaxRate DOUBLE PRECISION,
    RateA DOUBLE PRECISION,
    RateB DOUBLE PRECISION,
    RateC DOUBLE PRECISION,
    RateD DOUBLE PRECISION,
    RateE DOUBLE PRECISION,
    DiscRateA DOUBLE PRECISION,
    DiscRateB DOUBLE PRECISION,
    DiscRateC DOUBLE PRECISION,
    DiscRateD DOUBLE PRECISION,
    DefType VARCHAR(2) DEFAULT '1',
    WSQty DOUBLE PRECISION,
    WSMethod VARCHAR(50),
    WSRate DOUBLE PRECISION,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT
);
CREATE INDEX PrtyWRate_NewId ON PrtyWRate (NewId);
CREATE INDEX PrtyWRate_PrdId_RateType_RateDate ON PrtyWRate (PrdId, RateType, RateDate);
CREATE INDEX PrtyWRate_ActId ON PrtyWRate (ActId);
CREATE INDEX PrtyWRate_RateDate ON PrtyWRate (RateDate);
CREATE INDEX PrtyWRate_UserId ON PrtyWRate (UserId);
CREATE INDEX PrtyWRate_LocId ON PrtyWRate (LocId);

-- Retail codes typed by the user (code style 5): the product and last rates
-- of each code of a company.
CREATE TABLE RtlCd (
    RtlCdId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    RtlCode VARCHAR(50),
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    PurRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    Rate1 DOUBLE PRECISION,
    Rate2 DOUBLE PRECISION,
    Rate3 DOUBLE PRECISION,
    Qty1 DOUBLE PRECISION,
    Qty2 DOUBLE PRECISION,
    RtlCdExt VARCHAR(50)
);
CREATE INDEX RtlCd_NewId_RtlCode ON RtlCd (NewId, RtlCode);
CREATE INDEX RtlCd_NewId_TrimCode ON RtlCd (NewId, trim(RtlCode));
-- The retail purchase screen finds a scanned code trimmed and in capitals.
CREATE INDEX RtlCd_NewId_UpperCode ON RtlCd (NewId, upper(trim(RtlCode)));
CREATE INDEX RtlCd_PrdId ON RtlCd (PrdId);

-- Captions of the five parts lists, one row per company.
CREATE TABLE PrdCaption (
    PrdCapId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    Cap1 VARCHAR(50),
    Cap2 VARCHAR(50),
    Cap3 VARCHAR(50),
    Cap4 VARCHAR(50),
    Cap5 VARCHAR(50)
);
CREATE INDEX PrdCaption_NewId ON PrdCaption (NewId);
INSERT INTO PrdCaption VALUES (1, 1, 1, 'Part1', 'Part2', 'Part3', 'Part4', 'Part5');

-- The company's extra product fields and their entry rule.
CREATE TABLE PrdFld (
    PrdFldId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdFldName VARCHAR(50),
    PrdFldValId VARCHAR(1)
);
CREATE INDEX PrdFld_NewId ON PrdFld (NewId);

-- The notes a cash deposit counts, by face value; "-1" stands for coins.
CREATE TABLE NoteMst (
    Note VARCHAR(10)
);
INSERT INTO NoteMst VALUES ('1000'), ('500'), ('100'), ('50'), ('20'), ('10'), ('-1');

-- Messages printed on documents. Ids 1 to 10 are reserved and shipped
-- blank, one per document type that prints its message.
CREATE TABLE MsgMst (
    MsgMstId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    DocId SMALLINT,
    Msg TEXT
);
CREATE INDEX MsgMst_NewId ON MsgMst (NewId);
CREATE INDEX MsgMst_DocId ON MsgMst (DocId);
INSERT INTO MsgMst VALUES (1, 1, 135, ' ');
INSERT INTO MsgMst VALUES (2, 1, 134, ' ');
INSERT INTO MsgMst VALUES (3, 1, 141, ' ');
INSERT INTO MsgMst VALUES (4, 1, 142, ' ');
INSERT INTO MsgMst VALUES (5, 1, 7, ' ');
INSERT INTO MsgMst VALUES (6, 1, 11, ' ');
INSERT INTO MsgMst VALUES (7, 1, 10, ' ');
INSERT INTO MsgMst VALUES (8, 1, 77, ' ');
INSERT INTO MsgMst VALUES (9, 1, 67, ' ');
INSERT INTO MsgMst VALUES (10, 1, 0, ' ');

-- A product's values of the company's extra product fields.
CREATE TABLE PrdDetFld (
    PrdDetFldId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    PrdFldId INTEGER,
    PrdFldVal VARCHAR(255)
);
CREATE INDEX PrdDetFld_PrdId ON PrdDetFld (PrdId, PrdFldId);
CREATE INDEX PrdDetFld_PrdFldId ON PrdDetFld (PrdFldId);

-- Numbering runs of transaction kinds: each row starts a run at its date.
CREATE TABLE TblNo (
    TrnCode INTEGER,
    StDate VARCHAR(19),
    BillNoId INTEGER
);
CREATE INDEX TblNo_TrnCode ON TblNo (TrnCode, StDate);

-- The company's terms, quoted on quotations with a value of their own.
CREATE TABLE TermMst (
    TermId INTEGER PRIMARY KEY,
    TermName VARCHAR(255),
    LocId SMALLINT,
    MOut SMALLINT,
    MDT VARCHAR(19),
    EDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    WID INTEGER,
    TermIdOL SMALLINT
);
CREATE INDEX TermMst_TermName ON TermMst (TermName);

-- A product's name and description in the second language, at most one
-- row per product.
CREATE TABLE PrdMstOL (
    PrdMstOLID INTEGER PRIMARY KEY,
    PrdId INTEGER,
    PrdName VARCHAR(200),
    PrdSpec VARCHAR(200)
);
CREATE INDEX PrdMstOL_PrdId ON PrdMstOL (PrdId);

-- The suppliers of a product, from a date, with the supplier's own code.
CREATE TABLE PrdSource (
    PrdSourceId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    PrdSourceDt VARCHAR(19),
    ActId INTEGER,
    SupplCode VARCHAR(50)
);
CREATE INDEX PrdSource_PrdId ON PrdSource (PrdId);
CREATE INDEX PrdSource_ActId ON PrdSource (ActId);

-- Planner statistics. A file holds one company (and a year file one year):
-- the company, year, status, location and user columns match nearly every
-- row, so their indexes never narrow a search. Without statistics SQLite
-- would count them as selective and could search, say, a product's stock
-- through the index of the whole year instead of the product's. These rows
-- tell it the truth; a later ANALYZE replaces them with measured figures.
-- (SQLite only: another database engine skips this block.)
ANALYZE sqlite_master;
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst', 'PrdMst_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst', 'PrdMst_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('UnitMst', 'UnitMst_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('ActMst', 'ActMst_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('ActMst', 'ActMst_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst1', 'PrdMst1_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst1', 'PrdMst1_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst2', 'PrdMst2_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst2', 'PrdMst2_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst3', 'PrdMst3_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst3', 'PrdMst3_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst4', 'PrdMst4_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst4', 'PrdMst4_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst5', 'PrdMst5_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdMst5', 'PrdMst5_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdGrpMn', 'PrdGrpMn_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdGrpMn', 'PrdGrpMn_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdGrpMst', 'PrdGrpMst_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdGrpMst', 'PrdGrpMst_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrtyWRate', 'PrtyWRate_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrtyWRate', 'PrtyWRate_UserId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrtyWRate', 'PrtyWRate_LocId', '1000000 1000000');

-- Extra header fields that a company defines per document type (SPFldMst)
-- and per voucher type (File1FldMst); the entry grids of extra fields list
-- them by name.
CREATE TABLE SPFldMst (
    SPFldId INTEGER PRIMARY KEY,
    SPFldNewId SMALLINT,
    SPFldDocType VARCHAR(2),
    SPFldDocId SMALLINT,
    SPFldName VARCHAR(20),
    SPFldValid VARCHAR(2)
);
CREATE INDEX SPFldMst_SPFldNewId ON SPFldMst (SPFldNewId);
CREATE INDEX SPFldMst_SPFldDocId ON SPFldMst (SPFldDocId);
CREATE INDEX SPFldMst_SPFldValid ON SPFldMst (SPFldValid);

CREATE TABLE File1FldMst (
    File1FldId INTEGER PRIMARY KEY,
    File1FldNewId SMALLINT,
    File1FldDocType VARCHAR(2),
    File1FldDocId SMALLINT,
    File1FldName VARCHAR(20),
    File1FldValid VARCHAR(2)
);
CREATE INDEX File1FldMst_File1FldNewId ON File1FldMst (File1FldNewId);
CREATE INDEX File1FldMst_File1FldDocId ON File1FldMst (File1FldDocId);

-- The bank accounts that take card and cheque payments, per company and the
-- date from which they apply.
CREATE TABLE ActDef2 (
    ActDef2Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    CrdDate VARCHAR(10),
    CrdActId1 INTEGER,
    CrdActId2 INTEGER
);
CREATE INDEX ActDef2_NewId_CrdDate ON ActDef2 (NewId, CrdDate);

-- Account pairs by kind; kind 1 is the account for gift-voucher, CLP and
-- other payments.
CREATE TABLE ActDef3 (
    ActDef3Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    TypeId SMALLINT,
    ActId1 INTEGER,
    ActId2 INTEGER,
    ActDef3Ext VARCHAR(50)
);
CREATE INDEX ActDef3_NewId_TypeId ON ActDef3 (NewId, TypeId);
CREATE INDEX ActDef3_ActId1 ON ActDef3 (ActId1);
CREATE INDEX ActDef3_ActId2 ON ActDef3 (ActId2);

-- Credit terms of an account: the highest debit balance allowed and the
-- credit days that entry screens copy into a bill's due days. Kept when the
-- account is deleted; a missing row reads as amount 0 and days 0.
CREATE TABLE ActLimit (
    ActLimitId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    ActLimitDr DOUBLE PRECISION,
    ActLimitDays SMALLINT,
    ActLimitExt1 DOUBLE PRECISION,
    ActLimitExt2 VARCHAR(50),
    ActId INTEGER
);
CREATE INDEX ActLimit_NewId ON ActLimit (NewId);
CREATE INDEX ActLimit_ActId ON ActLimit (ActId);

-- Address look-up lists; no company column. Cities are added by the account
-- masters; states and countries come with the template.
CREATE TABLE CityMst (
    CityId INTEGER PRIMARY KEY,
    CityCode VARCHAR(4),
    CityName VARCHAR(50),
    StateId INTEGER
);
CREATE INDEX CityMst_CityName ON CityMst (CityName);
CREATE TABLE StateMst (
    StateId INTEGER PRIMARY KEY,
    StateCode VARCHAR(4),
    StateName VARCHAR(50),
    CountryId SMALLINT
);
CREATE INDEX StateMst_StateName ON StateMst (StateName);
CREATE TABLE CountryMst (
    CountryId SMALLINT PRIMARY KEY,
    CountryCode VARCHAR(4),
    CountryName VARCHAR(50)
);
CREATE INDEX CountryMst_CountryName ON CountryMst (CountryName);
INSERT INTO CountryMst VALUES (1, 'IN', 'India');
INSERT INTO StateMst VALUES (1, 'AP', 'Andhra Pradesh', 1);
INSERT INTO StateMst VALUES (2, 'AR', 'Arunachal Pradesh', 1);
INSERT INTO StateMst VALUES (3, 'AS', 'Assam', 1);
INSERT INTO StateMst VALUES (4, 'BR', 'Bihar', 1);
INSERT INTO StateMst VALUES (5, 'CG', 'Chhattisgarh', 1);
INSERT INTO StateMst VALUES (6, 'GA', 'Goa', 1);
INSERT INTO StateMst VALUES (7, 'GJ', 'Gujarat', 1);
INSERT INTO StateMst VALUES (8, 'HR', 'Haryana', 1);
INSERT INTO StateMst VALUES (9, 'HP', 'Himachal Pradesh', 1);
INSERT INTO StateMst VALUES (10, 'JH', 'Jharkhand', 1);
INSERT INTO StateMst VALUES (11, 'KA', 'Karnataka', 1);
INSERT INTO StateMst VALUES (12, 'KL', 'Kerala', 1);
INSERT INTO StateMst VALUES (13, 'MP', 'Madhya Pradesh', 1);
INSERT INTO StateMst VALUES (14, 'MH', 'Maharashtra', 1);
INSERT INTO StateMst VALUES (15, 'MN', 'Manipur', 1);
INSERT INTO StateMst VALUES (16, 'ML', 'Meghalaya', 1);
INSERT INTO StateMst VALUES (17, 'MZ', 'Mizoram', 1);
INSERT INTO StateMst VALUES (18, 'NL', 'Nagaland', 1);
INSERT INTO StateMst VALUES (19, 'OD', 'Odisha', 1);
INSERT INTO StateMst VALUES (20, 'PB', 'Punjab', 1);
INSERT INTO StateMst VALUES (21, 'RJ', 'Rajasthan', 1);
INSERT INTO StateMst VALUES (22, 'SK', 'Sikkim', 1);
INSERT INTO StateMst VALUES (23, 'TN', 'Tamil Nadu', 1);
INSERT INTO StateMst VALUES (24, 'TS', 'Telangana', 1);
INSERT INTO StateMst VALUES (25, 'TR', 'Tripura', 1);
INSERT INTO StateMst VALUES (26, 'UP', 'Uttar Pradesh', 1);
INSERT INTO StateMst VALUES (27, 'UK', 'Uttarakhand', 1);
INSERT INTO StateMst VALUES (28, 'WB', 'West Bengal', 1);
INSERT INTO StateMst VALUES (29, 'AN', 'Andaman and Nicobar Islands', 1);
INSERT INTO StateMst VALUES (30, 'CH', 'Chandigarh', 1);
INSERT INTO StateMst VALUES (31, 'DD', 'Dadra and Nagar Haveli and Daman and Diu', 1);
INSERT INTO StateMst VALUES (32, 'DL', 'Delhi', 1);
INSERT INTO StateMst VALUES (33, 'JK', 'Jammu and Kashmir', 1);
INSERT INTO StateMst VALUES (34, 'LA', 'Ladakh', 1);
INSERT INTO StateMst VALUES (35, 'LD', 'Lakshadweep', 1);
INSERT INTO StateMst VALUES (36, 'PY', 'Puducherry', 1);

-- The values already used for each extra product field, offered as its
-- pick list.
CREATE TABLE PrdFldValMst (
    PrdFldValId INTEGER PRIMARY KEY,
    PrdFldId INTEGER,
    PrdFldVal VARCHAR(255)
);
CREATE INDEX PrdFldValMst_PrdFldId ON PrdFldValMst (PrdFldId);

-- Partners' shares of the profit in percent, one row per capital account
-- that has a share; the balance sheet divides the profit by them.
CREATE TABLE ActExt (
    ActExtId INTEGER PRIMARY KEY,
    ActId INTEGER,
    CapShare REAL,
    Message VARCHAR(100),
    ActExtExt1 DOUBLE PRECISION,
    ActExtExt2 DOUBLE PRECISION,
    ActExtExt3 VARCHAR(50),
    ActExtExt4 VARCHAR(50)
);
CREATE INDEX ActExt_ActId ON ActExt (ActId);

-- Default accounts of the company that other screens read (SupActId,
-- ByDnActId). An account named here is not deleted.
CREATE TABLE ActDef1 (
    ActDef1Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    SupActId INTEGER,
    ByDnActId INTEGER
);
CREATE INDEX ActDef1_NewId ON ActDef1 (NewId);

-- Salesman incentive codes: a short code (stored trimmed) and its amount.
-- The counter finds a bill line's code back by the amount.
CREATE TABLE ComMst (
    CommId INTEGER PRIMARY KEY,
    CommCode VARCHAR(20),
    CommAmt DOUBLE PRECISION
);
CREATE INDEX ComMst_CommAmt ON ComMst (CommAmt);

-- The incentive rate of each product of a sub group, with the effective date
-- of the sub group's last save. Rows exist only for rates above 0.
CREATE TABLE PrdIncen (
    PrdIncenId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdGrpMnId INTEGER,
    PrdGrpId INTEGER,
    PrdId INTEGER,
    IncenEffDt VARCHAR(19),
    IncenRate DOUBLE PRECISION
);
CREATE INDEX PrdIncen_NewId_Groups ON PrdIncen (NewId, PrdGrpMnId, PrdGrpId);
CREATE INDEX PrdIncen_PrdId ON PrdIncen (PrdId);

-- The look-ups of a product by name or code typed on an entry line, with
-- blanks around and letter case aside.
CREATE INDEX PrdMst_NameKey ON PrdMst (upper(trim(PrdName)));
CREATE INDEX PrdMst_CodeKey ON PrdMst (upper(trim(PrdCode)));

-- The extra fields that document lines may carry, per company and document
-- type (134 purchase invoice, 135 sales invoice).
CREATE TABLE SPDetFldMst (
    SPDetFldId SMALLINT PRIMARY KEY,
    SPDetFldNewId SMALLINT,
    SPDetFldDocType VARCHAR(2),
    SPDetFldDocId SMALLINT,
    SPDetFldName VARCHAR(20),
    SPDetFldValid VARCHAR(2)
);
CREATE INDEX SPDetFldMst_NewId_DocId ON SPDetFldMst (SPDetFldNewId, SPDetFldDocId);
CREATE INDEX SPDetFldMst_Valid ON SPDetFldMst (SPDetFldValid);

-- Copies of other locations' product masters, put here by the component
-- that delivers documents in transit; one set of rows per location, told
-- apart by LocId. The ids they carry are those of that location: the
-- product, its group and main group, its name parts and its units are
-- matched here by name or copied into this location's masters.
CREATE TABLE PrdMstOL1 (
    PrdIdOL INTEGER,
    LocId SMALLINT,
    NewID SMALLINT,
    PrdName VARCHAR(200),
    PrdSpec VARCHAR(250),
    PrdCode VARCHAR(20),
    Prdtype VARCHAR(1),
    PrdGrpId INTEGER,
    PrdUnit1Id INTEGER,
    PrdMinLevel DOUBLE PRECISION,
    PrdMaxLevel DOUBLE PRECISION,
    PrdReOrd DOUBLE PRECISION,
    PrdTerifCls VARCHAR(50),
    PrdIdMark VARCHAR(50),
    PrdChaptHead VARCHAR(50),
    PrdNoCtrl VARCHAR(1),
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdId1 INTEGER,
    PrdId2 INTEGER,
    PrdId3 INTEGER,
    PrdId4 INTEGER,
    PrdId5 INTEGER,
    UserId SMALLINT,
    UPC VARCHAR(30),
    UPCBar VARCHAR(30),
    Unit2Id SMALLINT,
    UnitConv DOUBLE PRECISION,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    PRIMARY KEY (PrdIdOL, LocId)
);
CREATE TABLE PrdGrpMstOL (
    PrdGrpId INTEGER PRIMARY KEY,
    PrdGrpIdOL INTEGER,
    LocId SMALLINT,
    NewId SMALLINT,
    PrdGrpMnId INTEGER,
    PrdGrpName VARCHAR(100),
    PrdGrpCode VARCHAR(10),
    PrdGrpRmk TEXT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX PrdGrpMstOL_PrdGrpIdOL_LocId ON PrdGrpMstOL (PrdGrpIdOL, LocId);
CREATE TABLE PrdGrpMnOL (
    PrdGrpMnId INTEGER PRIMARY KEY,
    PrdGrpMnIdOL INTEGER,
    LocId SMALLINT,
    NewId SMALLINT,
    PrdGrpMnName VARCHAR(100),
    PrdGrpMnCode VARCHAR(10),
    PrdGrpMnRmk TEXT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX PrdGrpMnOL_PrdGrpMnIdOL_LocId ON PrdGrpMnOL (PrdGrpMnIdOL, LocId);
CREATE TABLE PrdMst1OL (
    PrdId1 INTEGER,
    NewId SMALLINT,
    PrdName1 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId1OL INTEGER,
    PRIMARY KEY (PrdId1, LocId)
);
CREATE TABLE PrdMst2OL (
    PrdId2 INTEGER,
    NewId SMALLINT,
    PrdName2 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId2OL INTEGER,
    PRIMARY KEY (PrdId2, LocId)
);
CREATE TABLE PrdMst3OL (
    PrdId3 INTEGER,
    NewId SMALLINT,
    PrdName3 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId3OL INTEGER,
    PRIMARY KEY (PrdId3, LocId)
);
CREATE TABLE PrdMst4OL (
    PrdId4 INTEGER,
    NewId SMALLINT,
    PrdName4 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId4OL INTEGER,
    PRIMARY KEY (PrdId4, LocId)
);
CREATE TABLE PrdMst5OL (
    PrdId5 INTEGER,
    NewId SMALLINT,
    PrdName5 VARCHAR(40),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdId5OL INTEGER,
    PRIMARY KEY (PrdId5, LocId)
);
CREATE TABLE UnitMstOL (
    UnitIdOL INTEGER,
    LocId SMALLINT,
    UnitName VARCHAR(50),
    PRIMARY KEY (UnitIdOL, LocId)
);

-- Product sets.
CREATE TABLE PrdSetMst (
    PrdSetId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdSetIdOL SMALLINT
);
CREATE INDEX PrdSetMst_NewId ON PrdSetMst (NewId);

-- Dated salesman incentive rates by main group, group or product.
CREATE TABLE PrdIncentive (
    PrdIncenId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrdIncenDate VARCHAR(19),
    PrdGrpMnId INTEGER,
    PrdGrpId INTEGER,
    PrdId INTEGER,
    IncenType SMALLINT,
    IncenRate DOUBLE PRECISION,
    IncenVal DOUBLE PRECISION
);
CREATE INDEX PrdIncentive_NewId ON PrdIncentive (NewId);
CREATE INDEX PrdIncentive_PrdGrpMnId ON PrdIncentive (PrdGrpMnId);
CREATE INDEX PrdIncentive_PrdGrpId ON PrdIncentive (PrdGrpId);
CREATE INDEX PrdIncentive_PrdId ON PrdIncentive (PrdId);
