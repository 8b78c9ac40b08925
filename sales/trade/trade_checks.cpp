/*
 * Decides whether a trade document may be saved, and answers with the first rule it breaks.
 * CheckTradeDoc goes from party and number to the sales account, the challan, the lines, the
 * totals and the due date; small helpers hold what differs between invoice, return, challan and
 * quotation. Most figures come from the input the screen filled in, but the challan's party is
 * read from the database. A refusal is built by refuse, and a default-constructed result means the
 * document passed.
 */
#include "sales/trade/trade_checks.h"

#include <QVariant>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace sales::trade {

namespace {

using platform::vb::Val;

const QString kValidation = QStringLiteral("Validation message");
const QString kValidationCap = QStringLiteral("Validation Message");
constexpr qint32 kCashAccount = 1;

TradeCheckResult refuse(const QString& message, const QString& title, CheckFocus focus,
                        int row = 0) {
    TradeCheckResult r;
    r.ok = false;
    r.message = message;
    r.title = title;
    r.focus = focus;
    r.row = row;
    return r;
}

bool isKind(const TradeDocument& doc, std::initializer_list<TradeKind> kinds) {
    for (TradeKind k : kinds)
        if (doc.kind() == k) return true;
    return false;
}

// For an invoice or a quotation any text in the tag will do, even "0"; a return or a challan needs
// a tag with a number other than 0.
bool partyChosen(const TradeCheckInput& in) {
    if (isKind(*in.doc, {TradeKind::Invoice, TradeKind::Quotation})) return !in.partyTag.isEmpty();
    return Val(in.partyTag) != 0;
}

// An invoice number must start with a number other than 0, so "0" or "abc" is refused. The other
// kinds accept any text that is not blank.
bool numberGiven(const TradeCheckInput& in) {
    if (in.doc->kind() == TradeKind::Invoice) return Val(in.docNo) != 0;
    return !in.docNo.trimmed().isEmpty();
}

// A cash invoice has to come from a challan of account 1, whatever its party tag holds. Otherwise
// the two parties must be equal: a challan of party 25 fits the tag "25" only.
bool challanOfParty(const TradeCheckInput& in) {
    const qint32 challanParty = ChallanPartyOf(static_cast<qint32>(Val(in.dcTag)));
    return in.cash ? challanParty == kCashAccount : challanParty == Val(in.partyTag);
}

// The figure every line must have above 0, with its message.
Fig testedFigure(TradeKind kind) {
    return kind == TradeKind::Challan ? fQty : fTotal;
}

QString zeroLineMessage(TradeKind kind) {
    switch (kind) {
        case TradeKind::Challan:
            return QStringLiteral("Quantity can not be zero.");
        case TradeKind::Quotation:
            return QStringLiteral("Total Amount should not be zero.");
        default:
            return QStringLiteral("Total Amount can not be zero.");
    }
}

// The lines are rows 1 to the last but one; the entry row is never tested.
int firstZeroLine(const TradeDocument& doc) {
    const Fig fig = testedFigure(doc.kind());
    // A row count of 4 means that rows 1 to 3 are tested. Rows start at 1, which leaves 0 free to
    // mean that no line failed; negative figures fail like zero.
    for (int row = 1; row < doc.rowCount(); ++row)
        if (doc.num(row, fig) <= 0) return row;
    return 0;
}

// A quotation is never tested, and a challan only while its due date is shown.
bool dueDateTested(const TradeCheckInput& in) {
    if (isKind(*in.doc, {TradeKind::Invoice, TradeKind::Return})) return true;
    return in.doc->kind() == TradeKind::Challan && in.dueDateVisible;
}

}  // namespace

bool IsAccount(qint32 actId) {
    // Ids of 0 or less are answered without a query.
    return actId > 0 &&
           core::IsRecExist(QLatin1String(platform::db::cnMst),
                            QStringLiteral("Select ActId from ActMst where ActId = ?"), {actId});
}

qint32 ChallanPartyOf(qint32 challanId) {
    return static_cast<qint32>(core::NumVal(
        core::GetScalar(QLatin1String(platform::db::cnYear),
                        QStringLiteral("Select Act1Id from SP where SpId = ?"), {challanId})));
}

TradeCheckResult CheckTradeDoc(const TradeCheckInput& in) {
    const TradeDocument& doc = *in.doc;
    const TradeKind kind = doc.kind();
    const bool sale = isKind(doc, {TradeKind::Invoice, TradeKind::Return});
    if (!partyChosen(in))
        return refuse(QStringLiteral("Please select the party."), kValidation, CheckFocus::Party);
    // A party whose account was removed meanwhile would take the party's
    // line of the posting, and its bill-wise record, to no ledger.
    if (sale && !(kind == TradeKind::Invoice && in.cash) && !in.partyIsAccount)
        return refuse(QStringLiteral("Please select the party."), kValidation, CheckFocus::Party);
    if (!numberGiven(in))
        return refuse(QStringLiteral("Please enter the document number."), kValidation,
                      CheckFocus::DocNo);
    bool defaulted = false;
    // An empty sales account is refused only when the user can see the field and fill it in. When
    // it is hidden the checks go on, and the result carries the flag that a default is needed.
    if (sale && Val(in.salesActTag) == 0) {
        if (in.salesActVisible)
            return refuse(QStringLiteral("please select Sales Account."), QStringLiteral("Message"),
                          CheckFocus::SalesAccount);
        defaulted = true;
    }
    // The remaining checks run inside a lambda so that each of their returns passes the line below
    // that sets salesActDefaulted. A refusal returned directly from here on would lose the flag.
    TradeCheckResult result = [&]() -> TradeCheckResult {
        if (kind == TradeKind::Invoice && Val(in.dcTag) != 0 && !challanOfParty(in))
            return refuse(QStringLiteral("Party Name of DC and Sales Invoice is not matching."),
                          kValidationCap, CheckFocus::PartyList);
        // The row count includes the entry row, so a document with one product has 2.
        if (doc.rowCount() < 2)
            return refuse(QStringLiteral("Please select at least one product."), kValidation,
                          CheckFocus::Grid);
        if (const int row = firstZeroLine(doc); row > 0)
            return refuse(zeroLineMessage(kind),
                          kind == TradeKind::Quotation ? kValidation : kValidationCap,
                          CheckFocus::Grid, row);
        if (sale && in.gross <= 0)
            return refuse(QStringLiteral("The gross value of voucher is zero."), kValidation,
                          CheckFocus::Grid);
        if (kind != TradeKind::Challan && in.net <= 0)
            return refuse(kind == TradeKind::Quotation
                              ? QStringLiteral("The Net value of voucher is zero.")
                              : QStringLiteral("The net value is zero."),
                          kValidation, CheckFocus::Grid);
        // Written as year, month and day, the texts sort as the dates do, and equal dates pass. An
        // invalid due date gives an empty text, which sorts before any valid document date and is
        // refused.
        if (dueDateTested(in) && in.dueDate.toString(QStringLiteral("yyyyMMdd")) <
                                     in.docDate.toString(QStringLiteral("yyyyMMdd")))
            return refuse(
                QStringLiteral("The due date should be greather than or equal to document date"),
                kValidation, CheckFocus::DueDate);
        return {};
    }();
    result.salesActDefaulted = defaulted;
    return result;
}

}  // namespace sales::trade
