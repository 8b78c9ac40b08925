-- The company settings template: copied to X<company>.sdb when a company is
-- made.

-- One transaction, so that the new file is written in one go.

-- The second-language font of the company; only the first row is used.
CREATE TABLE FontSet (
    FontId SMALLINT PRIMARY KEY,
    FontUsrName VARCHAR(30),
    FontName VARCHAR(50),
    RightToLeft VARCHAR(1),
    FontSize SMALLINT,
    FontBold SMALLINT,
    FontItalic SMALLINT,
    FontExt1 VARCHAR(50),
    FontExt2 DOUBLE PRECISION
);

-- The entry form chosen per company, year and menu, with each form's
-- positional option string and column captions. The shipped rows belong to
-- the first year of the first company; company creation stamps them.
CREATE TABLE FormDef (
    FormDefId SMALLINT PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    MenuListId SMALLINT,
    MenuName VARCHAR(50),
    FormListId SMALLINT,
    FormName VARCHAR(50),
    Ext1 VARCHAR(50),
    Ext2 SMALLINT,
    CapQty1 VARCHAR(50),
    CapQty2 VARCHAR(50),
    CapQty3 VARCHAR(50),
    CapQty4 VARCHAR(50),
    CapQty5 VARCHAR(50),
    CapUnit VARCHAR(50),
    CapRate VARCHAR(50),
    CapAmt VARCHAR(50),
    CapDisc1Rate VARCHAR(50),
    CapDisc1Val VARCHAR(50),
    CapDisc2Rate VARCHAR(50),
    CapDisc2Val VARCHAR(50),
    CapEXRate VARCHAR(50),
    CapEXVal VARCHAR(50),
    CapECRate VARCHAR(50),
    CapECVal VARCHAR(50),
    CapTaxType VARCHAR(50),
    CapTaxRate VARCHAR(50),
    CapTaxVal VARCHAR(50),
    CapCol1 VARCHAR(100),
    CapCol2 VARCHAR(100),
    CapCol3 VARCHAR(100),
    CapRmk1 VARCHAR(50),
    CapRmk2 VARCHAR(50)
);
CREATE INDEX FormDef_NewId_OldId ON FormDef (NewId, OldId);
CREATE INDEX FormDef_MenuListId ON FormDef (MenuListId);
CREATE INDEX FormDef_MenuName ON FormDef (MenuName);
CREATE INDEX FormDef_FormName ON FormDef (FormName);
INSERT INTO FormDef VALUES (1, 1, 1, 2, 'mnuSales1', 2, 'frmSalesBill', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (2, 1, 1, 6, 'mnuDC1', 1, 'frmDC', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (3, 1, 1, 8, 'mnuPurch1', 24, 'FrmPurNew', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (4, 1, 1, 1, 'mnuSalCntrBill2', 5, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (5, 1, 1, 3, 'mnuSalRetMRP2', 16, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (6, 1, 1, 4, 'mnuSal2Inv2', 15, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (7, 1, 1, 5, 'mnuDCPOs2', 5, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (8, 1, 1, 7, 'mnuStkTrO2', 5, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (9, 1, 1, 9, 'mnuDecStk2', 5, 'FrmSalCounterTP', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
INSERT INTO FormDef VALUES (10, 1, 1, 10, 'mnuSalRet1', 3, 'frmSalesRet', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');
-- The options of the sales invoice with settings (read by the delivery
-- challan and the recalculation) sit in a second row of the sales menu, after
-- the row whose form the menu opens.
INSERT INTO FormDef VALUES (11, 1, 1, 2, 'mnuSales1', 22, 'frmSalBilNew', '112221222221000020020', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ' ', ' ');

-- The customisable entry screens, one row per screen and document type.
CREATE TABLE FormDef1 (
    FormDef1Id SMALLINT PRIMARY KEY,
    NewId SMALLINT,
    FormName VARCHAR(50),
    DocId SMALLINT,
    FormDef1Ext VARCHAR(50)
);
CREATE INDEX FormDef1_NewId ON FormDef1 (NewId);
CREATE INDEX FormDef1_DocId ON FormDef1 (DocId);
INSERT INTO FormDef1 VALUES (1, 1, 'frmPurRetl', 134, '');
INSERT INTO FormDef1 VALUES (2, 1, 'frmSalCounterTP', 135, '');

-- The fields and grid columns of each customisable entry screen, in stored
-- order (rows are inserted by position). Rows of this template are the
-- defaults that the reset copies back.
CREATE TABLE FormDef2 (
    FormDef2Id SMALLINT PRIMARY KEY,
    FormDef1Id SMALLINT,
    CtrlType VARCHAR(10),
    CtrlName VARCHAR(50),
    CtrlName2 VARCHAR(50),
    CtrlLblname VARCHAR(50),
    Required SMALLINT,
    FontName VARCHAR(50),
    CtrlCaption VARCHAR(50),
    CtrlAlign SMALLINT,
    CtrlTop SMALLINT,
    CtrlLeft SMALLINT,
    CtrlWidth SMALLINT,
    CtrlTabStop SMALLINT,
    CtrlDefault VARCHAR(50),
    CtrlValidation VARCHAR(10),
    CtrlCompulsory VARCHAR(10)
);
CREATE INDEX FormDef2_FormDef1Id ON FormDef2 (FormDef1Id);
-- The default fields and grid columns of the purchase screen (definition 1)
-- and the counter billing screen (definition 2), each grid row naming the
-- column of its screen's line grid: all shown but the counter's commission
-- column, discount and add-other values numeric and not negative. The
-- commission column is hidden so that the Enter a bar-code scanner sends
-- after each code takes the cursor to the next line's code; a shop that
-- gives commission codes shows it in the entry form customisation.
INSERT INTO FormDef2 VALUES (38, 2, 'LB', 'lblCustSave', ' ', 'Label12(1)', 1, ' ', 'Customers saving', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (39, 2, 'TB', 'TxtDiscRate', 'TxtDiscVal', 'Label21', 1, ' ', 'Discount', 0, 0, 0, 0, 0, ' ', '3', '0');
INSERT INTO FormDef2 VALUES (50, 2, 'CB', 'cmbRateType', ' ', 'lblRateType', 1, ' ', 'Rate Type', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (51, 2, 'CB', 'cmbSalMan', 'txtSalCode', 'lblSman', 1, ' ', 'Sales Man', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (52, 2, 'TB', 'TxtAORate', 'TxtAOVal', 'lblAddOth', 1, ' ', 'Add Other', 0, 0, 0, 0, 0, ' ', '3', '0');
INSERT INTO FormDef2 VALUES (49, 2, 'FG', 'FG', '4', ' ', 1, ' ', 'Pack', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (40, 2, 'FG', 'FG', '7', ' ', 1, ' ', 'Unit', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (41, 2, 'FG', 'FG', '8', ' ', 1, ' ', 'MRP', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (42, 2, 'FG', 'FG', '10', ' ', 1, ' ', 'Disc%', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (43, 2, 'FG', 'FG', '11', ' ', 1, ' ', 'Disc Val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (44, 2, 'FG', 'FG', '12', ' ', 1, ' ', 'Tax Type', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (45, 2, 'FG', 'FG', '13', ' ', 1, ' ', 'Tax%', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (46, 2, 'FG', 'FG', '14', ' ', 1, ' ', 'Tax Val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (47, 2, 'FG', 'FG', '15', ' ', 1, ' ', 'Salesman', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (48, 2, 'FG', 'FG', '18', ' ', 1, ' ', 'Remarks', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (61, 2, 'FG', 'FG', '17', ' ', 0, ' ', 'Commision (hide for bar-code scanning)', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (1, 1, 'DT', 'DTPDueDate', ' ', 'lblDueDate', 1, ' ', 'Due date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (2, 1, 'TB', 'txtGRNNo', ' ', 'lblGRNNo', 1, ' ', 'GRN No', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (3, 1, 'DT', 'DTPGRNDate', ' ', 'lblGRNDt', 1, ' ', 'GRN date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (4, 1, 'TB', 'TxtOrderNo', ' ', 'lblOrdNo', 1, ' ', 'Order No', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (5, 1, 'CD', 'CmdOrd', ' ', ' ', 1, ' ', 'Select Order', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (6, 1, 'DT', 'DTPOrderDate', ' ', 'lblOrdDt', 1, ' ', 'Order date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (7, 1, 'TB', 'TxtBillNo', ' ', 'lblPrtyBillNo', 1, ' ', 'Party bill No', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (8, 1, 'DT', 'DTPBillDate', ' ', 'lblBillDt', 1, ' ', 'Party bill date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (9, 1, 'TB', 'TxtDiscRate', 'TxtDiscVal', 'lblDisc', 1, ' ', 'Discount', 0, 0, 0, 0, 0, ' ', '3', '0');
INSERT INTO FormDef2 VALUES (10, 1, 'TB', 'TxtSTaxRate', 'TxtSTaxVal', 'lblTax', 1, ' ', 'S. Tax', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (11, 1, 'TB', 'TxtAORate', 'TxtAOVal', 'Label12', 1, ' ', 'Add Other', 0, 0, 0, 0, 0, ' ', '3', '0');
INSERT INTO FormDef2 VALUES (12, 1, 'TB', 'TxtLORate', 'TxtLOVal', 'lblLessOth', 1, ' ', 'Less Other', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (57, 1, 'TB', 'TxtDueDays', ' ', 'lblDueDt', 1, ' ', 'Due Days', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (58, 1, 'CD', 'CmdUnDo', ' ', ' ', 1, ' ', 'Undo', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (59, 1, 'FG', 'FG', '3', ' ', 1, ' ', 'Bal Stk', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (13, 1, 'FG', 'FG', '5', ' ', 1, ' ', 'Free Qty', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (60, 1, 'FG', 'FG', '6', ' ', 1, ' ', 'Label Qty', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (14, 1, 'FG', 'FG', '7', ' ', 1, ' ', 'Wst Qty', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (15, 1, 'FG', 'FG', '8', ' ', 1, ' ', 'Unit', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (55, 1, 'FG', 'FG', '10', ' ', 1, ' ', 'Amount', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (16, 1, 'FG', 'FG', '11', ' ', 1, ' ', 'Disc1 %', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (17, 1, 'FG', 'FG', '12', ' ', 1, ' ', 'Disc1 val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (18, 1, 'FG', 'FG', '13', ' ', 1, ' ', 'Disc2 %', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (19, 1, 'FG', 'FG', '14', ' ', 1, ' ', 'Disc2 val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (20, 1, 'FG', 'FG', '15', ' ', 1, ' ', 'Tax Type', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (21, 1, 'FG', 'FG', '16', ' ', 1, ' ', 'Tax%', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (22, 1, 'FG', 'FG', '17', ' ', 1, ' ', 'Tax Val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (56, 1, 'FG', 'FG', '18', ' ', 1, ' ', 'Tot Amount', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (23, 1, 'FG', 'FG', '19', ' ', 1, ' ', 'MRP', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (24, 1, 'FG', 'FG', '20', ' ', 1, ' ', 'Landing rate', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (25, 1, 'FG', 'FG', '21', ' ', 1, ' ', 'Margin', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (26, 1, 'FG', 'FG', '22', ' ', 1, ' ', 'Method', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (27, 1, 'FG', 'FG', '23', ' ', 1, ' ', 'Method%', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (28, 1, 'FG', 'FG', '24', ' ', 1, ' ', 'Method val', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (29, 1, 'FG', 'FG', '25', ' ', 1, ' ', 'Sales rate', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (30, 1, 'FG', 'FG', '26', ' ', 1, ' ', 'WS Qty', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (31, 1, 'FG', 'FG', '27', ' ', 1, ' ', 'WS method', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (32, 1, 'FG', 'FG', '28', ' ', 1, ' ', 'WS%', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (33, 1, 'FG', 'FG', '29', ' ', 1, ' ', 'WS VAL', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (34, 1, 'FG', 'FG', '30', ' ', 1, ' ', 'WS Rate', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (35, 1, 'FG', 'FG', '31', ' ', 1, ' ', 'Pack date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (36, 1, 'FG', 'FG', '32', ' ', 1, ' ', 'Expiry date', 0, 0, 0, 0, 0, ' ', '0', '0');
INSERT INTO FormDef2 VALUES (37, 1, 'FG', 'FG', '33', ' ', 1, ' ', 'Remarks', 0, 0, 0, 0, 0, ' ', '0', '0');

-- The print format chosen per document kind: OldId 1 a report template
-- (window print), OldId 2 a text layout number. At most one row per
-- company, kind and mode.
CREATE TABLE PrnFrmt (
    PrnFrmtId SMALLINT PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    DocId SMALLINT,
    FrmtName VARCHAR(50),
    FrmtListId SMALLINT,
    FormListId SMALLINT,
    RptHdng VARCHAR(30)
);
CREATE INDEX PrnFrmt_NewId_OldId ON PrnFrmt (NewId, OldId);
CREATE INDEX PrnFrmt_DocId ON PrnFrmt (DocId);
INSERT INTO PrnFrmt VALUES (1, 1, 1, 7, 'RptSALStdVatPrd.rpt', 95, 2, '');
INSERT INTO PrnFrmt VALUES (2, 1, 1, 10, 'RptDCBill.rpt', 1, 1, '');
INSERT INTO PrnFrmt VALUES (3, 1, 1, 11, 'RptSlsRetBill.rpt', 3, 3, '');
INSERT INTO PrnFrmt VALUES (4, 1, 1, 77, 'RptQuatationSR.rpt', 4, 4, '');
INSERT INTO PrnFrmt VALUES (5, 1, 1, 8, 'RptPurBill.rpt', 136, 24, '');
INSERT INTO PrnFrmt VALUES (6, 1, 1, 12, 'RptPurBill.rpt', 37, 7, '');
INSERT INTO PrnFrmt VALUES (7, 1, 1, 67, 'RptRctVchrWP.rpt', 71, 8, '');
INSERT INTO PrnFrmt VALUES (8, 1, 1, 68, 'RptPayVchrWP.rpt', 72, 9, '');
INSERT INTO PrnFrmt VALUES (9, 1, 1, 62, 'RptCashDep.rpt', 76, 10, '');
INSERT INTO PrnFrmt VALUES (10, 1, 1, 63, 'RptCashWi.rpt', 100, 11, '');
INSERT INTO PrnFrmt VALUES (11, 1, 1, 70, 'RptDrNoteWP.rpt', 74, 13, '');
INSERT INTO PrnFrmt VALUES (12, 1, 1, 71, 'RptCrNoteWP.rpt', 75, 14, '');
INSERT INTO PrnFrmt VALUES (13, 1, 1, 69, 'RptJVWP.rpt', 73, 12, '');
INSERT INTO PrnFrmt VALUES (14, 1, 1, 5, 'RptSLStdVatPrd8X6.rpt', 101, 23, '');
-- The counter's cash bill, credit invoice and return print in the standard
-- text layout until the shop chooses another: it needs no stationery
-- margins, which a new company has none of, and prints the shop's name,
-- address and column heads.
INSERT INTO PrnFrmt VALUES (15, 1, 2, 135, '1', 201, 5, '');
INSERT INTO PrnFrmt VALUES (16, 1, 2, 141, '1', 207, 15, '');
INSERT INTO PrnFrmt VALUES (17, 1, 2, 142, '1', 213, 16, '');

-- Partners' capital after their share of the year's profit, kept by the
-- balance sheet under its stock-settings row and carried into the next year.
CREATE TABLE StkSet1 (
    StkSet1Id INTEGER PRIMARY KEY,
    StkSetId INTEGER,
    ActId INTEGER,
    Amt DOUBLE PRECISION
);
CREATE INDEX StkSet1_StkSetId ON StkSet1 (StkSetId);
CREATE INDEX StkSet1_ActId ON StkSet1 (ActId);


-- Per company, ERP document type and document kind: whether its documents
-- are numbered automatically (AutoDocNo) and the kind of discount it takes
-- (DiscType).
CREATE TABLE FormSet (
    NewId SMALLINT,
    ERPDocType VARCHAR(20),
    DocId SMALLINT,
    AutoDocNo VARCHAR(10),
    DiscType VARCHAR(10)
);
CREATE INDEX FormSet_NewId_DocId ON FormSet (NewId, DocId);

-- The company's printer and the folder its text print files are written to.
CREATE TABLE PrintSet (
    PrintSetId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrintName VARCHAR(255),
    LocFldr VARCHAR(255),
    Pprsize DOUBLE PRECISION,
    PrintExt1 VARCHAR(50)
);
CREATE INDEX PrintSet_NewId ON PrintSet (NewId);

-- Fixed heading lines per document type for report and bill layouts.
CREATE TABLE RptHead (
    RptHeadId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    DocId INTEGER,
    Line1 VARCHAR(100),
    Line2 VARCHAR(100),
    Line3 VARCHAR(100),
    Line4 VARCHAR(100),
    Line5 VARCHAR(100)
);
CREATE INDEX RptHead_NewId_DocId ON RptHead (NewId, DocId);

-- The purchase code printed on labels: supplier initials and rate letters.
CREATE TABLE PurCode (
    PurCodeId INTEGER PRIMARY KEY,
    NewId INTEGER,
    SuppDigit INTEGER,
    RateCode VARCHAR(10)
);
CREATE INDEX PurCode_NewId ON PurCode (NewId);

-- Captions of the two product-number fields.
CREATE TABLE PrdNoCap (
    PrdNoCapId INTEGER PRIMARY KEY,
    NewId INTEGER,
    Cap1 VARCHAR(30),
    Cap2 VARCHAR(30)
);
CREATE INDEX PrdNoCap_NewId ON PrdNoCap (NewId);

-- Which header fields each document's entry screen shows (1 shown, 0
-- hidden), one row per company and document type. The rows hold no year.
CREATE TABLE EntFrmDef (
    EntFrmDefId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    DocId SMALLINT,
    DueDate SMALLINT,
    DocAct SMALLINT,
    DcNo SMALLINT,
    GRNNo SMALLINT,
    PONo SMALLINT,
    BillNo SMALLINT,
    DispDocNo SMALLINT,
    DispThrough SMALLINT,
    Destination SMALLINT,
    TermsDelevary SMALLINT,
    DiscVal SMALLINT,
    STaxVal SMALLINT,
    SurVal SMALLINT,
    TOTVal SMALLINT,
    AddOthVal SMALLINT,
    LessOthVal SMALLINT,
    IssDate SMALLINT,
    RemvDate SMALLINT,
    DocRmk SMALLINT,
    VehNo SMALLINT,
    LRNo SMALLINT,
    FreightVal SMALLINT,
    TPTName SMALLINT,
    SMan SMALLINT
);
CREATE INDEX EntFrmDef_NewId_DocId ON EntFrmDef (NewId, DocId);
-- delivery challan, sales invoice, purchase
INSERT INTO EntFrmDef VALUES (1, 1, 10, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0);
INSERT INTO EntFrmDef VALUES (2, 1, 7, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0);
INSERT INTO EntFrmDef VALUES (3, 1, 8, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0);

-- The company's captions of document fields per document kind; FldCap2 is
-- the caption of the sales-tax amount that the bills print beside it, FldCap3
-- and FldCap4 those of the add-other and less-other amounts. A row that gives
-- no caption of its own for these two (the rows of files made before them
-- among them) keeps the designed ones. The shipped row is the first
-- company's (NewId 1).
CREATE TABLE CapSet (
    NewId SMALLINT,
    DocId SMALLINT,
    FldCap2 VARCHAR(50),
    FldCap3 VARCHAR(50) DEFAULT 'Add Other',
    FldCap4 VARCHAR(50) DEFAULT 'Less Other'
);
CREATE INDEX CapSet_NewId_DocId ON CapSet (NewId, DocId);
INSERT INTO CapSet (NewId, DocId, FldCap2) VALUES (1, 7, 'VAT');

-- The lengths of the party, product and rate parts of a generated product
-- code (code style 2); one row per company.
CREATE TABLE CodeSet (
    CodeSetId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    PrtyCdLen SMALLINT,
    PrdCdLen SMALLINT,
    RateCdLen SMALLINT
);
CREATE INDEX CodeSet_NewId ON CodeSet (NewId);

-- Per company and document type: may a line's quantity, rate, discounts and
-- tax be changed ("0"), not at all ("1"), or with a password ("3"), from the
-- date H1.
CREATE TABLE DocSec (
    DocSecId INTEGER PRIMARY KEY,
    NewID SMALLINT,
    DocId INTEGER,
    H1 VARCHAR(10),
    H2 VARCHAR(50), H3 VARCHAR(50), H4 VARCHAR(50), H5 VARCHAR(50), H6 VARCHAR(50),
    H7 VARCHAR(50), H8 VARCHAR(50), H9 VARCHAR(50), H10 VARCHAR(50),
    P1 VARCHAR(1), P2 VARCHAR(1), P3 VARCHAR(1), P4 VARCHAR(1), P5 VARCHAR(50),
    P6 VARCHAR(50), P7 VARCHAR(1), P8 VARCHAR(50), P9 VARCHAR(50), P10 VARCHAR(50),
    P11 VARCHAR(50), P12 VARCHAR(50), P13 VARCHAR(50), P14 VARCHAR(50), P15 VARCHAR(50),
    P16 VARCHAR(50), P17 VARCHAR(50), P18 VARCHAR(50), P19 VARCHAR(50), P20 VARCHAR(50),
    F1 VARCHAR(50), F2 VARCHAR(50), F3 VARCHAR(50), F4 VARCHAR(50), F5 VARCHAR(50),
    F6 VARCHAR(50), F7 VARCHAR(50), F8 VARCHAR(50), F9 VARCHAR(50), F10 VARCHAR(50),
    F11 VARCHAR(50), F12 VARCHAR(50), F13 VARCHAR(50), F14 VARCHAR(50), F15 VARCHAR(50),
    F16 VARCHAR(50), F17 VARCHAR(50), F18 VARCHAR(50), F19 VARCHAR(50), F20 VARCHAR(50)
);
CREATE INDEX DocSec_NewID_DocId ON DocSec (NewID, DocId);

-- Promotional schemes of the company, per financial year:
-- kind "1" discount, "2" free quantity, "3" points, "4" gift voucher, each
-- with its sub kind; status "1" active, "2" deactivated, "3" neither. A
-- scheme applies from its first to its last day, both inclusive.
CREATE TABLE SchmMst (
    SchmId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    SchmName VARCHAR(30),
    SchmType VARCHAR(1),
    SchmSubType VARCHAR(1),
    SchmFrDt VARCHAR(19),
    SchmToDt VARCHAR(19),
    SchmRmk VARCHAR(50),
    SchmExt VARCHAR(50),
    SchmAmt DOUBLE PRECISION,
    RedeemAmt DOUBLE PRECISION,
    SchmStts VARCHAR(1),
    SchmActDt VARCHAR(19),
    SchmDActDt VARCHAR(19)
);
CREATE INDEX SchmMst_NewId_OldId_SchmType ON SchmMst (NewId, OldId, SchmType, SchmSubType);

-- The items of a discount or points scheme: level "1" main group, "2" sub
-- group, "3" product, with the item's id at that level.
CREATE TABLE SchmDisc (
    SchmDiscId INTEGER PRIMARY KEY,
    SchmId INTEGER,
    PrdType VARCHAR(1),
    TypeId INTEGER,
    DiscRate DOUBLE PRECISION,
    DiscVal DOUBLE PRECISION,
    PurQty DOUBLE PRECISION,
    SchmDiscExt VARCHAR(50)
);
CREATE INDEX SchmDisc_SchmId ON SchmDisc (SchmId);
CREATE INDEX SchmDisc_PrdType_TypeId ON SchmDisc (PrdType, TypeId);

-- The bill-amount slabs of a slab discount scheme, in the order written;
-- ToVal 0 = no upper bound.
CREATE TABLE SchmSlab (
    SchmSlabId INTEGER PRIMARY KEY,
    SchmId INTEGER,
    FrVal DOUBLE PRECISION,
    ToVal DOUBLE PRECISION,
    DiscRate DOUBLE PRECISION,
    DiscVal DOUBLE PRECISION,
    SchmSlabExt VARCHAR(50)
);
CREATE INDEX SchmSlab_SchmId ON SchmSlab (SchmId);

-- Stock values of a company's year for the final accounts: the opening and
-- closing values the final-accounts screens store, the opening stock at its
-- entry rates (written by the opening-balance save) and the profit figure of
-- the balance sheet.
CREATE TABLE StkSet (
    StkSetId INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    OpStkVal DOUBLE PRECISION,
    ClStkVal DOUBLE PRECISION,
    OpStkValBS DOUBLE PRECISION,
    Prof DOUBLE PRECISION
);
CREATE INDEX StkSet_NewId_OldId ON StkSet (NewId, OldId);

-- The accounts that the document-level discount, tax and charges of a
-- document type post to, from a date: a definition per company, year and
-- DocId (TaxSet1) and its accounts by value type (TaxSet2: 1 discount, 2 tax
-- of the tax type StaxType, 5 add-other, 6 less-other).
CREATE TABLE TaxSet1 (
    TaxSet1Id INTEGER PRIMARY KEY,
    NewId SMALLINT,
    OldId SMALLINT,
    TaxDt VARCHAR(19),
    DocId SMALLINT,
    TaxRmk VARCHAR(100),
    TaxExt VARCHAR(50)
);
CREATE INDEX TaxSet1_NewId_OldId_DocId ON TaxSet1 (NewId, OldId, DocId, TaxDt);

CREATE TABLE TaxSet2 (
    TaxSet2Id INTEGER PRIMARY KEY,
    TaxSet1Id INTEGER,
    ValType SMALLINT,
    StaxType VARCHAR(2),
    ValActId INTEGER,
    TaxSet2Ext1 INTEGER,
    TaxSet2Ext2 VARCHAR(20)
);
CREATE INDEX TaxSet2_TaxSet1Id ON TaxSet2 (TaxSet1Id, ValType);
CREATE INDEX TaxSet2_ValActId ON TaxSet2 (ValActId);

-- The label layout a company printed last ("1" to "8"), one row per company.
CREATE TABLE LabelSet (
    NewId SMALLINT,
    PrintSet VARCHAR(50)
);
CREATE INDEX LabelSet_NewId ON LabelSet (NewId);
