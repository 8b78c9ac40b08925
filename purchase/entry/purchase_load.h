#pragma once
// What the purchase window reads when it loads: the company options it
// follows, the lists behind its combo boxes, and where the previous
// financial year's database lies.

#include <QList>
#include <QString>

#include "core/list_entry.h"
#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

// The company options of the window, read once at load.
struct PurSettings {
    qint16 intCodeStyle = 0;  // NewRes1 character 6
    QString strCodeStyle;
    qint16 intPrdListOpt = 0;     // 29
    qint16 intSalRateMethod = 0;  // 31
    qint16 intCompNoInCode = 0;   // 46
    qint16 intBarPrefixOn = 0;    // NewRes2 character 16
    QString strBarPrefix;         // 17
    qint16 intNoSalRateChk = 0;   // 33
    qint16 intSuppDigit = 0;      // PurCode of the company settings
    QString strRateCode;
};

// GetSettings: the options of a company; a company without a PurCode row
// keeps 0 and "". A failed read is returned; what was read stays.
platform::db::Result ReadPurSettings(qint16 newId, PurSettings* settings);

// One entry of a combo list: its text and id.
using ListItem = core::ListEntry;

// The accounts of the income and expense groups (add-other and less-other).
platform::db::Result ReadOtherAccounts(QList<ListItem>* items);
// The company's parties: accounts of the groups of types ASST, LIAB, EMPY,
// PRTY and CASH, by name.
platform::db::Result ReadParties(qint16 newId, QList<ListItem>* items);
// The company's products by name.
platform::db::Result ReadProducts(qint16 newId, QList<ListItem>* items);
// Every unit by its short name.
platform::db::Result ReadUnits(QList<ListItem>* items);
// Every location but this one (LocPk 1), by name.
platform::db::Result ReadOtherLocations(QList<ListItem>* items);

// The previous financial year of a company: the year that starts one year
// before `yearStart`.
struct PreviousYear {
    bool found = false;
    QString dbName;  // as OldMst names it
    QString path;    // the file in the program folder
    bool fileExists = false;
    qint16 oldId = 0;
};
platform::db::Result FindPreviousYear(qint16 newId, const QDate& yearStart, PreviousYear* year);

}  // namespace purchase
