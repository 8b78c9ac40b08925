/*
 * Decides whether an account can go by searching for a row that names it, first in the year files
 * of the company and then in the masters. CheckAccountPostings walks the years in the order
 * ReadCompanyYears gives them and stops at the first verdict other than Free, so the masters are
 * searched only when every year came out Free. A year that cannot be looked into counts against
 * the deletion just as a found posting does.
 */
#include "masters/accounts/account_postings.h"

#include <QFileInfo>
#include <QList>
#include <QVariantList>

#include "core/company_years.h"
#include "platform/db.h"

namespace account_masters {

namespace db = platform::db;
using core::CompanyYear;
using core::FindsRow;

namespace {

// On sales invoices (kind 7) SP.CNTId holds the party's account; on other
// documents it holds a contact, which is no account.
constexpr int kSalesInvoice = 7;

PostingCheck::Verdict postedInYear(const CompanyYear& year, qint32 actId, qint16 newId) {
    const QString path = core::YearFilePath(year.dbName);
    if (year.dbName.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return PostingCheck::YearMissing;
    db::PrivateConnection connection(path);
    if (!connection.isOpen()) return PostingCheck::YearMissing;
    const QVariantList scope{newId, year.oldId};
    // Each statement takes newId and oldId first and then actId accountSlots times. The SP
    // statement needs the sales invoice kind between its account values, so 0 marks it: for
    // account 57 it binds newId, oldId, 57, 57, 7, 57.
    const struct {
        const char* sql;
        int accountSlots;
    } checks[] = {
        {"select SPId from SP where NewId = ? and OldId = ? and (Act1Id = ? or Act2Id = ? or "
         "(DocId = ? and CNTId = ?)) limit 1",
         0},
        {"select File1Id from File1 where NewId = ? and OldId = ? and (ActId = ? or SManId = ? "
         "or DrawnBank = ?) limit 1",
         3},
        {"select File2.File2Id from File2, File1 where File1.File1Id = File2.File1Id and "
         "File1.NewId = ? and File1.OldId = ? and (File2.ActId = ? or File2.DrawnBank = ?) limit 1",
         2},
        {"select File3.File3Id from File3, File1 where File1.File1Id = File3.File1Id and "
         "File1.NewId = ? and File1.OldId = ? and (File3.PersId = ? or File3.DrawnBank = ?) "
         "limit 1",
         2},
        {"select SF1Id from SF1 where NewId = ? and OldId = ? and PartyId = ? limit 1", 1},
        {"select Book1Id from Book1 where NewId = ? and OldId = ? and ActId = ? limit 1", 1},
    };
    bool failed = false;
    for (const auto& check : checks) {
        QVariantList values = scope;
        if (check.accountSlots == 0)
            values << actId << actId << kSalesInvoice << actId;
        else
            for (int i = 0; i < check.accountSlots; ++i) values << actId;
        if (FindsRow(connection.name(), QLatin1String(check.sql), values, &failed))
            return PostingCheck::Posted;
        // A failed search ends the check, since going on could end in Free for a year that was
        // read only in part.
        if (failed) return PostingCheck::Unreadable;
    }
    return PostingCheck::Free;
}

PostingCheck::Verdict namedInMasters(qint32 actId, qint16 newId) {
    // PrdSource is searched by ActId alone, so a row naming the account counts whatever company is
    // checked; the other three also ask for newId.
    const struct {
        const char* sql;
        QVariantList values;
    } checks[] = {
        {"Select ActDef1Id from ActDef1 where NewId = ? and (SupActId = ? or ByDnActId = ?)",
         {newId, actId, actId}},
        {"Select ActDef2Id from ActDef2 where NewId = ? and (CrdActId1 = ? or CrdActId2 = ?)",
         {newId, actId, actId}},
        {"Select PrdSourceId from PrdSource where ActId = ?", {actId}},
        {"Select PrtyWRateId from PrtyWRate where NewId = ? and ActId = ?", {newId, actId}},
    };
    bool failed = false;
    for (const auto& check : checks) {
        if (FindsRow(db::cnMst, QLatin1String(check.sql), check.values, &failed))
            return PostingCheck::Posted;
        if (failed) return PostingCheck::Unreadable;
    }
    return PostingCheck::Free;
}

}  // namespace

PostingCheck CheckAccountPostings(qint32 actId, qint16 newId) {
    QList<CompanyYear> years;
    if (!core::ReadCompanyYears(newId, &years)) return {PostingCheck::Unreadable, {}};
    for (const CompanyYear& year : years) {
        const PostingCheck::Verdict verdict = postedInYear(year, actId, newId);
        // The year's name goes back with Posted too, not only with a missing or unreadable file; a
        // verdict from the masters leaves it empty.
        if (verdict != PostingCheck::Free) return {verdict, year.dbName};
    }
    return {namedInMasters(actId, newId), {}};
}

}  // namespace account_masters
