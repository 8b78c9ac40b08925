#pragma once
// The accounts of a company as the account master keeps them: the account
// (ActMst), its credit terms (ActLimit), its address and registrations
// (ActDet), the cities typed into addresses (CityMst) and the account's
// mirror contact (CNTMst, CNTAdd of the contacts database). Its checks, its
// save, the move of a changed group through the year's documents, and its
// delete. Typed values are always bound, never pasted into SQL.

#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace account_masters {

// Ids up to 30 are reserved for the shipped groups and accounts.
inline constexpr qint32 kFirstFreeId = 31;

// Excise status (ActMst.Mstts).
inline constexpr qint16 kModvate = 3;
inline constexpr qint16 kNonModvate = 4;
inline constexpr qint16 kNoExciseStatus = 1;

// The address part of an account, as typed.
struct AccountDetails {
    QString add1, add2, add3, city, pin, state, country, phoneR, phoneO, mobile, email, url, cstNo,
        bstNo, exRegNo, eccNo, exRng, exCom, exDiv;
    // True when every box is empty (the party kind alone does not count).
    bool isEmpty() const;
};

struct AccountRecord {
    qint32 actId = 0;
    QString name;
    QString code;
    qint32 grpId = 0;
    double creditAmount = 0;
    double creditDays = 0;
    qint16 mstts = kNoExciseStatus;
    AccountDetails details;
    bool hasDetails = false;  // read: the account has an ActDet row
    // Party kind (ActDet.MType) 1 to 4; 0 on a save leaves the stored kind.
    int mType = 0;
    qint32 cntId = 0;  // the mirror contact
};

// What the save works in: the company, the year and this location.
struct AccountScope {
    qint16 newId = 0;
    qint16 oldId = 0;
    qint16 locId = 0;
};

struct GroupItem {
    qint32 grpId = 0;
    QString name;
};

// The company's groups by name.
platform::db::Result ListAccountGroups(qint16 newId, QList<GroupItem>* groups);
QString AccountGroupName(qint32 grpId);
QString AccountGroupType(qint32 grpId);
// Assets, liabilities and employees keep an address.
bool GroupTypeKeepsAddress(const QString& grpType);

// The next free account id: the highest plus one, at least 31; 0 after a
// failure (with the library's box).
qint32 NextAccountId();

enum class AccountCheck {
    Ok,
    NoName,
    NameHasControl,
    CodeHasControl,
    CityHasControl,
    NoGroup,
    NameTaken,
    CodeTaken
};
// The checks before a save: a name, a name, code and city without control
// characters, a group, a name no other account of the company has (in any
// case), and a code no other account has when one is given, each also when
// another reads alike once the blanks around both are dropped. A name or
// code the account keeps as stored is not looked up. A failed look-up
// counts as passed (its box has been shown).
AccountCheck CheckAccount(const AccountRecord& account, qint16 newId);

// Reads an account with its credit terms and details; *found false when the
// account is gone.
platform::db::Result LoadAccount(qint32 actId, AccountRecord* account, bool* found);

struct SaveSettings {
    bool isNew = false;
    qint32 groupAtEdit = 0;  // the group the account had when editing began
    // The counter screens stamp the contact's dates with the time of day.
    bool contactDatesWithTime = false;
    // Runs inside the open save, after the account and its credit terms are
    // written (the partners' shares of a capital account).
    std::function<void()> withinSave;
};

struct SaveOutcome {
    platform::db::Result result;
    // A new account whose id another workstation took meanwhile is
    // renumbered and checked again; a failed check ends the save here.
    AccountCheck check = AccountCheck::Ok;
    bool notBegun = false;  // a transaction could not be begun
    bool saved() const { return result.ok() && check == AccountCheck::Ok; }
};

// Saves the account, its credit terms, its details (removed when all are
// empty), a city not yet known, and a new mirror contact in place of the old
// one; a changed group follows the account through the year's documents. All
// of it commits together or not at all. On success account.actId and
// account.cntId hold what was written.
SaveOutcome SaveAccount(AccountRecord& account, const SaveSettings& settings,
                        const AccountScope& scope);

// Sets the account's group in the copies that documents and postings of the
// year keep (AgA1, AgA2, File1, File2, OpBal, SP, SPOrd) on the connection;
// a statement that fails is passed over and the next one runs.
void MoveAccountGroup(const QString& cn, qint32 actId, qint32 grpId);

bool AccountExists(qint32 actId, platform::db::Result* read);

// Deletes the account with its details, its credit terms, its mirror contact
// and, for a capital account, its profit share. Opening balances stay.
SaveOutcome DeleteAccount(qint32 actId, qint32 cntId);

}  // namespace account_masters
