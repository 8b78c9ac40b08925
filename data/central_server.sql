-- The central server's table of the company's locations (shops), as the
-- registration writes it: the columns of the local LocMst, LocPk the
-- server's own running number, LocId numbered per company. Written in the
-- types that PostgreSQL and SQL Server both accept; an installation runs it
-- once in the catalog that "Web/Catalog" names.
CREATE TABLE LocMst (
    LocPk SMALLINT PRIMARY KEY,
    LocId SMALLINT NOT NULL,
    NewId SMALLINT NOT NULL,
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
-- A location is known by its company and id: two registrations at the same
-- moment cannot take the same id.
CREATE UNIQUE INDEX LocMst_NewId_LocId ON LocMst (NewId, LocId);
