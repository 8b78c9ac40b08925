-- The financial-year template: copied to the year's own file (OldMst.DbName)
-- when a company or a year is made. Ships empty.

-- One transaction, so that the new file is written in one go.

-- Document headers: every sales, purchase, transfer and conversion document.
-- SPExt1 holds the party name as shown on the bill.
CREATE TABLE SP (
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
    SPIdOL INTEGER
);
CREATE INDEX SP_NewId_OldId_DocDate ON SP (NewId, OldId, DocDate);
CREATE INDEX SP_SttsId ON SP (SttsId);
CREATE INDEX SP_DocId_DocDate ON SP (DocId, DocDate);
CREATE INDEX SP_DocDate ON SP (DocDate);
CREATE INDEX SP_DocNo ON SP (DocNo);
CREATE INDEX SP_Act1Id ON SP (Act1Id);
CREATE INDEX SP_Act2Id ON SP (Act2Id);
CREATE INDEX SP_CNTId ON SP (CNTId);
-- A customer's bills of the year (sales total, latest bill, carried balance):
-- ahead of the series index, which would read every bill of the kind.
CREATE INDEX SP_CNTId_Series ON SP (CNTId, NewId, OldId, DocId);
CREATE INDEX SP_SManId ON SP (SManId);
CREATE INDEX SP_LinkId ON SP (LinkId);
CREATE INDEX SP_File1Id ON SP (File1Id);
CREATE INDEX SP_LocId ON SP (LocId);
-- The invoice made from a challan, the purchase made from a goods received
-- note (their deletion looks them up).
CREATE INDEX SP_DCGRN ON SP (DCGRN);
-- The number look-up of a document series: company, year, kind, the prefix
-- as numbers compare it (blanks around and letter case aside) and the number.
CREATE INDEX SP_Series ON SP (NewId, OldId, DocId, upper(trim(DocPref)), DocNo);

-- Document lines. ExPUnit is the line's extra amount (the salesman
-- incentive on counter lines).
CREATE TABLE SPDet (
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
CREATE INDEX SPDet_SPId ON SPDet (SPId);
CREATE INDEX SPDet_PrdId ON SPDet (PrdId);
CREATE INDEX SPDet_UnitId ON SPDet (UnitId);
CREATE INDEX SPDet_RetlCode ON SPDet (RetlCode);
CREATE INDEX SPDet_DetSManId ON SPDet (DetSManId);
CREATE INDEX SPDet_ExPUnit ON SPDet (ExPUnit);
CREATE INDEX SPDet_SPId_SPDetId_PrdId_Rate ON SPDet (SPId, SPDetId, PrdId, Rate);

-- Stock movement headers, one per document that moves stock. The prefix
-- column is DocPrefix here.
CREATE TABLE SF1 (
    SF1Id INTEGER PRIMARY KEY,
    DocPrefix VARCHAR(20),
    DocNo INTEGER,
    NewId SMALLINT,
    OldId SMALLINT,
    DocId SMALLINT,
    DocDate VARCHAR(19),
    PartyId INTEGER,
    LinkId INTEGER,
    SttsId SMALLINT,
    LocId SMALLINT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX SF1_NewId_OldId_DocDate ON SF1 (NewId, OldId, DocDate);
CREATE INDEX SF1_SttsId ON SF1 (SttsId);
CREATE INDEX SF1_DocId_DocDate ON SF1 (DocId, DocDate);
CREATE INDEX SF1_DocDate ON SF1 (DocDate);
CREATE INDEX SF1_PartyId ON SF1 (PartyId);
CREATE INDEX SF1_LinkId ON SF1 (LinkId);
CREATE INDEX SF1_LocId ON SF1 (LocId);

-- Stock movement lines: quantity in the product's stock unit, always
-- positive; the direction comes from the header's document type. The stock
-- of a product or group is summed from its index alone (id, header, Qty).
CREATE TABLE SF2 (
    SF2Id INTEGER PRIMARY KEY,
    SF1Id INTEGER,
    SrNo SMALLINT,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    UnitId SMALLINT,
    Rate DOUBLE PRECISION,
    PrdGrpMnId DOUBLE PRECISION,
    PrdGrpId DOUBLE PRECISION
);
CREATE INDEX SF2_SF1Id ON SF2 (SF1Id);
CREATE INDEX SF2_PrdId_SF1Id_Qty ON SF2 (PrdId, SF1Id, Qty);
CREATE INDEX SF2_PrdGrpMnId_SF1Id_Qty ON SF2 (PrdGrpMnId, SF1Id, Qty);
CREATE INDEX SF2_PrdGrpId_SF1Id_Qty ON SF2 (PrdGrpId, SF1Id, Qty);

-- Links from a source record (MdlId 2: a document) to the posting (EngnId 1,
-- File1) or stock movement (EngnId 2, SF1) made from it.
CREATE TABLE MdlsDefM (
    MdlDefMId NUMERIC(19,4) PRIMARY KEY,
    MdlId SMALLINT,
    MdlEntType VARCHAR(2),
    MdlFrDate VARCHAR(19),
    MdlToDate VARCHAR(19),
    MdlFrTrnId INTEGER,
    MdlToTrnId INTEGER,
    EngnId SMALLINT,
    EngnDat VARCHAR(20),
    EngnEntType VARCHAR(2),
    EngnFrTrnId INTEGER,
    EngnToTrnId INTEGER
);
CREATE INDEX MdlsDefM_MdlId_EngnId ON MdlsDefM (MdlId, EngnId);
CREATE INDEX MdlsDefM_MdlFrTrnId ON MdlsDefM (MdlFrTrnId, MdlId, EngnId);
CREATE INDEX MdlsDefM_EngnFrTrnId ON MdlsDefM (EngnFrTrnId, EngnId);

-- Salesman incentives of document lines.
CREATE TABLE Incen (
    IncenId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    DocId SMALLINT,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    PrtyId INTEGER,
    CNTId INTEGER,
    SMANId INTEGER,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    ERate DOUBLE PRECISION,
    Amt DOUBLE PRECISION,
    IncAmt DOUBLE PRECISION,
    AuditStts VARCHAR(2)
);
CREATE INDEX Incen_NewId ON Incen (NewId);
CREATE INDEX Incen_DocId ON Incen (DocId);
CREATE INDEX Incen_DocId_DocNo ON Incen (DocId, DocNo);
CREATE INDEX Incen_DocDate ON Incen (DocDate);
CREATE INDEX Incen_PrtyId ON Incen (PrtyId);
CREATE INDEX Incen_CNTId ON Incen (CNTId);
CREATE INDEX Incen_SMANId ON Incen (SMANId);
CREATE INDEX Incen_PrdId ON Incen (PrdId);

-- Pack quantities of counter-bill lines.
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
    TempId SMALLINT
);
CREATE INDEX SpDetQty_SPDetId ON SpDetQty (SPDetId);
CREATE INDEX SpDetQty_PrdId ON SpDetQty (PrdId);
CREATE INDEX SpDetQty_SPId ON SpDetQty (SPId);
CREATE INDEX SpDetQty_TempId ON SpDetQty (TempId);

-- Accounts posting headers: one account, one side ("1" debit, "2" credit)
-- and one amount. DocId is the document type written as text. A balance
-- reads an account's or group's headers from its index alone.
CREATE TABLE File1 (
    File1Id INTEGER PRIMARY KEY,
    DocId VARCHAR(10),
    DocPref VARCHAR(20),
    DocNo INTEGER,
    NewId SMALLINT,
    OldId SMALLINT,
    SttsId VARCHAR(10),
    SManId INTEGER,
    DocDate VARCHAR(19),
    DocTime VARCHAR(10),
    GrpId INTEGER,
    ActId INTEGER,
    ActEffect VARCHAR(2),
    DocAmt DOUBLE PRECISION,
    DocRmk VARCHAR(255),
    ChqNo VARCHAR(20),
    ChqDate VARCHAR(19),
    DrawnBank INTEGER,
    LnId SMALLINT,
    LinkId INTEGER,
    LocId SMALLINT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX File1_NewId_OldId_DocDate ON File1 (NewId, OldId, DocDate);
CREATE INDEX File1_SttsId ON File1 (SttsId);
CREATE INDEX File1_DocId ON File1 (DocId);
CREATE INDEX File1_DocDate ON File1 (DocDate);
CREATE INDEX File1_GrpId_DocDate ON File1 (GrpId, DocDate, ActEffect, DocAmt, NewId, OldId);
CREATE INDEX File1_ActId_DocDate ON File1 (ActId, DocDate, ActEffect, DocAmt, NewId, OldId);
CREATE INDEX File1_DrawnBank ON File1 (DrawnBank);
CREATE INDEX File1_LinkId ON File1 (LinkId);
CREATE INDEX File1_LocId ON File1 (LocId);
-- The voucher series: next number and a number looked up by prefix.
CREATE INDEX File1_Series ON File1 (NewId, OldId, DocId, upper(trim(DocPref)), DocNo);

-- Accounts posting lines of a header. On trade documents ChqNo carries the
-- line's role code. A balance reads an account's or group's lines from its
-- index alone, then their headers by key.
CREATE TABLE File2 (
    File2Id INTEGER PRIMARY KEY,
    File1Id INTEGER,
    GrpId INTEGER,
    ActId INTEGER,
    ActEffect VARCHAR(2),
    Amt DOUBLE PRECISION,
    ChqNo VARCHAR(20),
    ChqDate VARCHAR(19),
    DrawnBank INTEGER,
    DocRmk VARCHAR(255)
);
CREATE INDEX File2_File1Id ON File2 (File1Id);
CREATE INDEX File2_GrpId_File1Id ON File2 (GrpId, File1Id, ActEffect, Amt);
CREATE INDEX File2_ActId_File1Id ON File2 (ActId, File1Id, ActEffect, Amt);

-- The personal account behind a voucher line.
CREATE TABLE File3 (
    File3Id INTEGER PRIMARY KEY,
    File2Id INTEGER,
    File1Id INTEGER,
    PersId INTEGER,
    ActEffect VARCHAR(2),
    Amt DOUBLE PRECISION,
    ChqNo VARCHAR(20),
    ChqDate VARCHAR(19),
    DrawnBank INTEGER
);
CREATE INDEX File3_File2Id ON File3 (File2Id);
CREATE INDEX File3_File1Id ON File3 (File1Id);
CREATE INDEX File3_PersId ON File3 (PersId);

-- Cash denominations of a cash deposit ("-1" for coins).
CREATE TABLE File4 (
    File4Id INTEGER PRIMARY KEY,
    File1Id INTEGER,
    Note VARCHAR(10),
    Nos DOUBLE PRECISION
);
CREATE INDEX File4_File1Id ON File4 (File1Id);

-- Opening balances of accounts: debit positive, credit negative.
CREATE TABLE OpBal (
    OpBalId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    SttsId VARCHAR(10),
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    ActId INTEGER,
    OpAmt DOUBLE PRECISION,
    OpRmk VARCHAR(255),
    LocId SMALLINT,
    ActGrpId INTEGER,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX OpBal_NewId_OldId ON OpBal (NewId, OldId);
CREATE INDEX OpBal_SttsId ON OpBal (SttsId);
CREATE INDEX OpBal_ActId_NewId_OldId ON OpBal (ActId, NewId, OldId, OpAmt);
CREATE INDEX OpBal_ActGrpId_NewId_OldId ON OpBal (ActGrpId, NewId, OldId, OpAmt);
CREATE INDEX OpBal_LocId ON OpBal (LocId);

-- Opening stock lines. PrdExt1 characters 1 to 20 hold the retail code.
CREATE TABLE OpStk (
    OpStkId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    DocId SMALLINT,
    SrNo SMALLINT,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    UnitId INTEGER,
    Rate DOUBLE PRECISION,
    RefId SMALLINT,
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdExt3 VARCHAR(50),
    PrdExt4 VARCHAR(50),
    PrdExt5 VARCHAR(50),
    Rmk VARCHAR(255),
    MRPRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    ExpDate VARCHAR(19),
    DocDate VARCHAR(19),
    WSQty DOUBLE PRECISION,
    WSRate DOUBLE PRECISION,
    PackDate VARCHAR(19),
    TaxType SMALLINT,
    TaxRate DOUBLE PRECISION,
    TaxVal DOUBLE PRECISION,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT,
    PrdGrpMnId DOUBLE PRECISION,
    PrdGrpId DOUBLE PRECISION
);
CREATE INDEX OpStk_NewId_OldId ON OpStk (NewId, OldId);
CREATE INDEX OpStk_DocId ON OpStk (DocId);
CREATE INDEX OpStk_PrdId_NewId_OldId ON OpStk (PrdId, NewId, OldId);
CREATE INDEX OpStk_PrdExt1 ON OpStk (PrdExt1);
CREATE INDEX OpStk_PrdGrpMnId_NewId_OldId ON OpStk (PrdGrpMnId, NewId, OldId);
CREATE INDEX OpStk_PrdGrpId_NewId_OldId ON OpStk (PrdGrpId, NewId, OldId);
CREATE INDEX OpStk_LocId ON OpStk (LocId);
CREATE INDEX OpStk_Serial ON OpStk (NewId, OldId, CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER));

-- Physical stock taken per product and date.
CREATE TABLE PhysStk (
    PhysStkId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    DocId SMALLINT,
    SrNo SMALLINT,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    StkQty DOUBLE PRECISION,
    UnitId SMALLINT,
    Rate DOUBLE PRECISION,
    RefId SMALLINT,
    Rmk TEXT,
    PrdExt1 VARCHAR(50),
    PrdExt2 VARCHAR(50),
    PrdExt3 VARCHAR(35),
    PrdExt4 VARCHAR(35),
    PrdExt5 VARCHAR(35),
    MRPRate DOUBLE PRECISION,
    SalRate DOUBLE PRECISION,
    ExpDate VARCHAR(19),
    DocDate VARCHAR(19),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT,
    LocId SMALLINT
);
CREATE INDEX PhysStk_NewId_OldId ON PhysStk (NewId, OldId);
CREATE INDEX PhysStk_DocId ON PhysStk (DocId);
CREATE INDEX PhysStk_DocDate ON PhysStk (DocDate);
CREATE INDEX PhysStk_PrdId ON PhysStk (PrdId);
CREATE INDEX PhysStk_LocId ON PhysStk (LocId);
CREATE INDEX PhysStk_SrNo ON PhysStk (SrNo);
CREATE INDEX PhysStk_UnitId ON PhysStk (UnitId);
CREATE INDEX PhysStk_RefId ON PhysStk (RefId);

-- Bill-wise items: what a document left on a party's account.
CREATE TABLE AgA1 (
    AgA1Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    LocId SMALLINT,
    DocId SMALLINT,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    DueDate VARCHAR(19),
    File1Id INTEGER,
    GrpId INTEGER,
    ActId INTEGER,
    ActEffect VARCHAR(2),
    DocAmt DOUBLE PRECISION,
    DocRmk VARCHAR(50),
    AgA1Ext VARCHAR(20),
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX AgA1_NewId_OldId ON AgA1 (NewId, OldId);
CREATE INDEX AgA1_LocId ON AgA1 (LocId);
CREATE INDEX AgA1_DocId ON AgA1 (DocId);
CREATE INDEX AgA1_DocDate ON AgA1 (DocDate);
CREATE INDEX AgA1_File1Id ON AgA1 (File1Id);
CREATE INDEX AgA1_GrpId ON AgA1 (GrpId);
-- A party's items by date: its open items are listed oldest first.
CREATE INDEX AgA1_ActId ON AgA1 (ActId, DocDate);
-- A document's own item, found by its party, kind and number.
CREATE INDEX AgA1_Document ON AgA1 (ActId, DocId, DocNo);

-- Bill-wise adjustments: an amount of a later document settled against an
-- item.
CREATE TABLE AgA2 (
    AgA2Id INTEGER PRIMARY KEY,
    AgA1Id INTEGER,
    NewId SMALLINT,
    OldId SMALLINT,
    LocId SMALLINT,
    DocId SMALLINT,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    DueDate VARCHAR(19),
    File1Id INTEGER,
    GrpId INTEGER,
    ActId INTEGER,
    ActEffect VARCHAR(2),
    DocAmt DOUBLE PRECISION,
    AdjAmt DOUBLE PRECISION,
    DocRmk VARCHAR(50),
    AgA2Ext VARCHAR(20)
);
-- What a company's documents adjusted against an item, read from the index
-- alone.
CREATE INDEX AgA2_AgA1Id ON AgA2 (AgA1Id, NewId, AdjAmt);
CREATE INDEX AgA2_NewId_OldId ON AgA2 (NewId, OldId);
CREATE INDEX AgA2_LocId ON AgA2 (LocId);
CREATE INDEX AgA2_DocId ON AgA2 (DocId);
CREATE INDEX AgA2_DocDate ON AgA2 (DocDate);
CREATE INDEX AgA2_File1Id ON AgA2 (File1Id);
CREATE INDEX AgA2_GrpId ON AgA2 (GrpId);
CREATE INDEX AgA2_ActId ON AgA2 (ActId);
-- A document's own adjustments, found by its party, kind and number.
CREATE INDEX AgA2_Document ON AgA2 (ActId, DocId, DocNo);

-- Order headers (no screen of this program writes them; their party groups
-- follow the accounts).
CREATE TABLE SPOrd (
    SPOrdId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    SttsId VARCHAR(10),
    DocId SMALLINT,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    Grp1Id INTEGER,
    Act1Id INTEGER,
    Grp2Id INTEGER,
    Act2Id INTEGER,
    DiscVal DOUBLE PRECISION,
    STaxVal DOUBLE PRECISION,
    AddOthVal DOUBLE PRECISION,
    LessOthVal DOUBLE PRECISION,
    PackChrgVal DOUBLE PRECISION,
    ExcVal DOUBLE PRECISION,
    ETVal DOUBLE PRECISION,
    OctrVal DOUBLE PRECISION,
    AOVal2 DOUBLE PRECISION,
    LOVal2 DOUBLE PRECISION,
    LocId SMALLINT
);
CREATE INDEX SPOrd_NewId_OldId ON SPOrd (NewId, OldId);
CREATE INDEX SPOrd_DocId ON SPOrd (DocId);
CREATE INDEX SPOrd_DocDate ON SPOrd (DocDate);
CREATE INDEX SPOrd_Act1Id ON SPOrd (Act1Id);
CREATE INDEX SPOrd_Act2Id ON SPOrd (Act2Id);

-- Order lines.
CREATE TABLE SPOrdDet (
    SPOrdDetId INTEGER PRIMARY KEY,
    SPOrdId INTEGER,
    SrNo SMALLINT,
    PrdId INTEGER,
    Qty DOUBLE PRECISION,
    UnitId SMALLINT,
    Rate DOUBLE PRECISION,
    Disc1Val DOUBLE PRECISION,
    Disc2Val DOUBLE PRECISION,
    LessVal1 DOUBLE PRECISION,
    STVal DOUBLE PRECISION,
    AddVal1 DOUBLE PRECISION
);
CREATE INDEX SPOrdDet_SPOrdId ON SPOrdDet (SPOrdId);
CREATE INDEX SPOrdDet_PrdId ON SPOrdDet (PrdId);

-- Book issues to members, and the books lent on each ("0" not yet back).
CREATE TABLE Book1 (
    Book1Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    DocPref VARCHAR(20),
    DocNo INTEGER,
    DocDate VARCHAR(19),
    ActId INTEGER,
    Book1Rmk VARCHAR(255)
);
CREATE INDEX Book1_NewId_OldId ON Book1 (NewId, OldId);
CREATE INDEX Book1_DocDate ON Book1 (DocDate);
CREATE INDEX Book1_ActId ON Book1 (ActId);

CREATE TABLE Book2 (
    Book2Id INTEGER PRIMARY KEY,
    Book1Id INTEGER,
    SrNo SMALLINT,
    PrdId INTEGER,
    DueDays SMALLINT,
    DueDate VARCHAR(19),
    Rct VARCHAR(1),
    RctDate VARCHAR(19),
    Book2Rmk VARCHAR(255),
    Amt1 DOUBLE PRECISION,
    Amt2 DOUBLE PRECISION
);
CREATE INDEX Book2_Book1Id ON Book2 (Book1Id);
CREATE INDEX Book2_PrdId ON Book2 (PrdId);

-- Product entries (codes whose stock is followed entry by entry).
CREATE TABLE PrdEnt (
    PrdEntId INTEGER PRIMARY KEY,
    PrdId INTEGER,
    RgEntNo VARCHAR(50),
    RgPgNo VARCHAR(50),
    PrdExt3 VARCHAR(50),
    PrdExt4 DOUBLE PRECISION,
    PrdExt5 DOUBLE PRECISION,
    LocId SMALLINT,
    NewId SMALLINT,
    MOut SMALLINT,
    WID INTEGER,
    EDT VARCHAR(19),
    MDT VARCHAR(19),
    LocIdD SMALLINT,
    LocIdS SMALLINT
);
CREATE INDEX PrdEnt_PrdId ON PrdEnt (PrdId);
CREATE INDEX PrdEnt_RgEntNo ON PrdEnt (RgEntNo);
CREATE INDEX PrdEnt_NewId ON PrdEnt (NewId);
CREATE INDEX PrdEnt_LocId ON PrdEnt (LocId);

-- Movements of a product entry, one per document line.
CREATE TABLE PrdEntDet (
    PrdEntDetId INTEGER PRIMARY KEY,
    PrdEntId INTEGER,
    DocId SMALLINT,
    SPId INTEGER,
    SPDetId INTEGER,
    SF1Id INTEGER,
    SF2Id INTEGER,
    DocDate VARCHAR(19),
    DocPref VARCHAR(20),
    DocNo INTEGER,
    PrdQty DOUBLE PRECISION,
    UnitId SMALLINT,
    PrdRate DOUBLE PRECISION,
    NewId SMALLINT,
    OldId SMALLINT,
    GdnId SMALLINT,
    LocId SMALLINT,
    BasQty DOUBLE PRECISION,
    BasRate DOUBLE PRECISION,
    Qty1 DOUBLE PRECISION,
    Qty2 DOUBLE PRECISION,
    Qty3 DOUBLE PRECISION,
    Rate1 DOUBLE PRECISION,
    Rate2 DOUBLE PRECISION,
    MRPRate DOUBLE PRECISION,
    CostId SMALLINT,
    UserId SMALLINT,
    Ext VARCHAR(20),
    ExumRate DOUBLE PRECISION
);
CREATE INDEX PrdEntDet_PrdEntId ON PrdEntDet (PrdEntId);
CREATE INDEX PrdEntDet_DocId ON PrdEntDet (DocId);
CREATE INDEX PrdEntDet_SPId ON PrdEntDet (SPId);
CREATE INDEX PrdEntDet_SPDetId ON PrdEntDet (SPDetId);
CREATE INDEX PrdEntDet_DocDate ON PrdEntDet (DocDate);
CREATE INDEX PrdEntDet_NewId_OldId ON PrdEntDet (NewId, OldId);
CREATE INDEX PrdEntDet_GdnId ON PrdEntDet (GdnId);
CREATE INDEX PrdEntDet_LocId ON PrdEntDet (LocId);
CREATE INDEX PrdEntDet_CostId ON PrdEntDet (CostId);
CREATE INDEX PrdEntDet_UserId ON PrdEntDet (UserId);

-- Document numbers taken in each numbering run.
CREATE TABLE Trn1 (
    TrnCode INTEGER,
    BillNoId INTEGER,
    DocNo INTEGER
);
CREATE INDEX Trn1_TrnCode ON Trn1 (TrnCode, BillNoId, DocNo);

-- Planner statistics. A file holds one company (and a year file one year):
-- the company, year, status, location and user columns match nearly every
-- row, so their indexes never narrow a search. Without statistics SQLite
-- would count them as selective and could search, say, a product's stock
-- through the index of the whole year instead of the product's. These rows
-- tell it the truth; a later ANALYZE replaces them with measured figures.
-- (SQLite only: another database engine skips this block.)
ANALYZE sqlite_master;
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SP', 'SP_NewId_OldId_DocDate', '1000000 1000000 1000000 3000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SP', 'SP_SttsId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SP', 'SP_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SF1', 'SF1_NewId_OldId_DocDate', '1000000 1000000 1000000 3000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SF1', 'SF1_SttsId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SF1', 'SF1_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('Incen', 'Incen_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('File1', 'File1_NewId_OldId_DocDate', '1000000 1000000 1000000 3000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('File1', 'File1_SttsId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('File1', 'File1_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('OpBal', 'OpBal_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('OpBal', 'OpBal_SttsId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('OpBal', 'OpBal_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('OpStk', 'OpStk_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('OpStk', 'OpStk_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PhysStk', 'PhysStk_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PhysStk', 'PhysStk_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('AgA1', 'AgA1_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('AgA1', 'AgA1_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('AgA2', 'AgA2_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('AgA2', 'AgA2_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('SPOrd', 'SPOrd_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('Book1', 'Book1_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdEnt', 'PrdEnt_NewId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdEnt', 'PrdEnt_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdEntDet', 'PrdEntDet_NewId_OldId', '1000000 1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdEntDet', 'PrdEntDet_LocId', '1000000 1000000');
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('PrdEntDet', 'PrdEntDet_UserId', '1000000 1000000');

-- Extra field values of saved purchase lines: SPDetId holds the line's SrNo.
CREATE TABLE SPDetExt (
    SPDetExtId INTEGER PRIMARY KEY,
    SPId INTEGER,
    SPDetId INTEGER,
    SPDetFldDocType VARCHAR(2),
    SPDetFldId INTEGER,
    SPDetFldName VARCHAR(50),
    SPDetFldVal VARCHAR(100),
    TempId INTEGER
);
CREATE INDEX SPDetExt_SPId ON SPDetExt (SPId);
CREATE INDEX SPDetExt_SPDetId ON SPDetExt (SPDetId);
CREATE INDEX SPDetExt_SPDetFldId ON SPDetExt (SPDetFldId);
-- Terms attached to a quotation, one row per line of its terms grid, with
-- the value typed for the term on this quotation.
CREATE TABLE SPTerm (
    SPTermId INTEGER PRIMARY KEY,
    SPId INTEGER,
    TermId INTEGER,
    TermVal VARCHAR(255)
);
CREATE INDEX SPTerm_SPId ON SPTerm (SPId);
CREATE INDEX SPTerm_TermId ON SPTerm (TermId);

-- Commission paid on a counter cash bill, one row per bill; its cash
-- payment voucher (File1, DocId 68) is tied to it by a MdlsDefM row of
-- MdlId 17.
CREATE TABLE CommEnt (
    CommEntId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    SpId INTEGER,
    CommDate VARCHAR(19),
    Commission DOUBLE PRECISION,
    Remark VARCHAR(255)
);
CREATE INDEX CommEnt_NewId_OldId_CommDate ON CommEnt (NewId, OldId, CommDate);
CREATE INDEX CommEnt_SpId ON CommEnt (SpId);

-- The last series text issued to the fixed-length four-character bar codes
-- of code style 7; one row.
CREATE TABLE Series (
    LastNo VARCHAR(50)
);

-- The code register looks a code up by its text without regard to case or
-- the blanks around it.
CREATE INDEX PrdEnt_Code ON PrdEnt (upper(trim(RgEntNo)));

-- The retail-code stock ledger of the latest build: each chosen lot's
-- opening row and its purchases, counter sales and returns with the running
-- balance. Emptied before each build and when its window closes.
CREATE TABLE TempTblLedg (
    TempLedgId INTEGER PRIMARY KEY,
    PrdEntId INTEGER,
    DocDate VARCHAR(10),
    DocId SMALLINT,
    Particular VARCHAR(100),
    DocNo VARCHAR(50),
    ReIs DOUBLE PRECISION,
    BalQty DOUBLE PRECISION
);

-- The bar-code look-up of a purchase line: codes compared with blanks
-- around and letter case aside.
CREATE INDEX SPDet_RetlCodeKey ON SPDet (upper(trim(RetlCode)));
-- The serial of a batch (the number in the first six characters of
-- SPDet.PrdExt4): a purchase's save takes one more than the year's largest.
CREATE INDEX SPDet_Serial ON SPDet (CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER));

-- A customer's current category by the year's sales, written after each
-- MRP bill: one row per customer.
CREATE TABLE CNTCatCur (
    CNTCCId INTEGER PRIMARY KEY,
    CNTId INTEGER,
    CNTCatId SMALLINT,
    CNTCCDt VARCHAR(19),
    CNTSalAmt DOUBLE PRECISION,
    CNTCCExt VARCHAR(50)
);
CREATE INDEX CNTCatCur_CNTId ON CNTCatCur (CNTId);

-- Writes a save owes other files (codes, rate rows, links, scratch rows)
-- after its commit, recorded inside its transaction and removed once done:
-- one row per document and file, its steps as JSON. Rows left by a killed
-- program are finished at the next open of the year.
CREATE TABLE PendWrite (
    PendWriteId INTEGER PRIMARY KEY,
    DocKey VARCHAR(40),
    CnName VARCHAR(20),
    Steps TEXT,
    MadeAt VARCHAR(19)
);
CREATE INDEX PendWrite_DocKey ON PendWrite (DocKey);

-- Extra header fields of a document line's header (SP) and of a posting
-- header (File1), by the field definitions of the masters.
CREATE TABLE SPFldDet (
    SPFldDetId INTEGER PRIMARY KEY,
    SPId INTEGER,
    SPFldDocType VARCHAR(2),
    SPFldId SMALLINT,
    SPFldVal VARCHAR(100)
);
CREATE INDEX SPFldDet_SPId ON SPFldDet (SPId);
CREATE INDEX SPFldDet_SPFldId ON SPFldDet (SPFldId);

CREATE TABLE File1FldDet (
    File1FldDetId INTEGER PRIMARY KEY,
    File1Id INTEGER,
    File1FldDocType VARCHAR(2),
    File1FldId SMALLINT,
    File1FldVal VARCHAR(100)
);
CREATE INDEX File1FldDet_File1Id ON File1FldDet (File1Id);
CREATE INDEX File1FldDet_File1FldId ON File1FldDet (File1FldId);

-- The one row of column switches of the stock movement report ("1" shows
-- the column).
CREATE TABLE StkColOptions (
    Particulars VARCHAR(2),
    Code VARCHAR(2),
    Opening VARCHAR(2),
    Purchase VARCHAR(2),
    SalesRet VARCHAR(2),
    Excess VARCHAR(2),
    Received VARCHAR(2),
    PurchaseRet VARCHAR(2),
    Sales VARCHAR(2),
    Shortage VARCHAR(2),
    Issued VARCHAR(2),
    Balance VARCHAR(2),
    Rate VARCHAR(2),
    StkValue VARCHAR(2)
);
CREATE INDEX StkColOptions_Code ON StkColOptions (Code);
INSERT INTO StkColOptions VALUES ('1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1',
                                  '1', '1');

-- The one row of column switches of the VAT registers (1 shows the column).
CREATE TABLE TaxDetails (
    DocDate SMALLINT,
    BillNo SMALLINT,
    Party SMALLINT,
    ExciseDBas SMALLINT,
    ExciseDPer SMALLINT,
    ExciseDVal SMALLINT,
    ServiceBas SMALLINT,
    ServicePer SMALLINT,
    ServiceVal SMALLINT,
    EcessVal SMALLINT,
    HseVal SMALLINT,
    Vat0Bas SMALLINT,
    Vat4Bas SMALLINT,
    Vat4Val SMALLINT,
    Vat12Bas SMALLINT,
    Vat12Val SMALLINT,
    VatOthBas SMALLINT,
    VatOthVal SMALLINT,
    CSTBas SMALLINT,
    CSTVal SMALLINT,
    AddAmt SMALLINT,
    LessAmt SMALLINT,
    RoundAmt SMALLINT,
    NetAmt SMALLINT,
    BillNoNew SMALLINT,
    Vat5Bas SMALLINT,
    Vat5Val SMALLINT,
    LSTNo SMALLINT,
    CSTNo SMALLINT,
    BillDate SMALLINT
);
INSERT INTO TaxDetails VALUES (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                               1, 1, 1, 1, 1, 1, 1, 1);
