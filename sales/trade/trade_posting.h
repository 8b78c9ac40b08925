#pragma once
// The accounts posting of the trade invoice and return. An invoice posts one
// File1 header (the party, or the cash account, debited with the net) and
// its File2 lines: the sales account credited, and the document's discount,
// tax, add-other and less-other on the accounts the company's tax-account
// definition (TaxSet1/TaxSet2) names for them, each line tagged in ChqNo
// ("6", "7", "8", "9") so that a later save finds it again. A return posts
// its whole net on its own header and carries each component in a journal
// voucher of its own (File1 DocId '69', tagged in LinkId), the component
// account on the side opposite its invoice's. Everything runs inside the
// caller's year transaction; a failure is returned, never shown.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/bill_posting.h"
#include "sales/trade/trade_store.h"

namespace sales::trade {

// The four document-level components: their values and the accounts found
// for them (0: none, the value stays in the sales account's amount).
struct TradeComponents {
    double disc = 0, tax = 0, addOth = 0, lessOth = 0;
    qint32 discActId = 0, taxActId = 0, addOthActId = 0, lessOthActId = 0;
    qint32 taxSet1Id = 0;  // the definition in force, 0 when none was read
};

// The tax-account definition of the company, year and document kind in
// force at the date: its latest TaxSet1 row on or before it; 0 when none.
qint32 TradeTaxSetAt(qint16 docId, const QDate& date, platform::db::Result* result);

// Finds the accounts of the components above 0 in the definition in force
// for the kind at the date; the tax account is the one of the tax type
// (1 VAT, 2 CST, 3 LST, 4 RST). Nothing is read when every value is 0.
platform::db::Result FindComponentAccounts(qint16 docId, const QDate& date, int taxType,
                                           TradeComponents* components);

// The sales account's amount on an invoice: the net, plus the discount and
// less-other, less the tax and add-other that have accounts of their own.
double InvoiceSalesAmount(double net, const TradeComponents& components);

// An accounts posting header (File1) of a trade document: the row of
// *file1Id, or a new one under the next key with the document's prefix and
// number; its account takes the given side for the net.
struct PostingHeader {
    qint16 docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    qint32 grpId = 0;
    qint32 actId = 0;
    QString side;  // "1" debit, "2" credit
    double net = 0;
};
platform::db::Result WritePostingHeader(const PostingHeader& header, qint32* file1Id);

// The return's one posting line: the party credited with the net (the first
// line of the header rewritten, or added); refused when the posting then
// does not balance.
platform::db::Result PostReturnLine(qint32 file1Id, qint32 partyId, double net);

// The invoice's File2 lines under its header: the sales line and the tagged
// lines found are rewritten (a component without value or account loses its
// line), the missing ones added; lines of any other tag stay as they are.
// Refused when the posting then does not balance.
platform::db::Result PostFile2(qint32 file1Id, qint32 salesActId, double salesAmt,
                               const TradeComponents& components);

// A saved invoice's figures after a recalculation.
struct InvoiceRepost {
    qint16 docId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    QDate dueDate;
    int taxType = 1;  // SP.STaxType
    qint32 salesActId = 0;
    double net = 0;
    TradeComponents components;  // the values; the accounts are found here
};

// A saved invoice's posting brought into line with its recalculated
// figures: the header keeps its row, account and side and takes the new
// net; the sales and component lines are written as the save writes them
// and the posting must balance; the header account's bill-wise record
// follows through billWise.adjustChanged.
platform::db::Result RepostTradeInvoice(const InvoiceRepost& invoice, qint32 file1Id,
                                        sales::BillWiseStep& billWise);

// What a return's journal vouchers need of it.
struct ReturnVoucherDoc {
    qint32 spId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    qint32 salesActId = 0;
};

// The narration of a return's voucher.
QString ReturnVoucherNarration(const ReturnVoucherDoc& doc);

// Writes, rewrites or removes the return's four journal vouchers with their
// lines and link rows; the voucher ids in links are read and updated. A
// voucher that does not balance refuses the whole.
platform::db::Result PostReturnJV(const ReturnVoucherDoc& doc, const TradeComponents& components,
                                  TradeLinks* links);

}  // namespace sales::trade
