#pragma once
// The account groups of a company (ActGrpMst) as the group master keeps
// them: the eleven types it offers, its checks, its save and its delete.

#include <QString>
#include <QStringList>

#include "masters/accounts/account_records.h"
#include "platform/db.h"

namespace account_masters {

// The types in the order the group master lists them, with their captions.
QStringList GroupTypeCaptions();
QStringList GroupTypeCodes();

struct GroupRecord {
    qint32 grpId = 0;
    QString name;
    QString code;
    QString type;          // ActGrpType as stored, any code
    bool trading = false;  // first character of ActGrpExt is "1"
};

// The next free group id: the highest plus one, at least 31 when asked;
// 0 after a failure (with the library's box).
qint32 NextGroupId(bool atLeastFirstFree = true);

enum class GroupCheck { Ok, NoName, NameHasControl, CodeHasControl, NameTaken, CodeTaken, NoType };
// A name, a name and a code without control characters, a name and a code
// (an empty one too) that no other group of the company has, in any case,
// and a type.
GroupCheck CheckGroup(const GroupRecord& group, qint16 newId);

platform::db::Result LoadGroup(qint32 grpId, GroupRecord* group, bool* found);

// Saves the group; a new group whose id another workstation took meanwhile
// gets the next id and is checked again. The rest of ActGrpExt after its
// first character stays as it was.
struct GroupSaveOutcome {
    platform::db::Result result;
    GroupCheck check = GroupCheck::Ok;
    bool saved() const { return result.ok() && check == GroupCheck::Ok; }
};
GroupSaveOutcome SaveGroup(GroupRecord& group, bool isNew, const AccountScope& scope);

bool GroupHasAccounts(qint32 grpId);
// Deletes the group; *gone when another user deleted it first.
platform::db::Result DeleteGroup(qint32 grpId, bool* gone);

}  // namespace account_masters
