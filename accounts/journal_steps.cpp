#include "accounts/journal_steps.h"

#include <algorithm>

#include <QList>

#include <QSet>
#include <cmath>
#include <utility>

#include "accounts/voucher_store.h"
#include "core/clock.h"
#include "core/context.h"
#include "masters/accounts/bill_wise_step.h"

namespace accounts {

namespace db = platform::db;
using account_masters::BillAdjDocument;
using account_masters::TakesBillWise;

namespace {

double cents(double value) {
    return qRound64(value * 100) / 100.0;
}

// The parties of the lines in the order they first appear, each with the sum
// of its lines: an account may stand on several lines of a journal, and its
// bill-wise record is one per voucher.
QList<std::pair<qint32, double>> lineParties(const VoucherDocument& doc) {
    QList<std::pair<qint32, double>> parties;
    for (const VoucherLine& line : doc.lines) {
        if (!TakesBillWise(line.actId)) continue;
        auto it = std::find_if(parties.begin(), parties.end(),
                               [&](const auto& p) { return p.first == line.actId; });
        if (it == parties.end())
            parties.append({line.actId, line.amt});
        else
            it->second += line.amt;
    }
    return parties;
}

db::Result adjust(const BillAdjDocument& d, bool newDoc) {
    return newDoc ? account_masters::AdjustNewLine(d) : account_masters::AdjustEditedLine(d);
}

// An edit: the stored header when its account or side changed, and the
// stored line parties posted no more on their side, lose their records
// before anything is adjusted again.
db::Result removeWhatGoes(const VoucherProfile& profile, const VoucherDocument& doc,
                          const VoucherDocument& stored) {
    const bool sideChanged = stored.headerSide != profile.headerSide;
    if (stored.actId != doc.actId || sideChanged)
        if (const db::Result removed = RemoveHeaderRecords(profile, doc, stored.actId); !removed)
            return removed;
    QList<StoredParty> storedLines;
    if (const db::Result read = ReadLineParties(doc.file1Id, &storedLines); !read) return read;
    QSet<qint32> kept;
    if (!sideChanged)
        for (const VoucherLine& line : doc.lines) kept.insert(line.actId);
    for (const StoredParty& party : storedLines) {
        if (kept.contains(party.actId) || !TakesBillWise(party.actId)) continue;
        kept.insert(party.actId);  // a party on two stored lines is removed once
        if (const db::Result removed = account_masters::RemoveLineRecords(
                BillWiseDocument(profile, doc, party.actId, party.amt, profile.lineSide));
            !removed)
            return removed;
    }
    return {};
}

}  // namespace

BillAdjDocument BillWiseDocument(const VoucherProfile& profile, const VoucherDocument& doc,
                                 qint32 party, double amt, const QString& ownSide) {
    const core::WorkingContext& c = core::ctx();
    BillAdjDocument d;
    d.VXCon = QLatin1String(db::cnYear);
    d.VXNewId = c.intNewId;
    d.VXOldId = c.intOldId;
    d.VXActId = party;
    d.SvActEff = ownSide;
    d.LocId = c.intLocId;
    d.VXDocId = profile.docId;
    d.VXDocPref = doc.prefix;
    d.VXDocNo = static_cast<qint32>(doc.docNo);
    d.VXDocDate = doc.date;
    d.VXDueDate = core::Today();
    d.VXActEff = ownSide == profile.lineSide ? profile.pendingSide : profile.lineSide;
    d.VXFile1Id = doc.file1Id;
    d.VXAmt = amt;
    return d;
}

db::Result RemoveHeaderRecords(const VoucherProfile& profile, const VoucherDocument& shown,
                               qint32 storedActId) {
    if (!TakesBillWise(storedActId)) return {};
    return account_masters::RemoveLineRecords(
        BillWiseDocument(profile, shown, storedActId, shown.Total(), profile.headerSide));
}

db::Result AdjustJournalParties(const VoucherProfile& profile, const VoucherDocument& doc,
                                const VoucherDocument* stored) {
    const account_masters::UnloadBillWiseDialog unload;
    if (stored)
        if (const db::Result removed = removeWhatGoes(profile, doc, *stored); !removed)
            return removed;
    if (TakesBillWise(doc.actId))
        if (const db::Result done =
                adjust(BillWiseDocument(profile, doc, doc.actId, doc.Total(), profile.headerSide),
                       stored == nullptr);
            !done)
            return done;
    const QList<std::pair<qint32, double>> parties = lineParties(doc);
    QList<qint32> partyIds;
    for (const auto& party : parties) partyIds << party.first;
    const account_masters::KeepOpenItems openItems(
        BillWiseDocument(profile, doc, 0, 0, profile.lineSide), partyIds);
    for (const auto& [party, amt] : parties)
        if (const db::Result done =
                adjust(BillWiseDocument(profile, doc, party, cents(amt), profile.lineSide),
                       stored == nullptr);
            !done)
            return done;
    return {};
}

db::Result KeepBillInStep(const VoucherDocument& doc, qint32 spId) {
    if (spId <= 0 || (doc.linkId != kSurchargeRate && doc.linkId != kSurchargeValue)) return {};
    double base = 0;
    if (const db::Result read = ReadBillBase(spId, &base); !read) return read;
    // The base is taken in whole rupees, a part of a rupee raised to the next.
    base = std::ceil(cents(base));
    if (base <= 0) return {};
    // The bill's readers add SurVal into its totals: it takes the amount.
    if (doc.linkId == kSurchargeValue) return SetBillColumn(spId, BillColumn::SurVal, doc.Total());
    return SetBillColumn(spId, BillColumn::SurRate, cents(100 * doc.Total() / base));
}

db::Result ReleaseBill(qint32 linkKind, qint32 spId) {
    if (spId <= 0) return {};
    switch (linkKind) {
        case kSurchargeRate:
            return SetBillColumn(spId, BillColumn::SurRate, 0);
        case kSurchargeValue:
            return SetBillColumn(spId, BillColumn::SurVal, 0);
        case kBillLink:
            return SetBillColumn(spId, BillColumn::LinkId, 0);
        default:
            return {};
    }
}

}  // namespace accounts
