#pragma once
// A party's bill-wise outstanding: the items a document left on account
// (AgA1) and the adjustments by which documents settled the items of the
// opposite side (AgA2). An item's pending amount is its DocAmt less the
// adjustments made against it. This module reads the open items for the
// adjustment dialog, writes what the dialog decided, and keeps both tables
// consistent when a document is removed or its amount is lowered. Every read
// and write goes through the year connection the caller passes, inside the
// caller's open transaction; values are always bound.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include "platform/db.h"

namespace account_masters {

// Group types whose accounts never take bill-wise adjustment (cash, bank,
// income, expense, sales and purchase ledgers), as IsActGrpType reads them.
inline constexpr const char* kNotAdjustableTypes = "'CASH', 'BANK', 'INCO', 'EXPN', 'SALE', 'PURC'";

// One document on one party, as the caller hands it to the adjustment.
struct BillAdjDocument {
    QString VXCon;       // the year connection of the caller's transaction
    qint16 VXNewId = 0;  // company
    qint16 VXOldId = 0;  // year
    qint32 VXActId = 0;  // party
    QString SvActEff;    // this document's side on the party: "1" Dr, "2" Cr
    qint16 LocId = 0;
    qint16 VXDocId = 0;  // document type; -1 an opening balance
    QString VXDocPref;
    qint32 VXDocNo = 0;
    QDate VXDocDate;
    QDate VXDueDate;
    QString VXActEff;      // the side of the items it may settle
    qint32 VXFile1Id = 0;  // its accounts posting, 0 when none
    double VXAmt = 0;      // its amount on the party
};

// A listed item: what the document may take from it and what it takes.
struct AdjRow {
    QString date;         // shown date of the item
    QString docNo;        // prefix and number; empty for an opening balance
    QString type;         // the item's document type code
    double amount = 0;    // what this document may adjust against the item
    QString side;         // "Dr" or "Cr"
    double adjusted = 0;  // what this document adjusts against it
    qint64 aga1Id = 0;    // the item
    qint64 aga2Id = 0;    // this document's adjustment of it, 0 when none
    QString lastSaved;    // that adjustment as last saved; empty when none
};

// The four running totals of the dialog.
struct AdjTotals {
    double total = 0;     // the document's amount
    double adjBy = 0;     // adjusted against it by other documents
    double adjust = 0;    // what it adjusts against other items
    double unAdjust = 0;  // what stays on account: total - adjBy - adjust
};

// What an edited document finds: its amount as last saved, its present
// adjustments followed by the party's other open items, and what other
// documents adjusted against its own item (when it has one).
struct EditLoad {
    double preAmt = 0;
    QList<AdjRow> rows;
    bool hasOwnItem = false;
    double adjBy = 0;
};

// Amounts as stored: rounded to two decimals the way they are shown.
double Round2(double value);

// The party's name and group (ActMst on cnMst); empty and 0 when unknown.
QString PartyName(qint32 actId, platform::db::Result* result = nullptr);
qint32 PartyGroup(qint32 actId, platform::db::Result* result = nullptr);

// A party's master as the bill-wise reads need it: its name, its group and
// the type of that group (empty when the group is unknown).
struct PartyMaster {
    QString name;
    qint32 grpId = 0;
    QString grpType;
};
platform::db::Result ReadPartyMaster(qint32 actId, PartyMaster* party);

// While one is in scope, each party's master is read once and kept: a save
// with many party lines asks for the name, group and group type of each of
// them several times within one transaction.
class KeepPartyMasters {
  public:
    KeepPartyMasters();
    ~KeepPartyMasters();
    KeepPartyMasters(const KeepPartyMasters&) = delete;
    KeepPartyMasters& operator=(const KeepPartyMasters&) = delete;
};

// While one is in scope, the open items of the side VXActEff of the parties
// it names (the parties of a save's lines) are read for all of them at
// once, when the first of them is asked for, and each party's are handed to
// LoadOpenItems once: a save with many party lines so reads them in one
// statement, not one per line. A party asked again, or whose records a
// write of this module has changed since, is read afresh.
class KeepOpenItems {
  public:
    KeepOpenItems(const BillAdjDocument& doc, const QList<qint32>& parties);
    ~KeepOpenItems();
    KeepOpenItems(const KeepOpenItems&) = delete;
    KeepOpenItems& operator=(const KeepOpenItems&) = delete;
};

// The party's open items of the side VXActEff by date, each with its pending
// amount and nothing adjusted; items already listed (skip) are left out.
// Dates show as dd-MM-yyyy, or in the system's short form when asked.
// Within a KeepOpenItems of the party, its items come from that one read.
platform::db::Result LoadOpenItems(const BillAdjDocument& doc, const QSet<qint64>& skip,
                                   bool shortDate, QList<AdjRow>* rows);
// What an edited document has saved, and the other open items.
platform::db::Result LoadEditDocAdj(const BillAdjDocument& doc, EditLoad* load);

// What a document has on record on its party: its own item's amount plus
// its own adjustments (LoadEditDocAdj's preAmt), and whether it has any row,
// read without the party's other items.
platform::db::Result RecordedDocAmount(const BillAdjDocument& doc, double* amount, bool* recorded);

// Spreads an amount over the rows from the top: each row takes its whole
// amount while enough is left, the next row the rest; later rows take 0.
void SpreadAmount(double amount, QList<AdjRow>& rows);
AdjTotals CalcAdjTotals(double total, double adjBy, const QList<AdjRow>& rows);

// The refusal of an amount typed for a row, in the order a cashier should
// hear them; the empty text when it may stand.
QString CheckTypedAmount(const QList<AdjRow>& rows, int row, double typed, double total,
                         double adjBy);

// The checks of the save: the refusal and the row to show (-1 for none).
struct AdjRefusal {
    QString message;
    int row = -1;
    bool refused() const { return !message.isEmpty(); }
};
AdjRefusal ValidateAdj(const QList<AdjRow>& rows, const AdjTotals& totals);

// Writes the adjustments and the document's own item, nested in the
// caller's transaction. Before anything is written each item's pending
// amount is read again: an adjustment that another counter's save has made
// too large since the load refuses the save (refusal set, nothing written).
// A failure undoes everything this save wrote.
platform::db::Result SaveDocAdj(const BillAdjDocument& doc, bool editMode,
                                const QList<AdjRow>& rows, const AdjTotals& totals, double preAmt,
                                AdjRefusal* refusal);

// Deletes the document's adjustments and items (matched without its side),
// giving every adjustment another document made against it back to that
// document's own item. Runs in the caller's transaction.
platform::db::Result RemoveDocAdj(const BillAdjDocument& doc);

// Cuts the adjustments made against the document down to its new amount
// (oldest kept first), gives the excess back to the adjusting documents,
// sets its own item to the new amount and drops its own adjustments. Nested
// in the caller's transaction; a failure undoes everything it wrote.
platform::db::Result SaveNegative(const BillAdjDocument& doc);

// Whether a failure is a table missing from a database of an older
// structure.
bool IsMissingTable(const platform::db::DbError& error);

}  // namespace account_masters
