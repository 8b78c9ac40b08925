/*
 * Drives the transaction steps of a merge from tables whose rows tie a tick of the screen to a
 * caption, a log text, a step function and the DocIds it reads. ImpTransactions opens the source
 * year and goes through the tables in order; RunKind drops the kinds not ticked, and
 * RunDocumentStep finds the DocIds, calls the step and logs its count. The opening balances and
 * opening stock are called directly, between the documents and the quotations.
 */
#include "utilities/merge_transactions.h"

#include <QSqlQuery>
#include <QStringList>

#include "utilities/merge_document_steps.h"

namespace utilities {

namespace db = platform::db;

DocumentSteps& documentSteps() {
    // One table for the whole program, filled at the first call and returned by reference, so a
    // step that a caller changes is the one the next kind runs.
    static DocumentSteps steps{ImpStockDocs, ImpTradeDocs,    ImpQuotations,
                               ImpVouchers,  ImpCashDeposits, ImpCashWithdrawals};
    return steps;
}

bool SourceYearBeginsInside(const MergeSession& s) {
    // Both ends count: with an open year of 1 April 2023 to 31 March 2024, a source year starting
    // 1 April 2023 passes and one starting 1 April 2024 does not. A first day not yet read is
    // invalid and gives false.
    return s.srcYrStart.isValid() && s.yrStart <= s.srcYrStart && s.srcYrStart <= s.yrEnd;
}

namespace {

// The DocIds of a document type from the definitions, joined by ",".
QString DocIdsOfType(const MergeSession& s, const QString& type, bool anyModule) {
    QString sql = QStringLiteral("Select DocId from DocIdDef where Trim(Ucase(DocType)) = ?");
    // Unless anyModule is set, a DocId of the type counts only under these two MdlId values.
    if (!anyModule) sql += QStringLiteral(" And (MdlId = 2 or MdlId = 6)");
    QSqlQuery ids;
    QStringList list;
    if (db::select(s.dstDef(), sql, {type}, &ids))
        while (ids.next()) list << ids.value(0).toString();
    return list.join(QLatin1Char(','));
}

// One step of the table of kinds.
struct KindStep {
    bool MergeKinds::*ticked;
    const char* caption;
    const char* logText;
    DocumentStep DocumentSteps::*step;
    const char* docType;  // DocIdDef type of a document step
    bool anyModule;       // every MdlId of the type
    const char* docIds;   // fixed quoted DocIds of a voucher step
};

// Runs one document step: its kinds, the step when it has some and its
// line in the log.
void RunDocumentStep(MergeSession& s, const KindStep& kind) {
    DocStepInput input;
    input.docType = QLatin1String(kind.docType);
    input.caption = QLatin1String(kind.caption);
    input.docIds = kind.docIds ? QString::fromLatin1(kind.docIds)
                               : DocIdsOfType(s, input.docType, kind.anyModule);
    const DocumentStep step = documentSteps().*kind.step;
    if (!step) {
        s.log.line(QLatin1String(kind.caption) +
                   QStringLiteral(": not available in this version of the program"));
        return;
    }
    // Without DocIds there is nothing to select, so the step is not called and 0 is logged.
    const qint64 count = input.docIds.isEmpty() ? 0 : step(s, input);
    s.log.line(QLatin1String(kind.logText) + QString::number(count));
}

// The rows run from top to bottom. Challans and goods received notes come before invoices, and
// invoices before returns, because a later document's links name documents already in
// s.mergedDocs.
const KindStep kDocumentKinds[] = {
    {&MergeKinds::deliveryChallans, "Delivery Challan",
     "Delivery Challan Merged : ", &DocumentSteps::stockDocs, "DLCH", false, nullptr},
    {&MergeKinds::grns, "GRN", "GRN Merged : ", &DocumentSteps::stockDocs, "MRNS", false, nullptr},
    {&MergeKinds::sales, "Sales Invoice", "Sales Invoice Merged : ", &DocumentSteps::tradeDocs,
     "SALE", true, nullptr},
    {&MergeKinds::salesReturns, "Sales Return", "Sales Return Merged : ", &DocumentSteps::tradeDocs,
     "SLRT", false, nullptr},
    {&MergeKinds::purchases, "Purchase Voucher",
     "Purchase Voucher Merged : ", &DocumentSteps::tradeDocs, "PURC", true, nullptr},
    {&MergeKinds::purchaseReturns, "Purchase Return",
     "Purchase Return Merged : ", &DocumentSteps::tradeDocs, "PRRT", false, nullptr},
};

// Stands alone because it runs after the opening steps. With docIds given, docType stays empty and
// DocIdDef is not read.
const KindStep kQuotationKind = {&MergeKinds::quotations,
                                 "Quotation",
                                 "Quotation Stock Merged : ",
                                 &DocumentSteps::quotations,
                                 "",
                                 false,
                                 "77"};

// The quotes belong to the text, which goes as it is into the IN (...) of the voucher query. Two
// DocIds in one row share one step and one count.
const KindStep kVoucherKinds[] = {
    {&MergeKinds::cashDeposits, "Cash Deposit",
     "Cash Deposit Merged : ", &DocumentSteps::cashDeposits, "", false, "'62'"},
    {&MergeKinds::cashWithdrawals, "Cash Withdrawal",
     "Cash Withdrawal Merged : ", &DocumentSteps::cashWithdrawals, "", false, "'63'"},
    {&MergeKinds::receipts, "Receipt Voucher",
     "Receipt Voucher Merged : ", &DocumentSteps::vouchers, "", false, "'15', '67'"},
    {&MergeKinds::payments, "Payment Voucher",
     "Payment Voucher Merged : ", &DocumentSteps::vouchers, "", false, "'16', '68'"},
    {&MergeKinds::journals, "Journal Voucher", "JV Merged : ", &DocumentSteps::vouchers, "", false,
     "'64', '69'"},
    {&MergeKinds::debitNotes, "Debit Note",
     "Debit Note Voucher Merged : ", &DocumentSteps::vouchers, "", false, "'65', '70'"},
    {&MergeKinds::creditNotes, "Credit Note", "Credit Note Merged : ", &DocumentSteps::vouchers, "",
     false, "'66', '71'"},
};

void RunKind(MergeSession& s, const MergeKinds& kinds, const KindStep& kind) {
    if (!(kinds.*kind.ticked)) return;
    s.status(QLatin1String(kind.caption));
    RunDocumentStep(s, kind);
}

}  // namespace

void ImpTransactions(MergeSession& s, const MergeKinds& kinds) {
    if (!s.openSourceYear()) return;
    for (const KindStep& kind : kDocumentKinds) RunKind(s, kinds, kind);
    if (kinds.openingBalances) {
        s.status(QStringLiteral("Opening Balance"));
        ImpOpBal(s);
    }
    if (kinds.openingStock) {
        s.status(QStringLiteral("Opening Stock"));
        ImpOpStk(s);
    }
    RunKind(s, kinds, kQuotationKind);
    // The blank line and the heading are written even when no voucher kind is ticked.
    s.log.line(QString());
    s.log.line(QStringLiteral("Accounts"));
    for (const KindStep& kind : kVoucherKinds) RunKind(s, kinds, kind);
}

}  // namespace utilities
