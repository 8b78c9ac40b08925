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

-- Pack quantities of the counter bills under way, as the year keeps them,
-- each row marked with the counter window that owns it (TempLanId).
CREATE TABLE SpDetQty (
    SPDetQtyId INTEGER PRIMARY KEY,
    SPDetId INTEGER,
    Qty1 DOUBLE PRECISION,
    Qty2 DOUBLE PRECISION,
    Qty3 DOUBLE PRECISION,
    Qty4 DOUBLE PRECISION,
    Qty5 DOUBLE PRECISION,
    PrdId INTEGER,
    Extra INTEGER,
    SPId INTEGER,
    SrNo SMALLINT,
    TempId SMALLINT,
    TempLanId SMALLINT
);
CREATE INDEX SpDetQty_TempLanId ON SpDetQty (TempLanId, SrNo);
CREATE INDEX SpDetQty_SPId ON SpDetQty (SPId);

-- Goods brought back with a bill under way: the scratch return header (the
-- layout of SP; UpInd 1 when the row was added, 2 when rewritten) and its
-- lines (the layout of SPDet), posted with the bill when it is saved.
CREATE TABLE SPT (
    SPId INTEGER PRIMARY KEY,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    NewId SMALLINT,
    OldId SMALLINT,
    DocId SMALLINT,
    DocDate VARCHAR(19),
    Grp1Id INTEGER,
    Act1Id INTEGER,
    Grp2Id INTEGER,
    Act2Id INTEGER,
    CNTId INTEGER,
    SManId INTEGER,
    UserId SMALLINT,
    LocId SMALLINT,
    SttsId VARCHAR(10),
    DueDays VARCHAR(10),
    DcNo VARCHAR(20),
    DcDate VARCHAR(19),
    PONo VARCHAR(20),
    PODate VARCHAR(19),
    BillNo VARCHAR(20),
    BillDate VARCHAR(19),
    DispThrough VARCHAR(50),
    DispDocNo VARCHAR(20),
    DispDocDate VARCHAR(19),
    Destination VARCHAR(100),
    TermsDelevary VARCHAR(100),
    DiscRate DOUBLE PRECISION,
    DiscVal DOUBLE PRECISION,
    STaxType VARCHAR(10),
    STaxRate DOUBLE PRECISION,
    STaxVal DOUBLE PRECISION,
    SurRate DOUBLE PRECISION,
    SurVal DOUBLE PRECISION,
    TOTRate DOUBLE PRECISION,
    TOTVal DOUBLE PRECISION,
    AddOthRate DOUBLE PRECISION,
    AddOthVal DOUBLE PRECISION,
    LessOthRate DOUBLE PRECISION,
    LessOthVal DOUBLE PRECISION,
    AmtRct DOUBLE PRECISION,
    RoundUp DOUBLE PRECISION,
    IssDate VARCHAR(19),
    IssTime VARCHAR(10),
    RemvDate VARCHAR(19),
    RemvTime VARCHAR(50),
    DocRmk VARCHAR(255),
    File1Id INTEGER,
    VehNo VARCHAR(20),
    LRNo VARCHAR(20),
    LRDate VARCHAR(19),
    FreightType VARCHAR(10),
    FreightVal DOUBLE PRECISION,
    TPTName VARCHAR(100),
    UpStk VARCHAR(1),
    LinkId INTEGER,
    DCGRN INTEGER,
    Add1Val DOUBLE PRECISION,
    Add2Val DOUBLE PRECISION,
    Col1Val DOUBLE PRECISION,
    EDVal DOUBLE PRECISION,
    EcessVal DOUBLE PRECISION,
    HECessVal DOUBLE PRECISION,
    InsRate DOUBLE PRECISION,
    InsVal DOUBLE PRECISION,
    STax1Val DOUBLE PRECISION,
    DiscVal3 DOUBLE PRECISION,
    SPPnts DOUBLE PRECISION,
    SPPntsVal DOUBLE PRECISION,
    PayCash DOUBLE PRECISION,
    PayCard DOUBLE PRECISION,
    PayCredit DOUBLE PRECISION,
    PayCheque DOUBLE PRECISION,
    PayCarried DOUBLE PRECISION,
    PayCarry DOUBLE PRECISION,
    CardName VARCHAR(20),
    CardNo VARCHAR(20),
    PayOther DOUBLE PRECISION,
    PayGV DOUBLE PRECISION,
    ReturnAmt DOUBLE PRECISION,
    SPExt1 VARCHAR(50),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    SPIdOL INTEGER,
    UpInd SMALLINT
);
CREATE TABLE SPDetT (
    SPDetId INTEGER PRIMARY KEY,
    SPId INTEGER,
    SrNo SMALLINT,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    UnitId SMALLINT,
    Rate DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    RetlCode VARCHAR(50),
    Disc1Rate DOUBLE PRECISION,
    Disc1Val DOUBLE PRECISION,
    Disc2Rate DOUBLE PRECISION,
    Disc2Val DOUBLE PRECISION,
    ExRate DOUBLE PRECISION,
    ExPUnit DOUBLE PRECISION,
    RgEntNo VARCHAR(50),
    RgPgNo VARCHAR(50),
    PrdExt3 VARCHAR(50),
    PrdExt4 VARCHAR(50),
    PrdExt5 VARCHAR(50),
    Qty1 DOUBLE PRECISION,
    Qty2 DOUBLE PRECISION,
    Qty3 DOUBLE PRECISION,
    Qty4 DOUBLE PRECISION,
    ExVal DOUBLE PRECISION,
    SubRate DOUBLE PRECISION,
    ExumRate DOUBLE PRECISION,
    EduRate DOUBLE PRECISION,
    EduVal DOUBLE PRECISION,
    Disc3Rate DOUBLE PRECISION,
    Disc3Val DOUBLE PRECISION,
    Pnts DOUBLE PRECISION,
    PrdExt6 DOUBLE PRECISION,
    ExpDate VARCHAR(19),
    WSRate DOUBLE PRECISION,
    LandRate DOUBLE PRECISION,
    TaxType VARCHAR(2),
    STRate DOUBLE PRECISION,
    STVal DOUBLE PRECISION,
    SalesRate DOUBLE PRECISION,
    LessRate1 DOUBLE PRECISION,
    LessVal1 DOUBLE PRECISION,
    AddRate1 DOUBLE PRECISION,
    AddVal1 DOUBLE PRECISION,
    DRemark VARCHAR(50),
    Unit1Id SMALLINT,
    PackDate VARCHAR(19),
    DetSManId INTEGER,
    DRemark1 TEXT,
    QtyLbl DOUBLE PRECISION
);
CREATE INDEX SPDetT_SPId ON SPDetT (SPId);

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

-- One row per bar-code label to print, emptied and refilled at every print.
CREATE TABLE TblPrintLbl (
    PrintId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    RetlCode VARCHAR(20),
    MRPRate DOUBLE PRECISION,
    DiscRate DOUBLE PRECISION,
    WSQty DOUBLE PRECISION,
    WSRate DOUBLE PRECISION,
    DatePack VARCHAR(19),
    DateExp VARCHAR(19),
    Remarks VARCHAR(50),
    CompName VARCHAR(100),
    CompAdd VARCHAR(100),
    CompPhone VARCHAR(50),
    Tax VARCHAR(15),
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdExt3 VARCHAR(50),
    PrdExt4 VARCHAR(50),
    PrdExt5 VARCHAR(50),
    PrdExt1Val VARCHAR(100),
    PrdExt2Val VARCHAR(100),
    PrdExt3Val VARCHAR(100),
    PrdExt4Val VARCHAR(100),
    PrdExt5Val VARCHAR(100),
    SrNo INTEGER,
    RgEntNo VARCHAR(50),
    BillNo VARCHAR(50),
    ProdCode VARCHAR(50)
);
-- Emptied with TblPrintLbl before every fill; its columns are those of TblPrintLbl.
CREATE TABLE TblPrintLblExt (
    PrintId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    RetlCode VARCHAR(20),
    MRPRate DOUBLE PRECISION,
    DiscRate DOUBLE PRECISION,
    WSQty DOUBLE PRECISION,
    WSRate DOUBLE PRECISION,
    DatePack VARCHAR(19),
    DateExp VARCHAR(19),
    Remarks VARCHAR(50),
    CompName VARCHAR(100),
    CompAdd VARCHAR(100),
    CompPhone VARCHAR(50),
    Tax VARCHAR(15),
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdExt3 VARCHAR(50),
    PrdExt4 VARCHAR(50),
    PrdExt5 VARCHAR(50),
    PrdExt1Val VARCHAR(100),
    PrdExt2Val VARCHAR(100),
    PrdExt3Val VARCHAR(100),
    PrdExt4Val VARCHAR(100),
    PrdExt5Val VARCHAR(100),
    SrNo INTEGER,
    RgEntNo VARCHAR(50),
    BillNo VARCHAR(50),
    ProdCode VARCHAR(50)
);

-- Ledger lines of one run of a ledger report (account, multiple, cash and
-- bank ledgers): the opening row, then the postings in date order with the
-- running balance. DocIND "0" marks the opening row; a voucher of several
-- lines is a head row and one row per line, its share in InnerCol.
CREATE TABLE ActLedg (
    ActLedgId INTEGER,
    SrNo INTEGER,
    PageNo SMALLINT DEFAULT 0,
    DocGroup INTEGER DEFAULT 0,
    DocDate VARCHAR(19),
    DocNo VARCHAR(20),
    DocType VARCHAR(10),
    DocIND VARCHAR(1),
    Particulars VARCHAR(100),
    Narration VARCHAR(255),
    ChNo VARCHAR(20),
    ChBank VARCHAR(50),
    InnerCol DOUBLE PRECISION DEFAULT 0,
    DrAmt DOUBLE PRECISION DEFAULT 0,
    CrAmt DOUBLE PRECISION DEFAULT 0,
    Interest DOUBLE PRECISION DEFAULT 0,
    BalAmt DOUBLE PRECISION DEFAULT 0,
    TrnId INTEGER DEFAULT 0,
    DocId SMALLINT DEFAULT 0,
    MdlId SMALLINT DEFAULT 0
);
CREATE INDEX ActLedg_ActLedgId ON ActLedg (ActLedgId, SrNo);

-- Ledger lines of one run of the group-wise ledger: the columns of ActLedg
-- and the other side's account and the group stored on its posting. No
-- opening row; a voucher of several lines is a head row (no amounts, no
-- group) and its lines with their own amounts.
CREATE TABLE ActLedgGrp (
    ActLedgId INTEGER,
    SrNo INTEGER,
    PageNo SMALLINT DEFAULT 0,
    DocGroup INTEGER DEFAULT 0,
    DocDate VARCHAR(19),
    DocNo VARCHAR(20),
    DocType VARCHAR(10),
    DocIND VARCHAR(1),
    ActId INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    Particulars VARCHAR(100),
    Narration VARCHAR(255),
    ChNo VARCHAR(20),
    ChBank VARCHAR(50),
    InnerCol DOUBLE PRECISION DEFAULT 0,
    DrAmt DOUBLE PRECISION DEFAULT 0,
    CrAmt DOUBLE PRECISION DEFAULT 0,
    Interest DOUBLE PRECISION DEFAULT 0,
    BalAmt DOUBLE PRECISION DEFAULT 0,
    TrnId INTEGER DEFAULT 0,
    DocId SMALLINT DEFAULT 0,
    MdlId SMALLINT DEFAULT 0
);
CREATE INDEX ActLedgGrp_ActLedgId ON ActLedgGrp (ActLedgId, SrNo);

-- Rows of one run of a trial balance or schedule: the closing balance of
-- each account at a date (debit positive), none for a balance of 0. SrNo
-- counts the accounts examined, so it has gaps where balances were 0.
CREATE TABLE TBStd (
    TBStdId INTEGER,
    SrNo INTEGER,
    Amt DOUBLE PRECISION DEFAULT 0,
    ActId INTEGER,
    ActGrpId INTEGER
);
CREATE INDEX TBStd_TBStdId ON TBStd (TBStdId, SrNo);

-- Rows of one run of a profit and loss account or a balance sheet: two
-- unrelated halves per row (debit side or liabilities on the left, credit
-- side or assets on the right), in sections (1 trading, 2 profit and loss).
-- A half whose account is 0 is a total line (group, stock, free); one with
-- an account is detail under the group above it. The texts hold the longest
-- account name with its capital suffix and the partners' memo lines.
CREATE TABLE PLStd (
    PLStdId INTEGER,
    SrNo SMALLINT,
    Sec SMALLINT,
    Part1 VARCHAR(120),
    val1 DOUBLE PRECISION DEFAULT 0,
    GrpId1 INTEGER DEFAULT 0,
    ActId1 INTEGER DEFAULT 0,
    Part2 VARCHAR(120),
    val2 DOUBLE PRECISION DEFAULT 0,
    GrpId2 INTEGER DEFAULT 0,
    ActId2 INTEGER DEFAULT 0,
    ext VARCHAR(10)
);
CREATE INDEX PLStd_PLStdId ON PLStd (PLStdId, SrNo);

-- The amount each section of a run brings forward from the one before it
-- (the gross result into the profit and loss part).
CREATE TABLE PLStdDiff (
    PLStdId INTEGER,
    Sec SMALLINT,
    PreDiff DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX PLStdDiff_PLStdId ON PLStdDiff (PLStdId, Sec);

-- Stock movement of each product of a run (StkId): stock at the start and
-- the end of the period, typed receipts and issues, rate and sales.
CREATE TABLE StkMnt (
    StkId INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(100),
    PrdCode VARCHAR(50),
    PrdSubGrp VARCHAR(100),
    PrdMnGrp VARCHAR(100),
    Location VARCHAR(255),
    OpQty DOUBLE PRECISION,
    ClStk DOUBLE PRECISION,
    RctQty DOUBLE PRECISION,
    IsuQty DOUBLE PRECISION,
    Rate DOUBLE PRECISION,
    DocId INTEGER,
    MdlId INTEGER,
    Unit VARCHAR(50),
    SalQty DOUBLE PRECISION,
    SalRate DOUBLE PRECISION
);
CREATE INDEX StkMnt_StkId ON StkMnt (StkId);
-- Bar-code-wise stock movement of a run (StkBrId): one row per product,
-- retail code and distinct rate of the code; a figure whose column is
-- switched off stays Null.
CREATE TABLE StkBarCodeMov (
    StkBrId INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(100),
    PrdCode VARCHAR(50),
    PrdSubGrp VARCHAR(100),
    PrdMnGrp VARCHAR(100),
    Rate DOUBLE PRECISION,
    Opening DOUBLE PRECISION,
    Purchase DOUBLE PRECISION,
    SalesRet DOUBLE PRECISION,
    Excess DOUBLE PRECISION,
    Received DOUBLE PRECISION,
    Sales DOUBLE PRECISION,
    PurchaseRet DOUBLE PRECISION,
    Shortage DOUBLE PRECISION,
    Issued DOUBLE PRECISION,
    Balance DOUBLE PRECISION,
    StkValue DOUBLE PRECISION
);
CREATE INDEX StkBarCodeMov_StkBrId ON StkBarCodeMov (StkBrId);
-- Stock position of each product of a run (StkPosId): the stock on a date
-- against the product's minimum and maximum level.
CREATE TABLE StkPos (
    StkPosId INTEGER,
    PrdId INTEGER,
    PrdCode VARCHAR(50),
    PrdName VARCHAR(100),
    PrdSubGrp VARCHAR(100),
    PrdMnGrp VARCHAR(100),
    BalStk DOUBLE PRECISION,
    MinLevel DOUBLE PRECISION,
    MaxLevel DOUBLE PRECISION,
    Dificit DOUBLE PRECISION,
    OverStk DOUBLE PRECISION,
    DocId INTEGER,
    MdlId INTEGER,
    Unit VARCHAR(50)
);
CREATE INDEX StkPos_StkPosId ON StkPos (StkPosId);
-- Stock valuation and moving items of a run (TempTbl1Id): each product's
-- quantity, rate and movement.
CREATE TABLE TempTbl1 (
    TempTbl1Id INTEGER,
    PrdGrpId INTEGER,
    PrdId INTEGER,
    BalQty DOUBLE PRECISION,
    Rate DOUBLE PRECISION,
    totQty DOUBLE PRECISION
);
CREATE INDEX TempTbl1_TempTbl1Id ON TempTbl1 (TempTbl1Id);
-- Product-wise profit of a run (PrdPrftId), in build order by TempId: the
-- opening, purchase and sale rows of each product, or its sale rows with
-- their sale rate (Rate) and unit cost (Profit).
CREATE TABLE PrdPrft (
    PrdPrftId INTEGER,
    TempId INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(100),
    PrdSubGrp VARCHAR(100),
    PrdMnGrp VARCHAR(100),
    DocDate VARCHAR(19),
    DocNo VARCHAR(50),
    DocType VARCHAR(10),
    PartyName VARCHAR(100),
    OpQty DOUBLE PRECISION,
    RctQty DOUBLE PRECISION,
    IsuQty DOUBLE PRECISION,
    ClStk DOUBLE PRECISION,
    Rate DOUBLE PRECISION,
    Profit DOUBLE PRECISION,
    TrnId INTEGER,
    DocId INTEGER,
    MdlId INTEGER,
    DocUnitId INTEGER,
    Unit VARCHAR(50)
);
CREATE INDEX PrdPrft_PrdPrftId ON PrdPrft (PrdPrftId, TempId);

-- Stock ledger of the products of a run (SLId): each product's opening row
-- and its stock lines in date order with the running balance; TempId orders
-- the rows over the whole table. A line of no stock direction leaves its
-- quantities and balance Null.
CREATE TABLE StkLdgr (
    SLId INTEGER,
    TempId INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(100),
    PrdCode VARCHAR(50),
    PrdSubGrp VARCHAR(100),
    PrdMnGrp VARCHAR(100),
    Location VARCHAR(255),
    DocDate VARCHAR(19),
    DocNo VARCHAR(50),
    DocType VARCHAR(10),
    PartyName VARCHAR(100),
    OpQty DOUBLE PRECISION,
    RctQty DOUBLE PRECISION,
    IsuQty DOUBLE PRECISION,
    ClStk DOUBLE PRECISION,
    Rate DOUBLE PRECISION,
    TrnId INTEGER,
    DocId INTEGER,
    MdlId INTEGER,
    DocUnitId INTEGER,
    Unit VARCHAR(50)
);
CREATE INDEX StkLdgr_SLId ON StkLdgr (SLId, TempId);
CREATE INDEX StkLdgr_TempId ON StkLdgr (TempId);
-- The rate layers of the first-in first-out ledger: the stock left after
-- each StkLdgr row (TempId) of a run (SLId), oldest layer first in the order
-- of the increasing key.
CREATE TABLE TempStkRate (
    TempStkRateId INTEGER PRIMARY KEY,
    SLId INTEGER,
    TempId INTEGER,
    BalQty DOUBLE PRECISION,
    Rate DOUBLE PRECISION
);
CREATE INDEX TempStkRate_SLId ON TempStkRate (SLId, TempStkRateId);
CREATE INDEX TempStkRate_TempId ON TempStkRate (TempId);
-- Bill-wise items of a run (TmpBWId): pending bills with their interest, the
-- adjustments made against them, a group's bills or a party's ageing.
CREATE TABLE TmpBW (
    TmpBWId INTEGER,
    AgId INTEGER,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    DocType VARCHAR(10),
    DueDate VARCHAR(19),
    DocAmt DOUBLE PRECISION,
    BalAmt DOUBLE PRECISION,
    ext VARCHAR(50),
    CurDate VARCHAR(19),
    Interest DOUBLE PRECISION,
    Account VARCHAR(100),
    DocPrefA VARCHAR(20),
    DocNoA INTEGER,
    DocDateA VARCHAR(19),
    DocTypeA VARCHAR(10),
    AdjAmt DOUBLE PRECISION
);
CREATE INDEX TmpBW_TmpBWId ON TmpBW (TmpBWId);

-- The accounts of one run of the reminder letters (RemLetId): a ticked
-- debtor with its debit balance as the list showed it, or a ticked salesman
-- (DrBal 0).
CREATE TABLE RemLet (
    RemLetId INTEGER,
    ActId INTEGER,
    DrBal DOUBLE PRECISION
);
CREATE INDEX RemLet_RemLetId ON RemLet (RemLetId);

-- The rows of one run of the voucher registers (journal vouchers, debit and
-- credit notes) and of the day book: a voucher row with its date and number,
-- then a row per line; an amount stands in one of DrAmt and CrAmt, the other
-- left empty. File1Id is the voucher's id (an account's id in the income and
-- expense summaries).
CREATE TABLE JVTempReg (
    TempId INTEGER,
    SrNo INTEGER,
    File1Id INTEGER,
    DocDate VARCHAR(19),
    DocNo VARCHAR(30),
    DocId VARCHAR(2),
    Particuler VARCHAR(100),
    DocRmk VARCHAR(255),
    DrAmt DOUBLE PRECISION,
    CrAmt DOUBLE PRECISION,
    OpAmt DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX JVTempReg_TempId ON JVTempReg (TempId, SrNo);

-- The rows of one run of the day book: a total row per sales and purchase
-- account, then a row per header and per line of the other accounts; every
-- row carries the cash account's balance at the start and end of the day.
CREATE TABLE DayBook (
    DBId INTEGER,
    DocNo VARCHAR(40),
    DocType VARCHAR(10),
    ActId INTEGER,
    DbtAmt DOUBLE PRECISION DEFAULT 0,
    CdtAmt DOUBLE PRECISION DEFAULT 0,
    OpBal DOUBLE PRECISION DEFAULT 0,
    ClBal DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX DayBook_DBId ON DayBook (DBId);
-- The split of a proposed purchase order over the products' sources: one
-- row per run (TmpId) and source, and one per such row and product. Only
-- the order generation reads them, and its close removes its run's rows.
CREATE TABLE SpTmp (
    TmpId INTEGER,
    SpTmpId INTEGER PRIMARY KEY,
    SourceId INTEGER
);
CREATE INDEX SpTmp_TmpId ON SpTmp (TmpId, SourceId);
CREATE TABLE SpDetTmp (
    SpDetTmpId INTEGER PRIMARY KEY,
    SpTmpId INTEGER,
    PrdId INTEGER,
    Rate DOUBLE PRECISION,
    Qty DOUBLE PRECISION,
    SuplCode VARCHAR(50)
);
CREATE INDEX SpDetTmp_SpTmpId ON SpDetTmp (SpTmpId, PrdId);
-- The products chosen for one run (Id) of an advanced register: one row per
-- product with its code and "name  (PrdSpec)" as they stood at the
-- run. The templates join it on (Id, PrdId); the window that made a run
-- removes it before its next run and when it closes.
CREATE TABLE PrdAdv (
    Id INTEGER,
    PrdId INTEGER,
    PrdCode VARCHAR(20),
    PrdName VARCHAR(460)
);
CREATE INDEX PrdAdv_Id ON PrdAdv (Id, PrdId);
-- Date-wise stock movement: one row per product and day with movement (or
-- its opening on the first day when it did not move), one run at a time.
CREATE TABLE StkMntDtPrd (
    StdId INTEGER,
    PrdId INTEGER,
    PrdName VARCHAR(100),
    DocDate VARCHAR(19),
    OpQty DOUBLE PRECISION,
    RctQty DOUBLE PRECISION,
    IsuQty DOUBLE PRECISION,
    ClStk DOUBLE PRECISION
);
CREATE INDEX StkMntDtPrd_StdId ON StkMntDtPrd (StdId, PrdId);
-- Retail codes with their rates and quantities (code and rate-wise stock),
-- or the products never purchased; each run empties the table first.
CREATE TABLE TempTbl (
    TempId INTEGER PRIMARY KEY,
    PrdEntId INTEGER,
    PrdId INTEGER,
    BalQty DOUBLE PRECISION,
    PurRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    RetlCode VARCHAR(50)
);
CREATE INDEX TempTbl_PrdId ON TempTbl (PrdId);
-- Purchase lines with their net rates, or the price list's rates; each
-- build empties the table first and closing either window empties it.
CREATE TABLE TmpPurRate (
    TmpPurRateId INTEGER PRIMARY KEY,
    DocDate VARCHAR(19),
    DocNo VARCHAR(50),
    PrdId INTEGER,
    Product VARCHAR(255),
    PurRate DOUBLE PRECISION,
    FinalRate DOUBLE PRECISION,
    MRP DOUBLE PRECISION,
    SaleRateA DOUBLE PRECISION,
    SaleRateB DOUBLE PRECISION,
    SaleRateC DOUBLE PRECISION,
    SaleRateD DOUBLE PRECISION,
    SaleRateE DOUBLE PRECISION
);
-- The product main groups, sub groups or source accounts ticked for one run
-- of the sales with product source: one row per item ticked, copied from its
-- master under the run id (the first column). The templates join them; the
-- dialog that made a run removes it when it closes.
CREATE TABLE TmpPrdGrpMn (
    TmpPrdMnId INTEGER,
    PrdGrpMnId INTEGER,
    PrdGrpMnName VARCHAR(100),
    PrdGrpMnCode VARCHAR(10),
    PrdGrpMnRmk TEXT
);
CREATE INDEX TmpPrdGrpMn_TmpPrdMnId ON TmpPrdGrpMn (TmpPrdMnId, PrdGrpMnId);
CREATE TABLE TmpPrdGrpMst (
    TmpPrdGrpId INTEGER,
    PrdGrpId INTEGER,
    PrdGrpMnId INTEGER,
    PrdGrpName VARCHAR(100),
    PrdGrpCode VARCHAR(10),
    PrdGrpRmk TEXT
);
CREATE INDEX TmpPrdGrpMst_TmpPrdGrpId ON TmpPrdGrpMst (TmpPrdGrpId, PrdGrpId);
CREATE TABLE TmpActMst (
    TmpActId INTEGER,
    ActId INTEGER,
    NewId SMALLINT,
    OldId SMALLINT,
    ActName VARCHAR(50),
    ActType VARCHAR(10),
    ActGrpId INTEGER,
    ActUsrCode1 VARCHAR(15),
    ActUsrCode2 SMALLINT,
    Mstts SMALLINT
);
CREATE INDEX TmpActMst_TmpActId ON TmpActMst (TmpActId, ActId);
-- The bill lines of the last salesman incentive run ("Report 2"): salesman,
-- product, quantity, line value and incentive. It holds one run at a time;
-- every run empties it first.
CREATE TABLE TmpSMComInc (
    SManId INTEGER,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    LineValue DOUBLE PRECISION,
    Incentive DOUBLE PRECISION
);
