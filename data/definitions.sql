-- The definitions database: catalogues that come with the program and that
-- the program reads (only FrmtList.FrmtUsrName is ever rewritten).

-- One transaction, so that the new file is written in one go.

-- Document types: name, type code (the catalogue's own vocabulary, compared
-- trimmed and upper-cased), stock direction "IN" or "OUT" for types that
-- move stock (agreeing with the stock engine's receiving and issuing lists)
-- and the program module the type belongs to (2 documents, 13 vouchers,
-- 14 stock-only entries).
CREATE TABLE DocIdDef (
    DocId SMALLINT PRIMARY KEY,
    DocName VARCHAR(50),
    DocType VARCHAR(10),
    DocStkType VARCHAR(5),
    MdlId SMALLINT
);
CREATE INDEX DocIdDef_DocType ON DocIdDef (DocType);
CREATE INDEX DocIdDef_DocName ON DocIdDef (DocName);
INSERT INTO DocIdDef VALUES (1, 'Purchase (1)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (2, 'Sales (2)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (3, 'Goods Received (3)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (4, 'Delivery Challan (4)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (5, 'Sales Invoice 8X6', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (6, 'Purchase (6)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (7, 'Sales Invoice', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (8, 'Purchase Voucher', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (9, 'Material Received Note', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (10, 'Delivery Challan', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (11, 'Sales Return', 'SLRT', 'IN', 2);
INSERT INTO DocIdDef VALUES (12, 'Purchase Return', 'PRRT', 'OUT', 2);
INSERT INTO DocIdDef VALUES (13, 'Purchase (13)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (14, 'Sales (14)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (15, 'Receipt Voucher', 'RCPT', '', 13);
INSERT INTO DocIdDef VALUES (16, 'Payment Voucher', 'PMNT', '', 13);
INSERT INTO DocIdDef VALUES (52, 'Excess of Stock (52)', 'EXST', 'IN', 14);
INSERT INTO DocIdDef VALUES (53, 'Shortage of Stock (53)', 'SHST', 'OUT', 14);
INSERT INTO DocIdDef VALUES (62, 'Cash Deposit', 'CSDP', '', 13);
INSERT INTO DocIdDef VALUES (63, 'Cash Withdrawal', 'CSWT', '', 13);
INSERT INTO DocIdDef VALUES (64, 'Journal', 'JRVH', '', 13);
INSERT INTO DocIdDef VALUES (65, 'Debit Note Voucher', 'DRNT', '', 13);
INSERT INTO DocIdDef VALUES (66, 'Credit Note Voucher', 'CRNT', '', 13);
INSERT INTO DocIdDef VALUES (67, 'Receipt', 'RVWP', '', 13);
INSERT INTO DocIdDef VALUES (68, 'Payment', 'PVWP', '', 13);
INSERT INTO DocIdDef VALUES (69, 'Journal Voucher', 'JVWP', '', 13);
INSERT INTO DocIdDef VALUES (70, 'Debit Note', 'DNWP', '', 13);
INSERT INTO DocIdDef VALUES (71, 'Credit Note', 'CNWP', '', 13);
INSERT INTO DocIdDef VALUES (72, 'Goods Movement (72)', 'GDM', 'OUT', 2);
INSERT INTO DocIdDef VALUES (73, 'Goods Movement (73)', 'GDM', 'OUT', 2);
INSERT INTO DocIdDef VALUES (75, 'Bill (75)', 'BILL', '', 2);
INSERT INTO DocIdDef VALUES (76, 'Bill (76)', 'BILL', '', 2);
INSERT INTO DocIdDef VALUES (77, 'Quotation', 'QTN', '', 2);
INSERT INTO DocIdDef VALUES (78, 'Goods Received (78)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (79, 'Delivery Challan (79)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (80, 'Sales Return (80)', 'SLRT', 'IN', 2);
INSERT INTO DocIdDef VALUES (81, 'Purchase Return (81)', 'PRRT', 'OUT', 2);
INSERT INTO DocIdDef VALUES (82, 'Shortage of Stock', 'SHST', 'OUT', 14);
INSERT INTO DocIdDef VALUES (83, 'Excess of Stock', 'EXST', 'IN', 14);
INSERT INTO DocIdDef VALUES (84, 'Opening Stock (84)', 'OPST', '', 14);
INSERT INTO DocIdDef VALUES (85, 'Opening Stock', 'OPST', '', 14);
INSERT INTO DocIdDef VALUES (86, 'Purchase (86)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (87, 'Sales (87)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (88, 'Goods Received (88)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (89, 'Delivery Challan (89)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (90, 'Sales Return (90)', 'SLRT', 'IN', 2);
INSERT INTO DocIdDef VALUES (91, 'Purchase Return (91)', 'PRRT', 'OUT', 2);
INSERT INTO DocIdDef VALUES (92, 'Purchase (92)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (93, 'Sales (93)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (94, 'Goods Received (94)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (95, 'Delivery Challan (95)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (96, 'Sales Return (96)', 'SLRT', 'IN', 2);
INSERT INTO DocIdDef VALUES (97, 'Purchase Return (97)', 'PRRT', 'OUT', 2);
INSERT INTO DocIdDef VALUES (98, 'Opening Stock (98)', 'OPST', '', 14);
INSERT INTO DocIdDef VALUES (99, 'Opening Stock (99)', 'OPST', '', 14);
INSERT INTO DocIdDef VALUES (100, 'Shortage of Stock (100)', 'SHST', 'OUT', 14);
INSERT INTO DocIdDef VALUES (101, 'Excess of Stock (101)', 'EXST', 'IN', 14);
INSERT INTO DocIdDef VALUES (102, 'Shortage of Stock (102)', 'SHST', 'OUT', 14);
INSERT INTO DocIdDef VALUES (103, 'Excess of Stock (103)', 'EXST', 'IN', 14);
INSERT INTO DocIdDef VALUES (104, 'Sales (104)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (105, 'Sales (105)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (106, 'Sales (106)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (107, 'Purchase (107)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (108, 'Sales (108)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (109, 'Purchase (109)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (110, 'Sales (110)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (111, 'Purchase (111)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (112, 'Sales (112)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (113, 'Purchase (113)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (114, 'Sales (114)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (115, 'Purchase (115)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (116, 'Sales (116)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (117, 'Purchase (117)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (118, 'Sales (118)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (119, 'Purchase (119)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (120, 'Sales (120)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (121, 'Purchase (121)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (122, 'Sales (122)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (123, 'Purchase (123)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (124, 'Sales (124)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (125, 'Goods Received (125)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (126, 'Goods Received (126)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (127, 'Goods Received (127)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (128, 'Delivery Challan (128)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (129, 'Delivery Challan (129)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (130, 'Delivery Challan (130)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (131, 'Delivery Challan (131)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (132, 'Goods Received (132)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (133, 'Delivery Challan (133)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (134, 'Purchase', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (135, 'Counter Cash Bill', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (136, 'Receipt (136)', 'RCPT', '', 13);
INSERT INTO DocIdDef VALUES (137, 'Debit Note (137)', 'DRNT', '', 13);
INSERT INTO DocIdDef VALUES (138, 'Journal (138)', 'JRVH', '', 13);
INSERT INTO DocIdDef VALUES (139, 'Journal (139)', 'JRVH', '', 13);
INSERT INTO DocIdDef VALUES (140, 'Opening (140)', 'OPD', '', 2);
INSERT INTO DocIdDef VALUES (141, 'Counter Credit Invoice', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (142, 'Counter Sales Return', 'SLRT', 'IN', 2);
INSERT INTO DocIdDef VALUES (143, 'Purchase Order', '', '', 2);
INSERT INTO DocIdDef VALUES (146, 'Sales (146)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (147, 'Stock Carried Forward', '', '', 14);
INSERT INTO DocIdDef VALUES (148, 'Sales (148)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (149, 'Delivery Challan (149)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (150, 'Purchase (150)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (151, 'Purchase (151)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (152, 'Delivery Challan (152)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (153, 'Stock Receipt (153)', '', 'IN', 2);
INSERT INTO DocIdDef VALUES (154, 'Debit Note (154)', 'DRNT', '', 13);
INSERT INTO DocIdDef VALUES (156, 'Delivery Challan (156)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (157, 'Delivery Challan (157)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (158, 'Delivery Challan (158)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (159, 'Delivery Challan (159)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (160, 'Receipt (160)', 'RCPT', '', 13);
INSERT INTO DocIdDef VALUES (161, 'Sales (161)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (162, 'Sales (162)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (163, 'Sales (163)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (164, 'Stock Issue (164)', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (165, 'Sales (165)', 'SALE', 'OUT', 2);
INSERT INTO DocIdDef VALUES (166, 'Goods Received (166)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (167, 'Goods Received (167)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (168, 'Goods Received (168)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (169, 'Goods Received (169)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (170, 'Purchase (170)', 'PURC', 'IN', 2);
INSERT INTO DocIdDef VALUES (171, 'Delivery Challan (171)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (172, 'Goods Received (172)', 'MRNS', 'IN', 2);
INSERT INTO DocIdDef VALUES (173, 'Delivery Challan (173)', 'DLCH', 'OUT', 2);
INSERT INTO DocIdDef VALUES (175, 'Receipt (175)', 'RCPT', '', 13);
INSERT INTO DocIdDef VALUES (177, 'Stock Receipt (177)', '', 'IN', 2);
INSERT INTO DocIdDef VALUES (178, 'Stock Issue (178)', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (179, 'Stock Issue (179)', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (180, 'Stock Receipt (180)', '', 'IN', 2);
INSERT INTO DocIdDef VALUES (181, 'Stock Issue (181)', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (182, 'Stock Receipt (182)', '', 'IN', 2);
INSERT INTO DocIdDef VALUES (186, 'Stock Issue (186)', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (196, 'Stock Transfer Out', '', 'OUT', 2);
INSERT INTO DocIdDef VALUES (197, 'Stock Transfer In', '', 'IN', 2);
INSERT INTO DocIdDef VALUES (198, 'Physical Stock', '', '', 14);
INSERT INTO DocIdDef VALUES (200, 'Conversion Output', 'RPKI', 'IN', 2);
INSERT INTO DocIdDef VALUES (201, 'Conversion Input', 'RPKO', 'OUT', 2);
INSERT INTO DocIdDef VALUES (203, 'Bar-code Printing', '', '', 2);
INSERT INTO DocIdDef VALUES (230, 'Stock Transfer In Transit', '', '', 2);
INSERT INTO DocIdDef VALUES (258, 'Material Received for Job Work', '', '', 2);

-- Rights families; the program uses the one with family id 1, whose name
-- every user-rights row carries.
CREATE TABLE FamilySecure (
    FSId SMALLINT PRIMARY KEY,
    FSName VARCHAR(100)
);
INSERT INTO FamilySecure VALUES (1, 'RETAIL');

-- Menus whose entry form the company chooses (product line 6), with the
-- document type code that selects the entry forms offered for each.
CREATE TABLE MenuList (
    MenuListId SMALLINT PRIMARY KEY,
    MenuName VARCHAR(50),
    MenuUsrName VARCHAR(100),
    DocType VARCHAR(10),
    ProdId SMALLINT
);
CREATE INDEX MenuList_MenuName ON MenuList (MenuName);
CREATE INDEX MenuList_ProdId ON MenuList (ProdId);
INSERT INTO MenuList VALUES (1, 'mnuSalCntrBill2', 'Sales Invoice (POS)', 'POS', 6);
INSERT INTO MenuList VALUES (2, 'mnuSales1', 'Sales Invoice', 'SALE', 6);
INSERT INTO MenuList VALUES (3, 'mnuSalRetMRP2', 'Sales Return (POS)', 'POS', 6);
INSERT INTO MenuList VALUES (4, 'mnuSal2Inv2', 'Sales Invoice (POS) - Credit', 'POS', 6);
INSERT INTO MenuList VALUES (5, 'mnuDCPOs2', 'Delivery Challan (POS)', 'POS', 6);
INSERT INTO MenuList VALUES (6, 'mnuDC1', 'Delivery Challan', 'DLCH', 6);
INSERT INTO MenuList VALUES (7, 'mnuStkTrO2', 'Stock Transfer - Out (POS)', 'POS', 6);
INSERT INTO MenuList VALUES (8, 'mnuPurch1', 'Purchase', 'PURC', 6);
INSERT INTO MenuList VALUES (9, 'mnuDecStk2', 'Shortage of Stock (POS)', 'POS', 6);
INSERT INTO MenuList VALUES (10, 'mnuSalRet1', 'Sales Return', 'SLRT', 6);
INSERT INTO MenuList VALUES (11, 'mnuPurRet1', 'Purchase Return', 'PRRT', 6);

-- Entry forms, one row per form and document kind: offered per menu by the
-- document type code, and listed as document kinds by the print formats.
CREATE TABLE FormList (
    FormListId SMALLINT PRIMARY KEY,
    DocId SMALLINT,
    DocType VARCHAR(10),
    FormName VARCHAR(50),
    FormUsrName VARCHAR(100),
    FormDesc VARCHAR(255)
);
CREATE INDEX FormList_DocId ON FormList (DocId);
CREATE INDEX FormList_DocType ON FormList (DocType);
CREATE INDEX FormList_FormUsrName ON FormList (FormUsrName);
INSERT INTO FormList VALUES (1, 10, 'DLCH', 'frmDC', 'DC (Standard)', 'Delivery challan with an optional packing column.');
INSERT INTO FormList VALUES (2, 7, 'SALE', 'frmSalesBill', 'Sales Invoice', 'Sales invoice with tax in footer or in products.');
INSERT INTO FormList VALUES (3, 11, 'SLRT', 'frmSalesRet', 'Sales Return', 'Return of goods sold on an invoice.');
INSERT INTO FormList VALUES (4, 77, 'QTN', 'frmQuatation', 'Quotation', 'Quotation with terms and messages.');
INSERT INTO FormList VALUES (5, 135, 'POS', 'FrmSalCounterTP', 'Sales Invoice (Retail) - Counter', 'Point-of-sale counter screen with bar codes and payment modes.');
INSERT INTO FormList VALUES (6, 134, 'PURC', 'FrmPurRetl', 'Purchase (Retail - TP)', 'Purchase entry with bar codes and sale rates.');
INSERT INTO FormList VALUES (7, 12, 'PRRT', 'FrmPurRet', 'Purchase Return', 'Return of goods to the supplier.');
INSERT INTO FormList VALUES (8, 67, 'RVWP', 'frmRecVchrWP', 'Receipt Voucher', 'Receipt of money.');
INSERT INTO FormList VALUES (9, 68, 'PVWP', 'frmPayVchrWP', 'Payment Voucher', 'Payment of money.');
INSERT INTO FormList VALUES (10, 62, 'CSDP', 'frmCashDep', 'Cash Deposit', 'Cash deposited into a bank.');
INSERT INTO FormList VALUES (11, 63, 'CSWT', 'frmCashWi', 'Cash Withdrawal', 'Cash withdrawn from a bank.');
INSERT INTO FormList VALUES (12, 69, 'JVWP', 'frmJVWP', 'Journal Voucher', 'Journal entry between accounts.');
INSERT INTO FormList VALUES (13, 70, 'DNWP', 'frmJVDbtWP', 'Debit Note', 'Debit note to a party.');
INSERT INTO FormList VALUES (14, 71, 'CNWP', 'frmJVCdtWP', 'Credit Note', 'Credit note to a party.');
INSERT INTO FormList VALUES (15, 141, 'POS', 'FrmSalCounterTP', 'Sales Invoice (POS) - Credit', 'Credit invoice made at the counter.');
INSERT INTO FormList VALUES (16, 142, 'POS', 'FrmSalCounterTP', 'Sales Return (POS)', 'Return of goods sold at the counter.');
INSERT INTO FormList VALUES (17, 143, 'PORD', 'frmPONew', 'Purchase Order', 'Order placed with a supplier.');
INSERT INTO FormList VALUES (18, 9, 'MRNS', 'frmGRN', 'Goods Received Note', 'Goods received against an order.');
INSERT INTO FormList VALUES (22, 7, 'SALE', 'frmSalBilNew', 'Sales Invoice - Standard with settings', 'Sales invoice whose columns follow the form settings.');
INSERT INTO FormList VALUES (23, 5, 'SALE', 'frmSalBilNew', 'Sales Invoice 8X6 - Standard with settings', 'Sales invoice printed on 8X6 stationery.');
INSERT INTO FormList VALUES (24, 8, 'PURC', 'FrmPurNew', 'Purchase bill - with settings', 'Purchase bill whose columns follow the form settings.');

-- Print formats offered per document kind: "W" a report template (file
-- name), "T" a text layout (its format number).
CREATE TABLE FrmtList (
    FrmtListId SMALLINT PRIMARY KEY,
    DocId SMALLINT,
    FrmtName VARCHAR(50),
    FrmtUsrName VARCHAR(100),
    FrmtDesc VARCHAR(255),
    WinText VARCHAR(1)
);
CREATE INDEX FrmtList_DocId ON FrmtList (DocId);
INSERT INTO FrmtList VALUES (1, 10, 'RptDCBill.rpt', 'Delivery Challan', 'Delivery challan, window print.', 'W');
INSERT INTO FrmtList VALUES (3, 11, 'RptSlsRetBill.rpt', 'Sales Return', 'Sales return, window print.', 'W');
INSERT INTO FrmtList VALUES (4, 77, 'RptQuatationSR.rpt', 'Quotation', 'Quotation, window print.', 'W');
INSERT INTO FrmtList VALUES (37, 12, 'RptPurBill.rpt', 'Purchase Return', 'Purchase return, window print.', 'W');
INSERT INTO FrmtList VALUES (71, 67, 'RptRctVchrWP.rpt', 'Receipt Voucher', 'Receipt voucher, window print.', 'W');
INSERT INTO FrmtList VALUES (72, 68, 'RptPayVchrWP.rpt', 'Payment Voucher', 'Payment voucher, window print.', 'W');
INSERT INTO FrmtList VALUES (73, 69, 'RptJVWP.rpt', 'Journal Voucher', 'Journal voucher, window print.', 'W');
INSERT INTO FrmtList VALUES (74, 70, 'RptDrNoteWP.rpt', 'Debit Note', 'Debit note, window print.', 'W');
INSERT INTO FrmtList VALUES (75, 71, 'RptCrNoteWP.rpt', 'Credit Note', 'Credit note, window print.', 'W');
INSERT INTO FrmtList VALUES (76, 62, 'RptCashDep.rpt', 'Cash Deposit', 'Cash deposit, window print.', 'W');
INSERT INTO FrmtList VALUES (95, 7, 'RptSALStdVatPrd.rpt', 'Sales Invoice - VAT product wise', 'Sales invoice with VAT per product, window print.', 'W');
INSERT INTO FrmtList VALUES (100, 63, 'RptCashWi.rpt', 'Cash Withdrawal', 'Cash withdrawal, window print.', 'W');
INSERT INTO FrmtList VALUES (101, 5, 'RptSLStdVatPrd8X6.rpt', 'Sales Invoice 8X6 - VAT product wise', 'Sales invoice with VAT per product on 8X6 stationery, window print.', 'W');
INSERT INTO FrmtList VALUES (136, 8, 'RptPurBill.rpt', 'Purchase Voucher', 'Purchase voucher, window print.', 'W');
INSERT INTO FrmtList VALUES (201, 135, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (202, 135, '4', 'Text - 80 column bill', '80-column bill of the counter screen.', 'T');
INSERT INTO FrmtList VALUES (203, 135, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (204, 135, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (205, 135, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (206, 135, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (207, 141, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (208, 141, '4', 'Text - 80 column bill', '80-column bill of the counter screen.', 'T');
INSERT INTO FrmtList VALUES (209, 141, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (210, 141, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (211, 141, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (212, 141, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (213, 142, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (214, 142, '4', 'Text - 80 column bill', '80-column bill of the counter screen.', 'T');
INSERT INTO FrmtList VALUES (215, 142, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (216, 142, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (217, 142, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (218, 142, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (219, 7, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (220, 7, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (221, 7, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (222, 7, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (223, 7, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (224, 10, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (225, 10, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (226, 10, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (227, 10, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (228, 10, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (229, 11, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (230, 11, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (231, 11, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (232, 11, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (233, 11, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (234, 77, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (235, 77, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (236, 77, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (237, 77, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (238, 77, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (239, 134, '24', 'Text - Purchase 6X6', 'Purchase voucher on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (240, 8, '24', 'Text - Purchase 6X6', 'Purchase voucher on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (241, 12, '24', 'Text - Purchase 6X6', 'Purchase voucher on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (242, 143, '23', 'Text - Purchase order 6X6', 'Purchase order on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (243, 9, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (244, 9, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (245, 9, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (246, 9, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (247, 9, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (248, 171, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (249, 171, '5', 'Text - 6X6 bill', 'Bill on 6X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (250, 171, '7', 'Text - 5X6 bill', 'Bill on 5X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (251, 171, '14', 'Text - 8X6 bill', 'Bill on 8X6 stationery.', 'T');
INSERT INTO FrmtList VALUES (252, 171, '16', 'Text - 8X6 bill with discount', 'Bill on 8X6 stationery with a discount column.', 'T');
INSERT INTO FrmtList VALUES (253, 12, '1', 'Text - Standard', 'Standard text layout.', 'T');
INSERT INTO FrmtList VALUES (254, 135, '28', 'Text - Cash memo', 'Cash memo with payment modes and points.', 'T');
INSERT INTO FrmtList VALUES (255, 7, '22', 'Text - Retail bill', 'Retail bill with a side column.', 'T');

