/*
 * Turns a purchase into a double-entry voucher in File1 and File2, or brings an earlier one up to
 * date. PostPurchase works out accounts and amounts in memory, finds or adds the header, writes
 * its fields, matches the stored lines by tag, checks the balance and links the voucher to the SP
 * row. Side "2" holds the party, discount and less-other amounts, side "1" the purchase, tax and
 * add-other amounts, and the rounding goes to either by its sign. A failed step ends the posting,
 * and undoing what was already written is left to the caller's transaction.
 */
#include "purchase/save/purchase_posting.h"

#include <QList>
#include <QSqlQuery>
#include <cmath>
#include <utility>

#include "core/clock.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "core/query_helpers.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// The purchase and rounding lines take these fixed groups; the groups of the other lines are
// looked up in ActMst.
constexpr qint32 kPurchaseGroup = 7, kPurchaseAccount = 3;
constexpr qint32 kRoundingGroup = 8, kRoundingAccount = 26;
const QString kRoundingTag = QStringLiteral("17");

// Value types of the tax settings' accounts.
constexpr int kDiscountValue = 1, kTaxValue = 2, kAddOtherValue = 5, kLessOtherValue = 6;

// A document without a prefix keeps the empty text, never Null.
QString StoredPrefix(const QString& docPref) {
    // Qt binds a null QString as SQL NULL, hence the exchange for one that is empty but not null.
    return docPref.isNull() ? QString(QLatin1String("")) : docPref;
}

// Rounds to two decimals with halves away from zero, so both signs behave alike: 0.125 becomes
// 0.13 and -0.125 becomes -0.13.
double Cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

// A single whole number read on a connection; 0 when there is no row.
qint64 ReadId(const QString& cn, const QString& sql, const QVariantList& values,
              db::Result* result) {
    QSqlQuery query;
    *result = db::select(cn, sql, values, &query);
    // A failed read and a read without a row both give 0; a caller that must tell them apart has
    // to look at *result.
    if (!*result || !query.next()) return 0;
    return static_cast<qint64>(core::NumVal(query.value(0)));
}

// The account of a value type; the tax of the first tax kind unless any
// kind's will do.
qint32 SettingsAccount(qint32 settingsId, int valType, db::Result* result,
                       bool anyTaxKind = false) {
    QString sql =
        QStringLiteral("Select ValActId from TaxSet2 where TaxSet1Id = ? And ValType = ?");
    if (valType == kTaxValue && !anyTaxKind) sql += QStringLiteral(" And StaxType = '1'");
    return static_cast<qint32>(ReadId(db::cnSet,
                                      sql + QStringLiteral(" order by TaxSet2Id limit 1"),
                                      {settingsId, valType}, result));
}

// An account without an ActMst row gives group 0 and no error, and that 0 is then written as the
// GrpId.
qint32 AccountGroup(qint32 actId, db::Result* result) {
    return static_cast<qint32>(ReadId(
        db::cnMst, QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {actId}, result));
}

QString FiveDigits(qint32 actId) {
    // 26 becomes "00026" and 123456 becomes "00000"; the fixed width lets the two halves of the
    // charge code be told apart by position.
    const QString digits = QString::number(actId);
    return digits.size() > 5 ? QStringLiteral("00000") : digits.rightJustified(5, QLatin1Char('0'));
}

// One tagged line of the posting: its account, side and amount, and whether
// it is written at all.
struct TaggedLine {
    QString tag;
    qint32 actId = 0;
    const char* effect = "1";
    double amount = 0;
    // Goes by the account, not the amount: an amount without an account is already inside the
    // purchase line and would be counted twice if written.
    bool wanted() const { return actId > 0; }
};

// The empty tag marks the purchase line, whose constant account makes it wanted in every posting.
// Discount and less-other stand on side "2" beside the party, and PurPostingLinesOf raises the
// purchase line by the same amounts to match. The rounding is absent because its side depends on
// its sign; PostRounding writes it.
QList<TaggedLine> TaggedLines(const PurPostingLines& lines) {
    return {
        {QString(), kPurchaseAccount, "1", lines.purchase},
        {QStringLiteral("6"), lines.discActId, "2", lines.disc},
        {QStringLiteral("7"), lines.taxActId, "1", lines.tax},
        {QStringLiteral("8"), lines.addOthActId, "1", lines.addOth},
        {QStringLiteral("9"), lines.lessOthActId, "2", lines.lessOth},
    };
}

struct StoredLine {
    qint32 file2Id = 0;
    qint32 actId = 0;
    QString tag;  // the first two characters of ChqNo, trimmed
};

db::Result ReadStoredLines(qint32 file1Id, QList<StoredLine>* stored) {
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnYear,
                   QStringLiteral("Select File2Id, ActId, ChqNo from File2 where File1Id = ? "
                                  "order by File2Id"),
                   {file1Id}, &query);
    if (!read) return read;
    // The rows are copied out before any of them is changed. Two characters are enough for the
    // longest tag, "17", and trimming lets a padded "6 " match "6".
    while (query.next())
        stored->append({static_cast<qint32>(core::NumVal(query.value(0))),
                        static_cast<qint32>(core::NumVal(query.value(1))),
                        vb::Trim(core::TextVal(query.value(2)).left(2))});
    return {};
}

db::Result DeleteLine(qint32 file2Id) {
    return db::exec(db::cnYear, QStringLiteral("Delete from File2 where File2Id = ?"), {file2Id});
}

// ActEffect and ChqNo can stay as stored: the row was found by its tag, and a tag in TaggedLines
// has a fixed side.
db::Result RewriteLine(qint32 file2Id, const TaggedLine& line, qint32 grpId) {
    return db::exec(db::cnYear,
                    QStringLiteral("Update File2 set GrpId = ?, ActId = ?, Amt = ? where "
                                   "File2Id = ?"),
                    {grpId, line.actId, line.amount, file2Id});
}

db::Result AddLine(qint32 file1Id, const TaggedLine& line, qint32 grpId) {
    db::Result step;
    // The key is asked for again at each insert, since the line added just before has raised the
    // highest File2Id.
    const qint64 key =
        core::GetNextId(db::cnYear, QStringLiteral("Select Max(File2Id) from File2"), {}, &step);
    if (!step) return step;
    return db::exec(db::cnYear,
                    QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, "
                                   "Amt, ChqNo, ChqDate, DrawnBank, DocRmk) values (?, ?, ?, ?, "
                                   "?, ?, ?, ?, 0, '')"),
                    {key, file1Id, grpId, line.actId, QString::fromLatin1(line.effect), line.amount,
                     platform::StoredText(line.tag), vb::StoredDate(core::Today())});
}

db::Result GroupOf(const TaggedLine& line, qint32* grpId) {
    if (line.tag.isEmpty()) {
        *grpId = kPurchaseGroup;
        return {};
    }
    db::Result read;
    *grpId = AccountGroup(line.actId, &read);
    return read;
}

db::Result PostTaggedLines(qint32 file1Id, const PurPostingLines& lines,
                           const QList<StoredLine>& stored) {
    // Rows with a tag outside this list, the rounding row among them, match nothing here and stay
    // as they are.
    for (const TaggedLine& line : TaggedLines(lines)) {
        bool found = false;
        for (const StoredLine& row : stored) {
            // A null and an empty QString compare equal, so the purchase line finds its row by an
            // empty ChqNo.
            if (row.tag != line.tag) continue;
            found = true;
            db::Result step;
            // The account is no longer set, for example after a discount went from 50 to 0. Its
            // amount has left the calculation, so a row kept here would upset the balance.
            if (!line.wanted()) {
                step = DeleteLine(row.file2Id);
            } else {
                qint32 grpId = 0;
                step = GroupOf(line, &grpId);
                if (step) step = RewriteLine(row.file2Id, line, grpId);
            }
            if (!step) return step;
        }
        if (found || !line.wanted()) continue;
        qint32 grpId = 0;
        db::Result step = GroupOf(line, &grpId);
        if (step) step = AddLine(file1Id, line, grpId);
        if (!step) return step;
    }
    return {};
}

// The rounding line is the line of the rounding account that carries the
// rounding's tag; a charge posted to that same account is not taken for it.
db::Result PostRounding(qint32 file1Id, const PurPostingLines& lines,
                        const QList<StoredLine>& stored) {
    qint32 found = 0;
    for (const StoredLine& row : stored)
        if (row.actId == kRoundingAccount && row.tag == kRoundingTag) found = row.file2Id;
    // Must stay the same condition as the one in PurPostingLinesOf that takes the rounding out of
    // the purchase line. If the two differ, the rounding is counted twice or not at all and the
    // sides no longer match.
    const bool wanted = lines.anyAccount() && lines.rounding != 0;
    if (!wanted) return found > 0 ? DeleteLine(found) : db::Result();
    // The sign becomes the side and the amount is stored positive: -0.30 is written as 0.30 on
    // side "2". The update below sets ActEffect too, because the sign may have changed since the
    // last save.
    const QString effect = lines.rounding > 0 ? QStringLiteral("1") : QStringLiteral("2");
    const double amount = Cents(std::fabs(lines.rounding));
    const QString today = vb::StoredDate(core::Today());
    if (found > 0)
        return db::exec(
            db::cnYear,
            QStringLiteral("Update File2 set GrpId = ?, ActId = ?, ActEffect = ?, "
                           "Amt = ?, ChqNo = ?, ChqDate = ?, DrawnBank = 0, "
                           "DocRmk = '' where File2Id = ?"),
            {kRoundingGroup, kRoundingAccount, effect, amount, kRoundingTag, today, found});
    db::Result step;
    const qint64 key =
        core::GetNextId(db::cnYear, QStringLiteral("Select Max(File2Id) from File2"), {}, &step);
    if (!step) return step;
    return db::exec(
        db::cnYear,
        QStringLiteral("Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, "
                       "Amt, ChqNo, ChqDate, DrawnBank, DocRmk) values (?, ?, ?, ?, "
                       "?, ?, ?, ?, 0, '')"),
        {key, file1Id, kRoundingGroup, kRoundingAccount, effect, amount, kRoundingTag, today});
}

// The header's key: the given one when its row exists, else a new row with
// the document's prefix and number.
db::Result HeaderKey(const PurPostingInput& input, qint32* file1Id) {
    db::Result step;
    if (*file1Id > 0 &&
        ReadId(db::cnYear, QStringLiteral("Select File1Id from File1 where File1Id = ?"),
               {*file1Id}, &step) > 0)
        return step;
    // A failed read also gives 0, and this test keeps it from being taken for an absent header and
    // adding a second one.
    if (!step) return step;
    *file1Id = static_cast<qint32>(
        core::GetNextId(db::cnYear, QStringLiteral("Select Max(File1Id) from File1"), {}, &step));
    if (!step) return step;
    // WriteHeader fills the other fields and leaves prefix and number alone, so a later save does
    // not renumber the voucher.
    return db::exec(db::cnYear,
                    QStringLiteral("Insert into File1 (File1Id, DocPref, DocNo) values (?, ?, ?)"),
                    {*file1Id, StoredPrefix(input.docPref), input.docNo});
}

db::Result WriteHeader(const PurPostingInput& input, qint32 file1Id) {
    const core::WorkingContext& c = core::ctx();
    db::Result step;
    const qint32 grpId = AccountGroup(input.partyId, &step);
    if (!step) return step;
    // The header's ChqNo holds the chosen less-other account as text, whereas in File2 that column
    // holds the line's tag. It comes from the input and is written even when the less-other amount
    // is 0.
    const QString lessOther =
        input.lessOthActId > 0 ? QString::number(input.lessOthActId) : QString(QLatin1String(""));
    return db::exec(
        db::cnYear,
        QStringLiteral("Update File1 set NewId = ?, OldId = ?, SttsId = ?, SManId = 0, "
                       "DocDate = ?, DocTime = '00:00', DocId = ?, GrpId = ?, ActId = ?, "
                       "ActEffect = '2', DocAmt = ?, DocRmk = '', ChqNo = ?, ChqDate = ?, "
                       "DrawnBank = 0, LnId = 0, LinkId = 0, LocId = ? where File1Id = ?"),
        {c.intNewId, c.intOldId, c.strSttsId, vb::StoredDate(input.docDate),
         QString::number(input.docId), grpId, input.partyId, input.net, lessOther,
         vb::StoredDate(core::Today()), c.intLocId, file1Id});
}

}  // namespace

qint32 TaxSettingsId(qint16 newId, qint16 oldId, qint16 docId, const QDate& date,
                     db::Result* result) {
    db::Result read;
    // Both dates are cut to ten characters so that a time part plays no role. Of two definitions
    // with the same date the higher TaxSet1Id wins.
    const qint64 id = ReadId(
        db::cnSet,
        QStringLiteral("Select TaxSet1Id from TaxSet1 where NewId = ? And OldId = ? And DocId = ? "
                       "And substr(TaxDt, 1, 10) <= ? order by substr(TaxDt, 1, 10) desc, "
                       "TaxSet1Id desc limit 1"),
        {newId, oldId, docId, vb::StoredDate(date).left(10)}, &read);
    db::passOn(result, read);
    return static_cast<qint32>(id);
}

namespace {

// Every footer amount above 0 to the account of its value type in the
// definition in force at the date; without one it stays in the purchase
// line.
db::Result footerAccountsOf(const PurPostingInput& input, PurPostingLines* lines) {
    // Pairs an amount with the field its account goes into. The order must match valTypes below,
    // since the loop uses one index for both.
    const std::pair<double, qint32*> amounts[] = {{lines->disc, &lines->discActId},
                                                  {lines->tax, &lines->taxActId},
                                                  {lines->addOth, &lines->addOthActId},
                                                  {lines->lessOth, &lines->lessOthActId}};
    const int valTypes[] = {kDiscountValue, kTaxValue, kAddOtherValue, kLessOtherValue};
    if (lines->disc <= 0 && lines->tax <= 0 && lines->addOth <= 0 && lines->lessOth <= 0) return {};
    db::Result read;
    const qint32 settingsId = TaxSettingsId(core::ctx().intNewId, core::ctx().intOldId, input.docId,
                                            input.docDate, &read);
    if (!read || settingsId <= 0) return read;
    for (int kind = 0; kind < 4; ++kind) {
        // An amount of 0 keeps account 0. For the others, true drops the tax-kind filter, and qMax
        // turns a negative id into 0, meaning no account.
        if (amounts[kind].first <= 0) continue;
        *amounts[kind].second = qMax(SettingsAccount(settingsId, valTypes[kind], &read, true), 0);
        if (!read) return read;
    }
    return {};
}

}  // namespace

// Rounds the amounts first, then looks for their accounts, and works out the purchase line last,
// because what remains in it depends on which accounts were found.
db::Result PurPostingLinesOf(const PurPostingInput& input, PurPostingLines* lines) {
    *lines = PurPostingLines{};
    // A document discount of 10 with line discounts of 5 gives disc 15 here, but 10 with
    // footerAccounts.
    const bool lineFigures = !input.footerAccounts;
    lines->disc = Cents(input.discVal + (lineFigures ? input.lineDiscSum : 0));
    lines->tax = Cents(input.taxVal + (lineFigures ? input.lineTaxSum : 0));
    lines->addOth = Cents(input.addOthVal);
    lines->lessOth = Cents(input.lessOthVal);
    lines->rounding = Cents(input.rounding);
    if (input.footerAccounts) {
        if (db::Result read = footerAccountsOf(input, lines); !read) return read;
    } else if (lines->disc > 0 || lines->tax > 0) {
        db::Result read;
        const qint32 settingsId = TaxSettingsId(core::ctx().intNewId, core::ctx().intOldId,
                                                input.docId, input.docDate, &read);
        if (!read) return read;
        // Without a definition both accounts stay 0 and no error arises; discount and tax are then
        // posted inside the purchase line.
        if (settingsId > 0 && lines->disc > 0)
            lines->discActId = SettingsAccount(settingsId, kDiscountValue, &read);
        if (!read) return read;
        if (settingsId > 0 && lines->tax > 0)
            lines->taxActId = SettingsAccount(settingsId, kTaxValue, &read);
        if (!read) return read;
    }
    if (!input.footerAccounts) {
        if (lines->addOth > 0) lines->addOthActId = qMax(input.addOthActId, 0);
        if (lines->lessOth > 0) lines->lessOthActId = qMax(input.lessOthActId, 0);
    }

    // Starts from the party's amount and solves for the purchase line. With net 1052, discount 50,
    // tax 100 and rounding 0.40, and accounts for discount and tax, it is 1052 + 50 - 100 - 0.40 =
    // 1001.60. Side "1" is then 1001.60 + 100 + 0.40 = 1102, and side "2" is 1052 + 50 = 1102.
    double purchase = input.net;
    if (lines->discActId > 0) purchase += lines->disc;
    if (lines->taxActId > 0) purchase -= lines->tax;
    if (lines->addOthActId > 0) purchase -= lines->addOth;
    if (lines->lessOthActId > 0) purchase += lines->lessOth;
    // The rounding leaves the purchase line exactly when it gets a line of its
    // own, also when the charges happen to cancel out.
    if (lines->anyAccount() && lines->rounding != 0) purchase -= lines->rounding;
    lines->purchase = Cents(purchase);
    return {};
}

// Accounts 12 for less-other and 345 for add-other give "0001200345"; add-other 345 alone gives
// "0000000345".
QString ChargeAccountsCode(qint32 lessOthActId, qint32 addOthActId, bool zerosForNone) {
    if (lessOthActId <= 0 && addOthActId <= 0 && !zerosForNone) return QString(QLatin1String(""));
    return FiveDigits(qMax(lessOthActId, 0)) + FiveDigits(qMax(addOthActId, 0));
}

db::Result PostPurFile2(qint32 file1Id, const PurPostingLines& lines) {
    // Both steps below work from this one snapshot. Rows added by the first are not in it, which
    // makes no difference to the second, since none of them carries the rounding tag.
    QList<StoredLine> stored;
    if (db::Result read = ReadStoredLines(file1Id, &stored); !read) return read;
    if (db::Result tagged = PostTaggedLines(file1Id, lines, stored); !tagged) return tagged;
    return PostRounding(file1Id, lines, stored);
}

// The lines are worked out before anything is written, so a failed settings read changes no row.
// The balance check needs the stored lines and therefore follows them. *file1Id may already hold a
// new key when a later step fails, so a caller that rolls back must not keep it.
db::Result PostPurchase(const PurPostingInput& input, qint32* file1Id) {
    PurPostingLines lines;
    if (db::Result step = PurPostingLinesOf(input, &lines); !step) return step;
    if (db::Result step = HeaderKey(input, file1Id); !step) return step;
    if (db::Result step = WriteHeader(input, *file1Id); !step) return step;
    if (db::Result step = PostPurFile2(*file1Id, lines); !step) return step;
    if (db::Result step = core::CheckPostingBalance(*file1Id); !step) return step;
    // The code is built from the accounts in the input, not from the posted lines, so a chosen
    // account is remembered even when its amount is 0 and it got no line.
    return db::exec(
        db::cnYear, QStringLiteral("Update SP set File1Id = ?, TPTName = ? where SPId = ?"),
        {*file1Id, ChargeAccountsCode(input.lessOthActId, input.addOthActId, input.zeroChargeCode),
         input.spId});
}

}  // namespace purchase
