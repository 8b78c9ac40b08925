#pragma once
// Main groups (PrdGrpMn) and sub groups (PrdGrpMst) of the company masters:
// read, checked and saved as the group dialogs do, and deleted as the
// explorer does. Values are always bound; every save runs in one transaction
// of the masters connection, its new key taken inside it.

#include <QList>
#include <QString>
#include <optional>

#include "platform/db.h"

namespace products {

struct MainGroup {
    qint32 id = 0;  // 0: not stored yet
    QString name;
    QString code;
    QString remark;
};

struct SubGroup {
    qint32 id = 0;  // 0: not stored yet
    qint32 mainGroupId = 0;
    QString name;
    QString code;
    QString remark;
};

// The row of that id; none when it is missing or cannot be read.
std::optional<MainGroup> ReadMainGroup(qint32 id);
std::optional<SubGroup> ReadSubGroup(qint32 id);
// The company's main groups ordered by name.
QList<MainGroup> ReadMainGroups(qint16 newId);

// The first rule a group breaks before it may be saved.
enum class GroupFault { None, EmptyName, NameUsed, CodeUsed, NoMainGroup };
// A name of blanks only is empty; names and codes are compared within the
// company, trimmed and in any case, the group itself aside; an empty code is
// not compared.
GroupFault CheckMainGroup(const MainGroup& group, qint16 newId);
GroupFault CheckSubGroup(const SubGroup& group, qint16 newId);

// Stores the group: a new one (id 0) gets the next key, which is written
// back into the group; the stamps are today's date, this location and 0. A
// name or code holding a control character is refused and nothing written.
platform::db::Result SaveMainGroup(MainGroup& group, qint16 newId, qint16 locId);
platform::db::Result SaveSubGroup(SubGroup& group, qint16 newId, qint16 locId);

// Whether anything still belongs to the group (a failed read counts as yes,
// so that nothing is deleted on a guess).
bool MainGroupHasSubGroups(qint32 prdGrpMnId);
bool SubGroupHasProducts(qint32 prdGrpId);

platform::db::Result DeleteMainGroup(qint32 prdGrpMnId);
platform::db::Result DeleteSubGroup(qint32 prdGrpId);

}  // namespace products
