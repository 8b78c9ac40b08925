#pragma once
// The product, product group and party choices of the stock reports: the
// lists they offer and the look-ups of a typed code or name, each typed
// text compared trimmed and in upper case and bound as a value.

#include <QString>
#include <vector>

#include "platform/db.h"

namespace reports::stock {

struct ChoiceItem {
    qint32 id = 0;  // 0: nothing found
    QString code, name;
};

// The company's products by name.
platform::db::Result ReadProductChoices(std::vector<ChoiceItem>* products);
// The company's product of that code, or of that name; the product of an id.
ChoiceItem FindProductByCode(const QString& typed, platform::db::Result* ok = nullptr);
ChoiceItem FindProductByName(const QString& typed, platform::db::Result* ok = nullptr);
ChoiceItem ProductChoiceOf(qint32 prdId, platform::db::Result* ok = nullptr);

// The company's product groups by name (FillGrpCombo); the group of a
// typed name.
platform::db::Result ReadProductGroups(std::vector<ChoiceItem>* groups);
ChoiceItem FindProductGroup(const QString& typed, platform::db::Result* ok = nullptr);

// The company's main groups by name, and the main group of a typed name or
// code; its groups (all the company's for 0) by name, and the group of a
// typed name or code (of any main group).
platform::db::Result ReadMainGroupChoices(std::vector<ChoiceItem>* mainGroups);
ChoiceItem FindMainGroupByName(const QString& typed, platform::db::Result* ok = nullptr);
ChoiceItem FindMainGroupByCode(const QString& typed, platform::db::Result* ok = nullptr);
platform::db::Result ReadGroupChoices(qint32 mainGroupId, std::vector<ChoiceItem>* groups);
ChoiceItem FindGroupByName(const QString& typed, platform::db::Result* ok = nullptr);
ChoiceItem FindGroupByCode(const QString& typed, platform::db::Result* ok = nullptr);

// The accounts a party ledger may follow: those whose group is of the types
// "ASST", "LIAB", "EMPY", "PRTY" or "CASH", by name.
platform::db::Result ReadLedgerParties(std::vector<ChoiceItem>* parties);
// The company's account of that code or name (of any group; 0 when none).
ChoiceItem FindAccountByCode(const QString& typed, platform::db::Result* ok = nullptr);
ChoiceItem FindAccountByName(const QString& typed, platform::db::Result* ok = nullptr);
// Whether the account's group is of one of the five types.
bool IsLedgerParty(qint32 actId);

}  // namespace reports::stock
