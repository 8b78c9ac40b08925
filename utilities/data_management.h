#pragma once
// Data management: one product or one account put in place of another
// throughout the open company's data, and every sale rate set to the MRP.
// Each replacement is whole or absent: one transaction per file (the year
// file first, then the masters), every id bound.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace utilities {

// Where a product is replaced: everywhere, or only in the sales documents
// (their lines and stock lines).
enum class ProductScope { AllTransactions = 0, SalesInvoices = 1 };

// An entry replaced by itself would change nothing but rewrite its rows (an
// account's group in every document): the words refusing it, empty when the
// two entries differ. Both replacements refuse it with these words as their
// failure, nothing written.
QString ReplacedBySelfText(qint32 from, qint32 to, bool product);

platform::db::Result ReplaceProduct(qint32 from, qint32 to, ProductScope scope);
// The documents' party and ledger accounts (with the new account's group),
// stock headers, opening balances, postings, bill-wise records, then the
// suppliers, party rates and default accounts of the masters. A counter
// document's customer (CNTId of kinds 135, 141, 142) names a contact, not an
// account, and is left alone.
platform::db::Result ReplaceAccount(qint32 from, qint32 to);
// Every document line's sale rate and every retail code's sale rate set to
// its MRP.
platform::db::Result SetSaleRateToMRP();

// An entry of a pick list: the name shown and the id it stands for (two
// names may read alike).
struct PickItem {
    QString name;
    qint32 id = 0;
};

// The pick lists of the screen, by name, one read each.
platform::db::Result ProductNames(QList<PickItem>* items);
platform::db::Result AccountNames(QList<PickItem>* items);

// Look-ups of the working company, the text compared trimmed and without
// regard to case; 0 when nothing matches.
qint32 ProductIdByCode(const QString& code);
qint32 ProductIdByName(const QString& name);
qint32 AccountIdByCode(const QString& code);
qint32 AccountIdByName(const QString& name);
QString ProductCodeOf(qint32 prdId);
QString ProductNameOf(qint32 prdId);
QString AccountCodeOf(qint32 actId);
QString AccountNameOf(qint32 actId);

}  // namespace utilities
