#pragma once
// Small look-ups shared by the entry screens and kept for later use: the
// account-group test that decides whether a party takes bill-wise
// adjustment, the negative-stock and negative-cash options, the paper size
// of the company's printer, a contact's full name, and product and
// bill-of-materials look-ups. Values are always bound as parameters.

#include <QDate>
#include <QString>

#include <QVariant>
#include "platform/db.h"

namespace core {

// True when the account's group has one of the types of a list written as
// quoted texts separated by commas ("'CASH', 'BANK'"); false when it has
// none of them, for an unknown account and after a failure.
bool IsActGrpType(const QString& cn, qint32 actId, const QString& typeList);

// Character 8 (negative stock) or 9 (negative cash) of the company's
// NewRes1; the empty text for other positions or when the string is shorter.
// "E" when the company cannot be read (after a box).
QString GetNegOption(qint16 newId, qint16 position, const QString& cn);

// Pprsize of the company's printer settings (cnSet); 0 when none.
double GetPaperSize(qint16 newId);

// First, middle and last name of a contact joined by single blanks (Null
// parts empty, both blanks always there); the empty text when not found.
QString GetCntName(const QString& cn, qint32 cntId);

// The third character of the product's PrdExt1 as a digit; 0 when missing
// or not a digit.
int GetPrdExt1Digit(qint32 prdId, const QString& cn);

// The product whose range of extra fields 6 (lower bound) and 7 (upper
// bound) holds the value; 0 when none does.
qint32 FindPrdByRange(double value, const QString& cn);

// The products of a category (kind 1) or group (kind 2), each as Str() text
// followed by "," (" 12, 15,"). The tables these read exist in no database
// of the system: the empty text and *ok false then, without a box.
QString GetPrdIdList(qint16 kind, qint32 id, const QString& cn, platform::db::Result* ok = nullptr);

// Output quantity of a bill of materials (kind 1) or the quantity of one
// input product in it (kind 2); 0 when no row; an empty value for any other
// kind. A failure gives an empty value and *ok false, without a box.
QVariant GetBOMQty(const QString& cn, qint32 bomId, qint32 inputPrdId, qint16 kind,
                   platform::db::Result* ok = nullptr);

// Quantity times rate of the lines of documents of type 165 of a party (all
// parties when partyId is 0 or less) from one date to another, inclusive.
double GetPrtySalVal(qint32 partyId, const QDate& from, const QDate& to, const QString& cn,
                     qint16 newId, qint16 oldId);

// The metal of a code (1 "Pure Gold" ... 14 "Fancy Payal"), "Not" otherwise.
QString GetMetalName(int code);

}  // namespace core
