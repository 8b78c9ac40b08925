#pragma once
// Rates read from the lines of saved documents (SP header, SPDet lines) of the
// selected year: the net cost of a unit in one document, the net and landed
// rate of a product's latest line among some document types, one column of
// its latest line of one type, and a line of text about its last sale.
//
// "The latest line at a date" is the line of the latest document dated on or
// before the date; on one date the document of the higher SPId, within one
// document the later line. DocId lists are texts of DocIds separated by
// commas ("1,6,8"); they are bound as values, never pasted into SQL.
//
// Routines that return a number return 0 when no line qualifies. Those that
// handle no error themselves also return 0 after a failed query and, when
// `ok` is given, hand it the error for the caller's own handling.

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include <QVector>
#include <optional>
#include "platform/db.h"

namespace core {

// The columns of a document line and of its document that the rate routines
// price with. Null columns read as 0: a missing discount or charge is none.
struct DocLine {
    double qty = 0, rate = 0, mrpRate = 0;
    double disc1Val = 0, disc2Val = 0;
    double disc1Rate = 0, disc2Rate = 0, exRate = 0;
    double discRate = 0, sTaxRate = 0, addOthRate = 0, lessOthRate = 0, totRate = 0;
    // The landed rate the purchase screen worked out and stored with the line.
    double landRate = 0;
};

// The net cost of one unit of a line: its value less the line discounts, with
// the bill's discount, tax and other charges applied one after the other,
// divided by the quantity. A quantity of 0 gives 0, not a division error.
double NetRateOf(const DocLine& line);

// The net cost of one unit of a line with every bill percentage (discount,
// tax, added and deducted charges) taken on the line value itself, less its
// line discounts; a quantity of 0 or less divides by 1.
double DocNetRateOf(const DocLine& line);

// The columns DocNetRateOf prices (SPDet d, SP s), in the order NetLineOf
// takes them.
inline constexpr const char* kNetLineColumns =
    "d.Qty, d.Rate, d.Disc1Val, d.Disc2Val, s.DiscRate, s.STaxRate, s.AddOthRate, s.LessOthRate";

// The line of those columns; value(i) reads the i-th of them.
template <typename Value>
DocLine NetLineOf(Value value) {
    DocLine line;
    double* columns[] = {&line.qty,      &line.rate,     &line.disc1Val,   &line.disc2Val,
                         &line.discRate, &line.sTaxRate, &line.addOthRate, &line.lessOthRate};
    for (int i = 0; i < 8; ++i) *columns[i] = value(i);
    return line;
}

// The landed rate of a line: the one stored with it when above 0, else
// worked on the rate alone: first discount off, excise on, the second
// discount percentage added, then the bill's discount off, its tax and added
// charges on (both on the same base), its other deductions off and its
// further tax on. A purchase line stores the landed rate its screen worked
// out (its own tax and the bill's charges shared over the units) and keeps
// its sale rate in ExRate, so working it out again would take the sale rate
// for excise and leave the line's tax out.
double LandRateOf(const DocLine& line);

// The columns LandRateOf prices (SPDet d, SP s), in DocLine's order.
inline constexpr const char* kLandLineColumns =
    "d.Qty, d.Rate, d.MRPRate, d.Disc1Val, d.Disc2Val, d.Disc1Rate, d.Disc2Rate, d.ExRate, "
    "s.DiscRate, s.STaxRate, s.AddOthRate, s.LessOthRate, s.TOTRate, d.LandRate";

// The line of those columns; value(i) reads the i-th of them.
template <typename Value>
DocLine LandLineOf(Value value) {
    DocLine line;
    double* columns[] = {&line.qty,      &line.rate,      &line.mrpRate,    &line.disc1Val,
                         &line.disc2Val, &line.disc1Rate, &line.disc2Rate,  &line.exRate,
                         &line.discRate, &line.sTaxRate,  &line.addOthRate, &line.lessOthRate,
                         &line.totRate,  &line.landRate};
    for (int i = 0; i < 14; ++i) *columns[i] = value(i);
    return line;
}

// The stored form of the day after the date: rows whose date text sorts
// before it are those dated on or before the date, with or without a time.
// Compared as text, so an index on the date column serves the range.
QString StoredDayAfter(const QDate& date);

// The condition on a product's rows of one company and year (bound in that
// order: product, company, year). The unary "+" keeps the planner on the
// product's index: asked for the first row in key order, it would otherwise
// walk the company-and-year index, which yields rows in key order, and read
// nearly every row of the year's file for one product.
inline constexpr const char* kProductOfYearCond = "PrdId = ? and +NewId = ? and +OldId = ?";

// The DocIds of a comma-separated list; false when an entry is not a whole
// number. Blank entries are skipped, so "" is the empty list.
bool ParseDocIdList(const QString& list, QVector<int>* docIds);

// Finds a product's latest line among documents of some types of one company
// and year. Prepared once and reused for any number of products and dates:
// the stock valuation runs one per rate source.
class LatestDocLineFinder {
  public:
    // excludedSpId above 0 leaves that document out (the one being edited).
    LatestDocLineFinder(const QString& cn, qint16 newId, qint16 oldId, const QString& docIdList,
                        qint32 excludedSpId = 0);

    // The latest line of the product dated on or before the date; none when
    // no line qualifies or the query failed (*ok false then).
    std::optional<DocLine> find(qint32 prdId, const QDate& date,
                                platform::db::Result* ok = nullptr);

  private:
    QSqlQuery query_;
    QVector<int> docIds_;
    qint16 newId_, oldId_;
    qint32 excludedSpId_;
    platform::db::Result ready_;
};

// The net cost of one unit of the product in one document of the working
// company and year: line value less line discounts, every bill percentage
// applied to that value itself, divided by the quantity (a quantity of 0 or
// less divides by 1). A failure shows "(Function 01/16) ..." and gives 0.
double GetDocNetRate(qint32 docId, qint32 prdId, const QString& cn);

// NetRateOf the product's latest line among the DocIds up to the date, in the
// working company and year. docId above 0 leaves that document out.
double GetLastNetRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                      qint32 docId, platform::db::Result* ok = nullptr);

// DocNetRateOf the product's latest line among the DocIds up to the date, in
// the working company and year: what the stock movement windows value at the
// "Last Revised Purchase Rate".
double GetLastNetPurRate(const QString& cn, const QDate& date, qint32 prdId,
                         const QString& docIdList, platform::db::Result* ok = nullptr);

// LandRateOf the same line.
double GetLandRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                   qint32 docId, platform::db::Result* ok = nullptr);

// One column of the product's latest line in documents of one type, by field
// number: 2 Rate, 4 Disc1Rate, 6 Disc2Rate, 8 MRPRate (party ignored), 11 the
// number in the first two characters of PrdExt5, 12 SalesRate, 13 SubRate
// (the party is a salesman), 14 ExRate, 15 ExVal, 16 EduRate, 17 EduVal; any
// other field gives 0. A party id of 1 or more keeps that party's documents.
// Field 12 without a party and with a DocId below 1 reads the DocId list
// instead. The mode and the flag change nothing. A failure, or a Null in the
// column, shows "(Function-01/17) ..." and gives 0.
double GetLastDocVal(const QString& cn, qint32 prdId, qint16 docId, qint16 newId, qint16 oldId,
                     int mode, int field, qint32 partyId, const QString& docIdList,
                     bool flag = false);

// The Rate of the product's latest line among the DocIds up to the date, in
// the given company and year.
double GetLastDocRate(const QString& cn, qint16 newId, qint16 oldId, const QString& docIdList,
                      qint32 prdId, const QDate& date, platform::db::Result* ok = nullptr);

// A line about the last sale (type 93) of the product to the contact up to
// the date, or "Not found last sales of this product to this party.".
QString GetLastSaleInfo(qint32 prdId, qint32 cntId, const QString& cn, const QDate& date,
                        platform::db::Result* ok = nullptr);

}  // namespace core
