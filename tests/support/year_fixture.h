#pragma once
// A company with a whole financial year of trade, for tests of the engines
// and reports and for the benchmarks: product groups and main groups,
// products with their rate-master rows, customers, suppliers and ledgers,
// opening stock and opening balances, and a year of counter cash bills,
// credit invoices, sales returns, purchases, receipts and payments. Each
// document is written as its save writes it: the header and lines (SP,
// SPDet), the stock movement (SF1, SF2, with the product's group and main
// group stamped on each line), the accounts posting (File1, File2) and the
// two link rows (MdlsDefM). The figures come from a fixed seed, so the same
// sizes always give the same year.
//
// Everything is written in one transaction per database file with prepared
// statements reused row after row: a shop-sized year (YearSizes::shop())
// builds in seconds. Make a ProgramFolder (or set the program folder and
// create its databases) first.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace testing_support {

struct YearSizes {
    int products = 60;
    int subGroups = 6;  // product sub groups, spread over the main groups
    int mainGroups = 3;
    int customers = 12;       // party accounts of the sundry debtors
    int suppliers = 4;        // party accounts of the sundry creditors
    int ledgers = 4;          // further ledgers with opening balances
    int cashBills = 120;      // counter cash bills (135)
    int creditInvoices = 30;  // counter credit invoices (141)
    int salesReturns = 10;    // counter sales returns (142)
    int purchases = 20;       // purchases with bar codes (134)
    int receipts = 10;        // receipt vouchers from customers (67)
    int payments = 5;         // payment vouchers to suppliers (68)
    int maxLines = 9;         // lines of a document: 1 to maxLines, 5 on average for 9
    quint32 seed = 20240401;

    // A shop's year: 20,000 products, 100,000 bills with about 500,000 lines.
    static YearSizes shop();
    // A small year of trade: 5 products and a few documents of each kind.
    static YearSizes small();
};

// What was built: the company and year, and where its rows sit.
struct BuiltYear {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate yearStart;
    QDate yearEnd;
    qint32 firstPrdId = 0, lastPrdId = 0;              // the products, consecutive
    qint32 firstSubGroupId = 0, lastSubGroupId = 0;    // PrdGrpMst
    qint32 firstMainGroupId = 0, lastMainGroupId = 0;  // PrdGrpMn
    qint32 firstPartyId = 0, lastPartyId = 0;          // customers, then suppliers, then ledgers
    qint32 cashAccountId = 1, salesAccountId = 2, purchaseAccountId = 3;
    qint64 documents = 0;  // SP rows
    qint64 lines = 0;      // SPDet rows
    qint64 postings = 0;   // File1 rows
    bool ok = false;
    QString error;  // the first failure, when not ok
};

class YearFixture {
  public:
    // Builds a new company with one year (yearStart to a day before its
    // anniversary) in the program folder of the moment.
    static BuiltYear build(const YearSizes& sizes, const QDate& yearStart = QDate(2024, 4, 1));

    // The company and year that build() made in this program folder before
    // (the last year of the last company), read back from the databases.
    static BuiltYear find();

    // Makes the year the working company and year: opens cnSys, cnMst and
    // cnYear on its files and sets the working context. False when a file
    // cannot be opened.
    static bool select(const BuiltYear& year);
};

}  // namespace testing_support

namespace testing_support {

// Gives the counter cash bills (135) and credit invoices (141) of a built
// year customers of the contacts database, as the MRP billing screen records
// them in SP.CNTId: customers 1 to `customers` in turn, in SPId order. Other
// documents keep CNTId 0, and so does everything when customers is 0 or less.
// The number of bills given a customer; -1 when the year file cannot be
// written.
int GiveBillsCustomers(const BuiltYear& year, int customers);

}  // namespace testing_support

// ---- payment accounts ----
namespace testing_support {

// The accounts bills post card, cheque and gift-voucher payments to.
struct PaymentAccounts {
    qint32 cardBank = 0;
    qint32 chequeBank = 0;
    qint32 giftVoucher = 0;
};

// Adds a card bank and a cheque bank (bank accounts) and a gift-voucher
// account to the company's masters and sets them as its card and cheque
// accounts from the date on (ActDef2) and its gift-voucher account (ActDef3
// kind 1). Works on the masters file, open or not.
PaymentAccounts SetPaymentAccounts(qint16 newId, const QDate& from);

}  // namespace testing_support

namespace testing_support {

// ---- retail codes and schemes ----
// Gives a built year what bar-code entry reads: each purchase line (134)
// leaves its code in CDMst of the company's code file, as the purchase save
// does, with the product's name, unit, purchase, sale and MRP rates. A
// product's first two purchases share the product's code (so a code bought
// twice stands in two batches), later ones get the code with "/" and their
// number. Nothing is written when the file holds codes already. The rows
// written (0 then), or -1 when a file cannot be read or written.
int GiveYearRetailCodes(const BuiltYear& year);

// A few active discount schemes of the whole year: 10 % on the first
// product, 5 % on the first sub group and 2.5 % on the first main group.
// Nothing is written when the company has schemes already. The schemes
// written, or -1 on a failure.
int GiveYearSchemes(const BuiltYear& year);

}  // namespace testing_support
