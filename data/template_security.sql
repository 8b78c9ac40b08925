-- The users-and-rights template: copied to S<company>.sdb when a company is
-- made. Ships without users (the built-in supervisor has no row).

-- One transaction, so that the new file is written in one go.

-- The company's users. UserPass has room for a hashed form.
CREATE TABLE UserMst (
    UserId SMALLINT PRIMARY KEY,
    UserCode VARCHAR(50),
    NewID SMALLINT,
    UserName VARCHAR(50),
    UserSName VARCHAR(50),
    UserWinName VARCHAR(50),
    UserPass VARCHAR(255)
);
CREATE INDEX UserMst_NewId ON UserMst (NewID);
CREATE INDEX UserMst_UserName ON UserMst (UserName);

-- One row per main-window item granted to a user, under the rights family
-- code in SecCd (and again in MdlName).
CREATE TABLE UserRights (
    UserRightsId INTEGER PRIMARY KEY,
    NewID SMALLINT,
    UserId SMALLINT,
    SecCd VARCHAR(100),
    MdlName VARCHAR(100),
    MenuName VARCHAR(50),
    Rights SMALLINT
);
CREATE INDEX UserRights_NewId ON UserRights (NewID);
CREATE INDEX UserRights_UserId ON UserRights (UserId);
CREATE INDEX UserRights_SecCd ON UserRights (SecCd);


-- Names of the screens that rights are given on.
CREATE TABLE FrmNameMst (
    FrmName VARCHAR(50)
);
