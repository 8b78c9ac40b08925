-- The settings list: which template files make a new company's databases
-- (group 12) and which working files are copied at start when missing
-- (group 16). Only rows with FileType "1" are used; nothing writes them.

-- One transaction, so that the new file is written in one go.

CREATE TABLE Files (
    MdlId INTEGER,
    FileType VARCHAR(10),
    FrFile VARCHAR(100),
    ToFile VARCHAR(100),
    Ext1 VARCHAR(10)
);
CREATE INDEX Files_MdlId ON Files (MdlId);

-- Templates copied for a new company; the target name follows from FrFile.
INSERT INTO Files VALUES (12, '1', 'VXDATM1.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATF.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATFR.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATS.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATChng.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATSEC.MDB', '', '');
INSERT INTO Files VALUES (12, '1', 'VXDATP.MDB', '', '');

-- Working files shared by every company. Each is made from its own script
-- when missing, so the row names the file itself; Ext1 "0" means copy when
-- missing.
INSERT INTO Files VALUES (16, '1', 'DataWork.mdb', 'DataWork.mdb', '0');
INSERT INTO Files VALUES (16, '1', 'CNTDat1.mdb', 'CNTDat1.mdb', '0');
INSERT INTO Files VALUES (16, '1', 'Changes.mdb', 'Changes.mdb', '0');

