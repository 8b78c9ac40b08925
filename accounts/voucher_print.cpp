/*
 * Turns a voucher kind and its File1Id into a report run or a text print. VoucherReportRun joins
 * the template name, the selection, the company formulas and the data files; all but the formulas
 * branch on the same docId, so a new kind has to be fitted into those branches together. The text
 * prints leave the layout to the printing functions and pass the db::Result they return to
 * SayDbFailure, which opens a box only for a failure. Nothing is kept between calls: company texts
 * and file paths are read from core::ctx() when a run is built.
 */
#include "accounts/voucher_print.h"

#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "printing/margin_setting.h"
#include "printing/print_lookups.h"
#include "printing/voucher_text.h"

namespace accounts {

namespace db = platform::db;
namespace rpt = platform::reports;
using printing::kCashDepositDoc;
using printing::kCashWithdrawalDoc;
using printing::kCreditNoteDoc;
using printing::kDebitNoteDoc;
using printing::kJournalDoc;
using printing::kPaymentDoc;
using printing::kReceiptDoc;

namespace {

constexpr qint16 kWindowFormat = 1;

QString Formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

// A withdrawal is selected on File1 alone. A deposit is joined to its counted notes in File4 and
// the other kinds to their lines in File2, so a deposit with id 15 gives "{File1.File1Id} = 15 and
// {File1.File1Id} = {File4.File1Id}".
QString Selection(qint16 docId, qint32 file1Id) {
    const QString own = QStringLiteral("{File1.File1Id} = ") + QString::number(file1Id);
    if (docId == kCashWithdrawalDoc) return own;
    if (docId == kCashDepositDoc)
        return own + QStringLiteral(" and {File1.File1Id} = {File4.File1Id}");
    return own + QStringLiteral(" and {File1.File1Id} = {File2.File1Id}");
}

// Keys count up from 0. The year file stands once where Selection names only File1, and twice
// where it joins File4 or File2 as well; the master file follows after the year entries.
QMap<int, QString> DataFiles(qint16 docId) {
    const core::WorkingContext& c = core::ctx();
    if (docId == kCashWithdrawalDoc) return {{0, c.strYrDb}, {1, c.strMstDb}};
    if (docId == kCashDepositDoc) return {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}};
    return {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}, {3, c.strMstDb}};
}

// A good result returns without a box, so callers can pass on what they got without testing it
// first.
void SayDbFailure(const db::Result& result) {
    if (result) return;
    SayPrintFailure(result.error().description, result.error().number, result.error().source);
}

}  // namespace

QString VoucherReportCaption(qint16 docId) {
    switch (docId) {
        case kCashDepositDoc:
            return QStringLiteral("Cash Deposit Report");
        case kCashWithdrawalDoc:
            return QStringLiteral("Cash Withdrawal Report");
        case kReceiptDoc:
            return QStringLiteral("Receipt Voucher Report");
        case kPaymentDoc:
            return QStringLiteral("Payment Voucher Report");
        case kJournalDoc:
            return QStringLiteral("Jernal Voucher Report");
        case kDebitNoteDoc:
            return QStringLiteral("Debit Note Report");
        case kCreditNoteDoc:
            return QStringLiteral("Credit Note Report");
        default:
            return {};
    }
}

QString VoucherTemplateName(qint16 docId, bool chequePrint) {
    switch (docId) {
        case kCashDepositDoc:
            return QStringLiteral("RptCashDep.rpt");
        case kCashWithdrawalDoc:
            return QStringLiteral("RptCashWi.rpt");
        case kJournalDoc:
            return QStringLiteral("RptJVWP.rpt");
        case kDebitNoteDoc:
            return QStringLiteral("RptDrNoteWP.rpt");
        case kCreditNoteDoc:
            return QStringLiteral("RptCrNoteWP.rpt");
        case kReceiptDoc:
        case kPaymentDoc:
            // chequePrint is heeded only for these two kinds; the others return their fixed
            // template whatever its value.
            return chequePrint ? QStringLiteral("RptChqPrn.rpt")
                               : printing::GetPrnFrmt(docId, kWindowFormat)[0];
        default:
            return {};
    }
}

rpt::ReportRun VoucherReportRun(qint16 docId, qint32 file1Id, bool chequePrint) {
    const core::WorkingContext& c = core::ctx();
    rpt::ReportRun run;
    // A kind without a chosen template gets no path, so that the run fails
    // with the engine's missing-template error rather than reading a folder.
    const QString name = VoucherTemplateName(docId, chequePrint);
    if (!name.isEmpty()) run.templatePath = platform::files::inProgramFolder(name);
    run.selectionFormula = Selection(docId, file1Id);
    // The amount in words is not worked out from file1Id but taken from the context as it stands,
    // so it must already belong to this voucher when the run is built.
    run.formulas = {
        Formula(QStringLiteral("CompName"), c.strCompName),
        Formula(QStringLiteral("Address"), c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2),
        Formula(QStringLiteral("City"), c.strCompCity + QStringLiteral(" - ") + c.strCompZip),
        Formula(QStringLiteral("AmtWords"), c.strAmtWords)};
    run.dataFiles = DataFiles(docId);
    return run;
}

void PrintVoucherTextMode(qint16 docId, qint32 file1Id) {
    bool printed = false;
    SayDbFailure(printing::PrintVoucherText(docId, file1Id, &printed));
}

void PrintVoucherTextMode2(qint32 file1Id) {
    printing::MarginSetting margins;
    if (db::Result r = printing::ReadMarginSetting(kReceiptDoc, &margins); !r)
        return SayDbFailure(r);
    // Missing settings are not a database failure: the read succeeded, so this case needs its own
    // message and leaves before anything is printed.
    if (!margins.exists) {
        platform::MsgBox(QStringLiteral("Please define settings of voucher printing."),
                         platform::vbInformation, QStringLiteral("Validation message."));
        return;
    }
    bool printed = false;
    // toInt gives 0 for text that is not a number, and qMax lifts a negative margin to 0: "5"
    // stays 5, "-2" and "" become 0.
    SayDbFailure(printing::PrintReceiptStationery(file1Id, qMax(0, margins.top.toInt()),
                                                  qMax(0, margins.bottom.toInt()), &printed));
}

void SayPrintFailure(const QString& description, int number, const QString& source) {
    platform::ErrorBox(
        description + QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ') + source,
        platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace accounts
