#pragma once
// The header of a basic purchase screen: the next number of a prefix's
// series, the prefix a new screen starts with, and the supplier found by
// its code or its name among the party-like accounts of the company.

#include <QString>

namespace purchase::variants {

// The next number of the company's and year's series of the document type
// under the prefix (trimmed, letter case aside); 1 for a new prefix.
qint64 NextNumber(qint16 newId, qint16 oldId, qint16 docId, const QString& prefix);

// How a supplier look-up ended.
enum class SupplierOutcome {
    Empty,      // nothing typed
    NoAccount,  // no account of that code or name
    NotParty,   // an account outside the party-like groups
    Found,
};

struct SupplierFound {
    SupplierOutcome outcome = SupplierOutcome::Empty;
    qint32 actId = 0;
    QString code;  // ActUsrCode1
    QString name;  // ActName
};

SupplierFound SupplierByCode(qint16 newId, const QString& code);
SupplierFound SupplierByName(qint16 newId, const QString& name);
// The supplier of an account chosen in a list.
SupplierFound SupplierOfAccount(qint32 actId);

}  // namespace purchase::variants
