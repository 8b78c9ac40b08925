/*
 * Writes goods brought back into the work database as one SPT header with its SPDetT lines, and
 * works out the group and account that stand as the party. WriteScratchReturn reads the party
 * first, then opens one transaction in which writeHead settles the scratch id and writeLines
 * replaces the lines under it. The caller learns the id through ScratchSaved once the transaction
 * has succeeded. Column lists and bound values are matched by position alone, so they must change
 * together.
 */
#include "sales/returns/return_scratch.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cmath>

#include "core/clock.h"
#include "core/context.h"
#include "core/payment_accounts.h"
#include "platform/vb_format.h"
#include "sales/save_sql.h"

namespace sales::returns {

namespace db = platform::db;
using save_sql::Run;

namespace {

const QString kWork = QLatin1String(db::cnWork);
constexpr qint32 kCashGroup = 2;
constexpr qint32 kCashAccount = 1;

// headValues gives one value for each name here, in this order. SPId is left out because the
// insert puts it in front while the update binds it last.
const QStringList kHeadColumns = {
    "NewID",         "OldId",      "DocPref",     "DocNo",     "DocId",       "DocDate",
    "Grp1Id",        "Act1Id",     "Grp2Id",      "Act2Id",    "CNTId",       "SManId",
    "UserId",        "DueDays",    "DcNo",        "DcDate",    "PONo",        "PODate",
    "BillNo",        "BillDate",   "DispThrough", "DispDocNo", "DispDocDate", "Destination",
    "TermsDelevary", "DiscRate",   "DiscVal",     "STaxType",  "STaxRate",    "STaxVal",
    "SurRate",       "SurVal",     "TOTRate",     "TOTVal",    "AddOthRate",  "AddOthVal",
    "LessOthRate",   "LessOthVal", "AmtRct",      "RoundUp",   "IssDate",     "IssTime",
    "RemvDate",      "RemvTime",   "DocRmk",      "File1Id",   "VehNo",       "LRNo",
    "LRDate",        "FreightVal", "FreightType", "TPTName",   "UpStk",       "SttsId",
    "LinkId",        "DCGRN",      "PayCash",     "PayCredit", "PayCard",     "PayCheque",
    "PayGV",         "CardName",   "CardNo",      "ReturnAmt", "UpInd"};

const QStringList kLineColumns = {
    "SPDetId",  "SpId",      "SrNo",     "PrdId",     "Qty",       "UnitId",  "Rate",    "MRPRate",
    "RetlCode", "Disc1Rate", "Disc1Val", "Disc2Rate", "Disc2Val",  "ExRate",  "ExPUnit", "RgEntNo",
    "RgPgNo",   "PrdExt3",   "PrdExt4",  "PrdExt5",   "Qty1",      "Qty2",    "Qty3",    "Qty4",
    "TaxType",  "STRate",    "STVal",    "LandRate",  "DetSManId", "DRemark1"};

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

QString stored(const QDate& date) {
    return platform::vb::StoredDate(date);
}

QString placeholders(int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The fixed 6 and 2 go into Grp2Id and Act2Id, opposite the party. Columns for which the return
// has no value still get a blank, a zero or today's date, so an update overwrites whatever stood
// there.
QVariantList headValues(const ScratchReturn& s, const PartySide& party, bool added) {
    const core::WorkingContext& c = core::ctx();
    const QString today = stored(core::Today());
    // Serves both ReturnAmt and RoundUp: a net of 99.60 shown as 100 gives a RoundUp of 0.40, and
    // 99.30 shown as 99 gives -0.30.
    const double roundNet = s.roundNet.toDouble();
    return {c.intNewId,
            c.intOldId,
            s.docPref,
            s.docNo,
            s.docId,
            stored(s.docDate),
            party.grpId,
            party.actId,
            6,
            2,
            s.cntId,
            s.sManId,
            c.intUserId,
            "",
            "",
            today,
            "",
            today,
            "",
            today,
            "",
            "",
            today,
            "",
            "",
            s.footer[0],
            s.footer[1],
            0,
            s.footer[2],
            s.footer[3],
            0,
            0,
            0,
            0,
            s.footer[4],
            s.footer[5],
            s.footer[6],
            s.footer[7],
            s.amtRct,
            roundNet - s.net,
            today,
            "00:00",
            today,
            "00:00",
            s.docRmk,
            0,
            "",
            "",
            today,
            0,
            "",
            s.tptName,
            "1",
            c.strSttsId,
            0,
            0,
            s.payCash,
            s.payCredit,
            s.payCard,
            s.payCheque,
            s.payGV,
            s.cardName,
            s.cardNo,
            roundNet,
            added ? 1 : 2};
}

// The grid's tax rate and value are stored twice: as they stand in Disc2Rate and Disc2Val, and
// rounded to two places in STRate and STVal. The tax type's text goes to PrdExt5 and its number to
// TaxType, which is 0 when the text is blank.
QVariantList lineValues(const BillLine& l, qint64 lineId, qint32 rfsId) {
    const QString taxType = l.text(colTaxType).trimmed();
    return {lineId,
            rfsId,
            static_cast<int>(l.number(colSrNo)),
            static_cast<qint32>(l.number(colPrdId)),
            l.number(colQty),
            static_cast<int>(l.number(colUnitId)),
            l.number(colRate),
            l.number(colMRP),
            l.text(colRetlCode),
            l.number(colDiscRate),
            l.number(colDiscVal),
            l.number(colTaxRate),
            l.number(colTaxVal),
            0,
            0,
            "",
            "",
            "",
            "",
            taxType,
            0,
            0,
            0,
            0,
            taxType.isEmpty() ? QVariant(0) : QVariant(static_cast<int>(l.number(colTaxType))),
            round2(l.number(colTaxRate)),
            round2(l.number(colTaxVal)),
            l.number(colLandRate),
            static_cast<qint32>(l.number(colSManId)),
            l.text(colRemark)};
}

db::Result writeHead(const ScratchReturn& s, const PartySide& party, ScratchSaved* saved) {
    db::Result r;
    qint32 id = s.rfsId;
    // A failed read also gives false, so r is checked before a missing header is taken to mean a
    // new one.
    const bool exists =
        id > 0 && save_sql::RowExists(kWork, QStringLiteral("SPT"), QStringLiteral("SPId"), id, &r);
    if (!r) return r;
    saved->added = !exists;
    if (!exists) {
        id = static_cast<qint32>(
            save_sql::NextKey(kWork, QStringLiteral("Select Max(SPId) from SPT"), &r));
        if (!r) return r;
    }
    saved->rfsId = id;
    QVariantList values = headValues(s, party, saved->added);
    if (saved->added) {
        values.prepend(id);
        return Run(kWork,
                   QStringLiteral("Insert into SPT (SPId, %1) values (%2)")
                       .arg(kHeadColumns.join(QStringLiteral(", ")),
                            placeholders(kHeadColumns.size() + 1)),
                   values);
    }
    // The key is bound last because its placeholder stands in the where clause, after the 65
    // column values.
    values << id;
    return Run(kWork,
               QStringLiteral("Update SPT set %1 = ? where SPId = ?")
                   .arg(kHeadColumns.join(QStringLiteral(" = ?, "))),
               values);
}

// The old rows go first, so that lines taken off the grid do not linger. An empty list leaves the
// return without lines.
db::Result writeLines(const ScratchReturn& s, qint32 rfsId) {
    db::Result r = Run(kWork, QStringLiteral("Delete from SPDetT where SPId = ?"), {rfsId});
    const QString insert =
        QStringLiteral("Insert into SPDetT (%1) values (%2)")
            .arg(kLineColumns.join(QStringLiteral(", ")), placeholders(kLineColumns.size()));
    for (const BillLine& line : s.lines) {
        if (!r) return r;
        // The key is asked for anew after each insert, so keys rise in grid order; the posting
        // reads the lines back sorted by SPDetId.
        const qint64 lineId =
            save_sql::NextKey(kWork, QStringLiteral("Select Max(SPDetId) from SPDetT"), &r);
        if (!r) return r;
        r = Run(kWork, insert, lineValues(line, lineId, rfsId));
    }
    return r;
}

}  // namespace

// When no account is found both fields are 0, and that alone is no failure. A failed contact or
// group read goes to *result, which has to be checked before the side is used.
PartySide ReturnPartySide(const ScratchReturn& s, db::Result* result) {
    PartySide side;
    switch (s.payBy) {
        case ReturnPayBy::Cash:
            return {kCashGroup, kCashAccount};
        case ReturnPayBy::Card:
            side.actId = s.cardActId > 0 ? s.cardActId
                                         : core::CardBankAccountAt(core::ctx().intNewId, s.docDate);
            break;
        case ReturnPayBy::Credit:
            side.actId =
                save_sql::Scalar(QLatin1String(db::cnCnt),
                                 QStringLiteral("Select ActId from CNTMst where CNTId = ?"),
                                 {s.cntId}, result)
                    .toInt();
            if (!*result) return {};
            break;
    }
    side.grpId = side.actId > 0 ? save_sql::GroupOfAccount(side.actId, result) : 0;
    return side;
}

db::Result WriteScratchReturn(const ScratchReturn& s, ScratchSaved* saved) {
    db::Result r;
    // Read before the transaction opens, so a failed lookup ends the save with no row touched.
    const PartySide party = ReturnPartySide(s, &r);
    if (!r) return r;
    // Collected in a local and handed over after success, because writeHead fills it before the
    // rows are written; a failed save leaves the caller's copy as it was.
    ScratchSaved written;
    r = db::inTransaction(kWork, [&] {
        db::Result step = writeHead(s, party, &written);
        return step ? writeLines(s, written.rfsId) : step;
    });
    if (r) *saved = written;
    return r;
}

}  // namespace sales::returns
