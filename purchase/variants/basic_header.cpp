/*
 * Fetches the next document number and turns a typed code, a typed name or a chosen account into a
 * supplier. Every supplier route that has something to look up ends in the same check, so all give
 * the same outcomes.
 */
#include "purchase/variants/basic_header.h"

#include "core/doc_numbering.h"
#include "purchase/party_lookup.h"

namespace purchase::variants {

namespace {

SupplierFound checked(qint32 actId) {
    SupplierFound found;
    found.actId = actId;
    if (actId <= 0) {
        found.outcome = SupplierOutcome::NoAccount;
        return found;
    }
    // The account id stays in the result although the account is refused; code and name stay
    // empty.
    if (!IsPartyAccount(actId)) {
        found.outcome = SupplierOutcome::NotParty;
        return found;
    }
    found.outcome = SupplierOutcome::Found;
    found.code = AccountCode(actId);
    found.name = AccountName(actId);
    return found;
}

}  // namespace

qint64 NextNumber(qint16 newId, qint16 oldId, qint16 docId, const QString& prefix) {
    return core::NextDocNo({newId, oldId, docId, prefix}).next;
}

SupplierFound SupplierByCode(qint16 newId, const QString& code) {
    // The default result has the outcome Empty, which keeps a blank box apart from an unknown
    // code.
    if (code.trimmed().isEmpty()) return {};
    return checked(AccountByCode(newId, code));
}

SupplierFound SupplierByName(qint16 newId, const QString& name) {
    if (name.trimmed().isEmpty()) return {};
    return checked(AccountByName(newId, name));
}

SupplierFound SupplierOfAccount(qint32 actId) {
    return checked(actId);
}

}  // namespace purchase::variants
