#pragma once
// The stock-transfer exchange file: a fresh copy of the template
// "REZEZARU.ZOR" of the program folder under a folder and name the user
// chose, filled with one Transfer row per line of the document sent. The
// rows carry names and codes besides ids, looked up in the company's
// masters, so that the receiving location can match its own. The copy is
// written through a connection of its own, in one transaction: a failed
// step leaves no rows.

#include <QList>
#include <QString>
#include <optional>

#include "platform/db.h"

namespace core {

// The name of the template in the program folder.
inline constexpr const char* kTransferTemplate = "REZEZARU.ZOR";

// The columns only the purchase screen writes.
struct TransferPurchaseValues {
    double cashDRate = 0, cashDVal = 0, landRate = 0, margin = 0, label = 0;
    double discRate = 0, discValue = 0;
    QString taxType;
    double taxRate = 0, taxValue = 0;
    QString rateMethod;
    double ratePercent = 0, salesRate = 0;
    QString wsMethod;
    double wsPercent = 0;
    QString packDate, expDate;  // "MMM-YYYY", empty when none
};

struct TransferLine {
    double prodNo = 0;
    QString prodCode, prodName;
    double qty = 0, unitNo = 0;
    QString unitName;
    double mrp = 0, rate = 0, wsQty = 0, wsRate = 0;
    std::optional<TransferPurchaseValues> purchase;  // left unset by the counter screens
};

// One document sent: the party as the screen shows it (its code, looked up
// among the contacts, and its name) and the lines in document order.
struct TransferDocument {
    double docNo = 0;
    QString partyCode;
    QString partyName;
    QString remarks;
    QList<TransferLine> lines;
    bool nameAsShown = false;  // the party name written as given, else trimmed in capitals
};

// The full path of the exchange file: folder, name and ".MDB".
QString TransferFilePath(const QString& folder, const QString& name);

// Copies the template of the program folder to the path, replacing a file
// of that name; fails when the template is missing or the copy cannot be
// made.
platform::db::Result CopyTransferTemplate(const QString& path);

// The account of the party: the ActId of the contact with an account whose
// code equals the text (trimmed, any case); 0 when there is none.
qint32 TransferPartyAccount(const QString& partyCode, platform::db::Result* result = nullptr);

// Writes the document's rows into the copy at the path (TfrId the highest
// plus one, so 1, 2, 3 for a fresh copy). PartyNo is partyActId; the party
// name is written trimmed and in capitals unless the document keeps it as
// shown. On failure nothing is written.
platform::db::Result ExportTfr(const QString& path, const TransferDocument& document,
                               qint32 partyActId);

}  // namespace core
