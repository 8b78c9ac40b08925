#pragma once
// The small trading company of the accounts reports, year 01-04-2024 to
// 31-03-2025, written as the saves write it: the account masters, the
// opening balances (OpBal), the postings (File1 headers, File2 lines, the
// account's group stored on both sides) and, for the purchase, the cash
// bill and the credit invoice, their SP headers and the MdlsDefM rows that
// link each posting to its document.
//
// Accounts: 1 Cash (group 2), 2 Sales Account and 37 Sales Returns (6),
// 3 Purchase Account (7), 31 Asha and 32 Bharat (1, capital), 33 Ravi
// Traders (5), 34 Mohan (4), 35 Rent (8), 36 Freight Inward (9).
// Opening balances: Cash 50000 Dr, Asha 30000 Cr, Bharat 20000 Cr.
// Postings (header account and side, line account and side):
//   10-04 purchase 134       Ravi Traders Cr, Purchase Account Dr 12000
//   12-04 payment 68         Cash Cr, Freight Inward Dr              500
//   15-05 cash bill 135      Sales Account Cr, Cash Dr              9000
//   20-06 credit invoice 141 Sales Account Cr, Mohan Dr             6000
//   30-06 payment 68         Cash Cr, Rent Dr                       1500
//   15-07 receipt 67         Cash Dr, Mohan Cr                      4000
//   20-07 payment 68         Cash Cr, Ravi Traders Dr               7000
//   10-08 payment 68         Cash Cr, Sales Returns Dr              1000
// Make a ProgramFolder first.
#include <QDate>
#include <QList>
#include <QString>

#include "support/company_fixture.h"

namespace testing_support {

struct AccountsPostingLine {
    qint32 actId = 0;
    QString effect;  // "1" debit, "2" credit
    double amount = 0;
    QString remark;
    QString chqNo;
    qint32 drawnBank = 0;
};

struct AccountsPosting {
    int docId = 0;
    QDate date;
    QString docPref;
    int docNo = 0;
    qint32 actId = 0;  // the header's own account
    QString effect;
    double amount = 0;
    QString remark;
    QString chqNo;
    qint32 drawnBank = 0;
    QList<AccountsPostingLine> lines;
};

class AccountsFixture {
  public:
    static constexpr qint32 kCash = 1, kSales = 2, kPurchase = 3, kAsha = 31, kBharat = 32,
                            kRavi = 33, kMohan = 34, kRent = 35, kFreight = 36, kSalesReturns = 37;
    static const QDate kYearStart;
    static const QDate kYearEnd;

    // Builds the company and its year with every row above.
    AccountsFixture();
    // Makes the year the working one, with its connections open.
    bool open() const;

    // A further posting; documents of the trade kinds (purchase, bills,
    // invoices) also get their SP header and link row. Gives the File1Id.
    qint32 addPosting(const AccountsPosting& posting);
    qint32 addAccount(const QString& name, qint32 actGrpId, const QString& code);

    qint16 newId = 0;
    qint16 oldId = 0;
    // The postings of the table above, by date: File1Id and, for the
    // documents, their SPId.
    qint32 purchasePosting = 0, purchaseDoc = 0;
    qint32 freightPayment = 0;
    qint32 cashBillPosting = 0, cashBillDoc = 0;
    qint32 invoicePosting = 0, invoiceDoc = 0;
    qint32 rentPayment = 0, mohanReceipt = 0, raviPayment = 0, returnsPayment = 0;

  private:
    qint32 groupOf(qint32 actId) const;
    qint32 addDocumentHeader(const AccountsPosting& posting);
    void opening(qint32 actId, double amount);
    QString yearFile() const;
    CompanyFixture companies_;
};

}  // namespace testing_support
