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
