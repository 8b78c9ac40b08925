#pragma once
// What the return window reads: its settings, its lists, the next number of
// its series, a saved return (SP, SPDet) or the scratch return of a bill
// under way (SPT, SPDetT) with its lines as the grid shows them, and the
// small look-ups of its header and lines. Every outside value is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "sales/bill_document.h"
#include "sales/counter_lists.h"

namespace sales::returns {

inline constexpr qint16 kReturnDocId = 142;
inline constexpr qint32 kWalkInContact = 9;

// The company settings the window works by: the counter's entry-form option
// 18 and positions of NewRes1 (a position beyond the end reads 0).
struct RfsSettings {
    bool blnNoAutoDrop = true;  // the product list does not drop by itself
    int intNegStk = 0;          // 8
    int intUpdRates = 0;        // 23
    int intTaxSys = 0;          // 25: 1 master, 2 latest purchase, 3 rate includes tax
    int intPrnMode = 0;         // 35
    int intRateChgPwd = 0;      // 36: changing a rate needs the password
    QString strCodeStyle;       // 6
};
// From the strings; an entry-form row that could not be read keeps the
// product list from dropping.
RfsSettings RfsSettingsFromStrings(bool formRowRead, const QString& ext1, const QString& newRes1);
// Of the working company.
RfsSettings ReadRFSSettings();

// The next number of the returns series of the prefix (blanks around and
// letter case aside); 0 with the error after a failed read.
qint64 NextReturnNo(const QString& prefix, platform::db::Result* result);

// A return's header as stored in SP or SPT.
struct ReturnHeader {
    qint32 spId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    qint32 cntId = 0;
    qint32 sManId = 0;
    double footer[8] = {};  // DiscRate, DiscVal, STaxRate, STaxVal, AddOth..., LessOth...
    double amtRct = 0;
    double roundUp = 0;
    QString docRmk;
    QString tptName;
    double payCash = 0, payCard = 0, payCheque = 0, payGV = 0, payCredit = 0;
    QString cardName, cardNo;
    QString termsDelevary;
};

struct LoadedReturn {
    bool found = false;
    ReturnHeader header;
    QList<BillLine> lines;  // the filled lines only
};
// A saved return (SP) or a scratch return (SPT) with its lines by serial:
// names, units, the closing stock at the return's date, tax value and amount
// by the tax picking, the tax type and the line's salesman each in its own
// column.
LoadedReturn LoadSavedReturn(qint32 spId, int taxSys, platform::db::Result* result);
LoadedReturn LoadScratchReturn(qint32 rfsId, int taxSys, platform::db::Result* result);

// The link rows and postings of a saved return: accounts (engine 1) and
// stock (engine 2).
struct ReturnLinks {
    qint64 mdlDefM1Id = 0, mdlDefM2Id = 0;
    qint32 file1Id = 0, sf1Id = 0;
};
ReturnLinks ReadReturnLinks(qint32 spId);

// Prefix and number of a saved document; empty for none.
struct DocNumber {
    QString docPref;
    QString docNo;
};
DocNumber ReadDocNumber(qint32 spId);

// A contact's code, and its name as the party list shows it
// ("First Middle Last(CUST)", an empty name left out).
QString ContactCode(qint32 cntId);
QString ContactPartyText(qint32 cntId);

}  // namespace sales::returns
