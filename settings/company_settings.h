#pragma once
// The data half of the company settings screen: the company's two option
// strings composed from what the screen's controls give, their read and their
// one update, the document types of the heading list, and the copies rule.
//
// The screen hands over the character each of its controls gives, by
// position. A position the screen gives nothing for follows the string's own
// rule: an option group with no choice writes a blank (negative stock, cash
// and order quantity) or keeps the stored character (tax, print and rate
// methods, the password, the positions other screens own); every other
// position without a control is written "0".

#include <QList>
#include <QMap>
#include <QString>

#include "platform/db.h"

namespace settings {

// Position (1-based) -> the character the screen's control gives.
using OptionChars = QMap<int, QChar>;

// The new NewRes1 (50 characters) from the stored one and the controls.
QString ComposeNewRes1(const QString& stored, const OptionChars& chars);
// The new NewRes2: the password (1 to 15) as stored, filled with blanks to 15,
// the options 16 to 37 from the controls, characters from 38 on as stored.
QString ComposeNewRes2(const QString& stored, const OptionChars& chars);

// The copies character of a typed number, read whole: "1" for 1 or less
// (and for text that is no number, which the screen refuses before), "9"
// above 9, else the first digit (2.5 gives "2").
QChar CopiesChar(const QString& typed);
// What the copies box shows for a stored character: "1" for 1 or less.
QString CopiesText(const QString& stored);

struct CompanyOptionStrings {
    bool exists = false;
    QString newRes1;
    QString newRes2;
};
// The two strings of a company's NewMst row (Null reads as the empty text).
platform::db::Result ReadCompanyOptionStrings(qint16 newId, CompanyOptionStrings* strings);
// Both strings in one update of the company's row; a company without a row
// is left alone (exists false in *written).
platform::db::Result WriteCompanyOptionStrings(qint16 newId, const QString& newRes1,
                                               const QString& newRes2, bool* written = nullptr);

struct DocTypeItem {
    QString name;
    qint32 docId = 0;
};
// Every document type by name, for the heading list.
platform::db::Result ReadDocTypes(QList<DocTypeItem>* items);

// Makes the print folder when a path is typed and no folder of it exists;
// false when it cannot be made.
bool MakePrintFolder(const QString& path);

}  // namespace settings
