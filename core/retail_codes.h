#pragma once
// Retail codes: the codes printed as bar codes on the labels of goods that
// come in (purchases, stock transfers, bar-code printing, opening stock), kept
// one row per code per document in CDMst of the retail-code connection
// (cnCD); and the purchase code printed on those labels, the cost written in
// the company's own letters.
//
// Codes are compared without regard to letter case, so "ab12" and "AB12"
// are the same code. Every value is bound as a parameter.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace core {

// The code made unique within the company: a code held by another document
// (another DocId, or both another prefix and another number) gets "Z" in
// front, as often as needed. A code held only by the document being saved is
// free, so a re-save keeps its codes. A failed test (after the library box)
// ends the search with the code as far as it got; the failure is told in
// *result when given.
QString IsDuplicateCode(const QString& cn, qint16 newId, const QString& code,
                        const QString& docPref, qint32 docNo, qint16 docId,
                        platform::db::Result* result = nullptr);

// One step of the above: the code unchanged when free, else "Z" + code.
QString MakeCodeUnique(const QString& cn, qint16 newId, const QString& code, const QString& docPref,
                       qint32 docNo, qint16 docId, platform::db::Result* result = nullptr);

// Writes the CDMst row of one code of one document of the working company in
// a transaction of its own on cnCD: the row cdId when above 0, else the row
// of this code (any letter case) in this document; a new row when there is
// none. Returns false after a failure, which is rolled back and reported in
// the "Saving bar code: " box: the caller must then stop its own save, so
// that no document line is left without its code.
bool SaveBarCode(qint16 docId, const QDate& docDate, const QString& docPref, qint32 docNo,
                 qint32 prdId, const QString& prdName, const QString& retlCode, qint16 unitId,
                 const QString& unitName, double purRate, double mrpRate, double salRate,
                 double wsQty, double wsRate, const QString& taxType, double taxRate, qint32 taxId,
                 qint32 cdId);

// One code of one document, as its CDMst row holds it. cdId: the row to
// rewrite when above 0, else the row of this code in this document.
struct BarCodeRow {
    qint16 docId = 0;
    QDate docDate;
    QString docPref;
    qint32 docNo = 0;
    qint32 prdId = 0;
    QString prdName;
    QString retlCode;
    qint32 unitId = 0;
    QString unitName;
    double purRate = 0, mrpRate = 0, salRate = 0, wsQty = 0, wsRate = 0;
    QString taxType;
    double taxRate = 0;
    qint32 taxId = 0;
    qint32 cdId = 0;
};

// Writes the row as SaveBarCode does, but inside the caller's open
// transaction of cnCD, so that a save commits all its codes at once. A
// failure is returned without a box; ShowBarCodeError shows SaveBarCode's.
platform::db::Result WriteBarCodeRow(qint16 newId, const BarCodeRow& row);
// The closing text (afterword) follows the box's own text when given.
void ShowBarCodeError(const platform::db::DbError& error, const QString& afterword = QString());

// A removed purchase's code taken out of CDMst, inside the caller's
// transaction of cnCD, unless a line of the year still holds it.
platform::db::Result DropPurchaseCode(qint16 newId, const QString& code);

// A removed opening-stock line's code taken out of CDMst, inside the
// caller's transaction of cnCD, unless an opening-stock line of the company
// in the year still holds it.
platform::db::Result DropOpeningCode(qint16 newId, const QString& code);
// A code the user typed (code style 5) with the product and rates of its
// last batch: one RtlCd row per code of the company (its code trimmed),
// added when missing, else rewritten, inside the caller's transaction of
// the masters.
struct UserCodeRow {
    qint16 newId = 0;
    QString code;
    qint32 prdId = 0;
    double qty = 0, purRate = 0, salRate = 0, mrpRate = 0;
};
platform::db::Result WriteUserCode(const UserCodeRow& row);
// The MRP and sale rate of one code row, inside the caller's transaction.
platform::db::Result SetCodeRates(qint64 cdId, double mrp, double rate);

// The purchase code of a line: the initials of the supplier's name words
// fitted to `width` characters (cut, or filled with "0"), then one letter of
// `rateCode` per digit of the purchase rate rounded half to even (the first
// letter stands for 0, the tenth for 9).
QString GetPurCode(const QString& supplierName, double purRate, qint16 width,
                   const QString& rateCode);

// The longest supplier part a purchase code can have: the code is kept in a
// line's entry-number column of 50 characters, and its rate part takes up to
// 12 letters (the largest rate a line keeps rounds to 12 digits).
inline constexpr int kLongestSupplierPart = 38;

// The company's purchase-code setting (PurCode of the company settings file).
struct PurCodeSetting {
    qint16 suppDigit = 0;  // width of the supplier part
    QString rateCode;      // ten letters for the digits 0 to 9
};

// Reads the setting of a company from cnSet; false when the company has
// none or it cannot be read (the setting is then empty).
bool ReadPurCodeSetting(qint16 newId, PurCodeSetting* setting);

// The purchase code of a line by the working company's setting.
QString PurCodeOfLine(const QString& supplierName, double purRate);

}  // namespace core
