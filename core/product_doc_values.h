#pragma once
// One numeric value of a product's line in a document of one type of the
// year: the quantity of its last purchase, the rate at which it first sold,
// the discount on a given day.

#include <QDate>
#include <QString>

namespace core {

// Which document: the latest, the earliest, or one of a given date.
enum PrdDocMode : int { PrdDocLatest = 1, PrdDocEarliest = 2, PrdDocOfDate = 3 };

// Fields by number: 1 Qty, 2 Rate, 3 UnitId, 4 Disc1Rate, 5 Disc1Val,
// 6 Disc2Rate, 7 Disc2Val, 8 MRPRate, 9 Qty3, 10 ExumRate (every mode);
// 11 the number of the first character of PrdExt5 (latest and given date);
// 18 ExRate and 19 ExPUnit (latest only). Any other field, or a field asked
// in a mode it does not have, gives 0.
//
// The value of the product's line in the company's year's documents of the
// type (SP, SPDet on the year connection cn): of the latest document (by
// date, then by key), of the earliest, or of the first of the given date
// (the date is read in that mode only); 0 when none, or when the column is
// Null. A failure shows "(Function 01/18) " with the error ("Informative
// message") and gives 0.
double GetPrdDocField(const QString& cn, qint32 prdId, qint32 docId, qint16 newId, qint16 oldId,
                      qint32 mode, qint32 field, const QDate& date);

}  // namespace core
