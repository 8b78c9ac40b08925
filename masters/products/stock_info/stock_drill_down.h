#pragma once
// What the stock drill-down lists at each level: the main groups, sub groups
// and products of the masters with their year's figures, the twelve months
// and the days of a product, and the stock movement lines of one day. The
// screen walks the levels and shows progress; the figures come from the
// stock engine, so opening and closing count its fixed document-type lists
// while a product's receipts and issues count the type codes of
// strRecTypes and strIssTypes.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace stock_info {

// Sets the type-code lists the drill-down counts when neither holds any;
// a choice made earlier (by the stock movement report) is kept as it is.
void ApplyDefaultTypeLists();

// A main group, sub group or product, in name order.
struct MasterRow {
    qint32 id = 0;
    QString name;
};

// A failed read has shown the library's box and gives what was read.
QList<MasterRow> ReadMainGroups(qint16 newId);
QList<MasterRow> ReadSubGroups(qint16 newId, qint32 prdGrpMnId);
QList<MasterRow> ReadProducts(qint16 newId, qint32 prdGrpId);

// Names read again by id ("" when there is none).
QString MainGroupName(qint32 prdGrpMnId);
QString SubGroupName(qint32 prdGrpId);
QString ProductName(qint32 prdId);

struct Figures {
    double opening = 0, receipts = 0, issues = 0, closing = 0;
    bool allZero() const { return opening == 0 && receipts == 0 && issues == 0 && closing == 0; }
};

// Each figure rounded to two decimals, as the lists test them.
Figures Rounded(const Figures& f);

// Over the working year: a main group's and a sub group's figures count the
// engine's group lists; a product's receipts and issues the type-code lists.
Figures MainGroupFigures(qint32 prdGrpMnId);
Figures SubGroupFigures(qint32 prdGrpId);
Figures ProductFigures(qint32 prdId, const QDate& from, const QDate& to);
// Only a product's receipts and issues of the period (opening and closing 0).
Figures ProductMovements(qint32 prdId, const QDate& from, const QDate& to);
// Adds a product's opening and closing stock of the period to the figures.
void AddProductStock(qint32 prdId, const QDate& from, const QDate& to, Figures* figures);

// A month of the year: its name, number and year.
struct MonthRef {
    QString name;
    int month = 0;
    int year = 0;
};
// The twelve months from the year's first month.
QList<MonthRef> YearMonths();

// A day of the month moved the product when it received or issued more
// than nothing.
bool DayMoved(const Figures& dayFigures);

// The stock movement lines of a product on a day, as the document list
// shows them (stock carried from the last year, type 147, never).
struct DayDocument {
    QString docNo;        // prefix, a blank, then the number
    QString type;         // the type code of the document kind
    QString particulars;  // the party, or what kind of movement it is
    QString receipt;      // empty when the kind neither receives nor issues
    QString issue;
    qint32 sf1Id = 0;
    qint32 sf2Id = 0;
    int docId = 0;
};
// Read on the screen's own year connection; the party names on the masters
// connection and the kinds' stock directions on the definitions.
platform::db::Result ReadDayDocuments(const QString& cn, qint32 prdId, const QDate& day,
                                      QList<DayDocument>* rows);

// The day as the lists show it ("05-Apr-2024") and the year's dates as the
// headings show them ("01-04-2024").
QString DayText(const QDate& day);
QString HeadingDate(const QDate& day);

}  // namespace stock_info
