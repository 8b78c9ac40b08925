/*
 * Builds a small company whose accounts, opening balances and postings have fixed figures, for
 * tests of accounts to compute against. The constructor adds the company and its year first, then
 * the accounts, the opening balances and the postings, since each step uses ids from the one
 * before. A posting is written as a File1 row with its File2 lines; trade documents also get an SP
 * header and a MdlsDefM row that links the two. Ids are taken as the highest in the table plus
 * one, so rows must be written one after another.
 */
#include "support/accounts_fixture.h"

#include "platform/vb_format.h"

namespace testing_support {

const QDate AccountsFixture::kYearStart(2024, 4, 1);
const QDate AccountsFixture::kYearEnd(2025, 3, 31);

namespace {

// These kinds get an SP header and a link row besides their posting; the receipts and payments the
// constructor adds, 67 and 68, do not.
bool IsTradeDocument(int docId) {
    return docId == 134 || docId == 135 || docId == 141;
}

// Makes a posting with one line that has the header's amount and the opposite effect, so both
// sides balance: header "2" gives line "1", and header "1" gives line "2".
AccountsPosting Simple(int docId, const QDate& date, int docNo, qint32 headerAct,
                       const char* headerEffect, qint32 lineAct, double amount) {
    const QString lineEffect = QLatin1String(headerEffect) == QLatin1String("1") ? "2" : "1";
    AccountsPosting posting;
    posting.docId = docId;
    posting.date = date;
    posting.docNo = docNo;
    posting.actId = headerAct;
    posting.effect = QLatin1String(headerEffect);
    posting.amount = amount;
    posting.lines = {{lineAct, lineEffect, amount, {}, {}, 0}};
    return posting;
}

}  // namespace

AccountsFixture::AccountsFixture() {
    // Lives until the constructor ends, while opening and addPosting each start a batch of their
    // own inside it, so batches have to nest.
    const CompanyFixture::Batch batch;
    newId = companies_.addCompany(QStringLiteral("Asha Traders"));
    oldId = companies_.addYear(newId, kYearStart, kYearEnd);
    // The ids returned here are dropped and the constants such as kAsha are used below, so these
    // calls must keep their order and new accounts belong at the end.
    addAccount(QStringLiteral("Asha"), 1, QStringLiteral("ASHA"));
    addAccount(QStringLiteral("Bharat"), 1, QStringLiteral("BHARAT"));
    addAccount(QStringLiteral("Ravi Traders"), 5, QStringLiteral("RAVI"));
    addAccount(QStringLiteral("Mohan"), 4, QStringLiteral("MOHAN"));
    addAccount(QStringLiteral("Rent"), 8, QStringLiteral("RENT"));
    addAccount(QStringLiteral("Freight Inward"), 9, QStringLiteral("FRT"));
    addAccount(QStringLiteral("Sales Returns"), 6, QStringLiteral("SRET"));

    // The three balances add up to zero: 50000 - 30000 - 20000. A change to one needs a matching
    // change to another.
    opening(kCash, 50000);
    opening(kAsha, -30000);
    opening(kBharat, -20000);

    purchasePosting = addPosting(Simple(134, {2024, 4, 10}, 1, kRavi, "2", kPurchase, 12000));
    freightPayment = addPosting(Simple(68, {2024, 4, 12}, 1, kCash, "2", kFreight, 500));
    cashBillPosting = addPosting(Simple(135, {2024, 5, 15}, 1, kSales, "2", kCash, 9000));
    invoicePosting = addPosting(Simple(141, {2024, 6, 20}, 1, kSales, "2", kMohan, 6000));
    rentPayment = addPosting(Simple(68, {2024, 6, 30}, 2, kCash, "2", kRent, 1500));
    // The one posting with header effect "1": cash receives here, while in the payments it is "2".
    mohanReceipt = addPosting(Simple(67, {2024, 7, 15}, 1, kCash, "1", kMohan, 4000));
    raviPayment = addPosting(Simple(68, {2024, 7, 20}, 3, kCash, "2", kRavi, 7000));
    returnsPayment = addPosting(Simple(68, {2024, 8, 10}, 4, kCash, "2", kSalesReturns, 1000));
    const QString year = yearFile();
    // Goes from a posting back to its trade document through the link row. Only the purchase, the
    // cash bill and the invoice are looked up, as the other postings have no such row.
    const auto documentOf = [&](qint32 file1Id) {
        return CompanyFixture::scalar(year,
                                      "Select MdlFrTrnId from MdlsDefM where EngnFrTrnId = ? "
                                      "and EngnId = 1",
                                      {file1Id})
            .toInt();
    };
    purchaseDoc = documentOf(purchasePosting);
    cashBillDoc = documentOf(cashBillPosting);
    invoiceDoc = documentOf(invoicePosting);
}

bool AccountsFixture::open() const {
    return CompanyFixture::openWorkingYear(newId, oldId);
}

QString AccountsFixture::yearFile() const {
    return CompanyFixture::yearFile(newId, oldId);
}

// The account is added first and its user code is set by a separate update, which needs the new
// id.
qint32 AccountsFixture::addAccount(const QString& name, qint32 actGrpId, const QString& code) {
    const qint32 actId = companies_.addAccount(newId, name, actGrpId);
    CompanyFixture::exec(CompanyFixture::companyFile(QStringLiteral("M"), newId),
                         "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, actId});
    return actId;
}

// Read from the master each time, so the group written beside an account in the year's tables
// matches the account. A null result becomes 0.
qint32 AccountsFixture::groupOf(qint32 actId) const {
    return CompanyFixture::scalar(CompanyFixture::companyFile(QStringLiteral("M"), newId),
                                  "Select ActGrpId from ActMst where ActId = ?", {actId})
        .toInt();
}

// A negative amount is stored with its sign, as the constructor does for two accounts. On an empty
// table coalesce turns the null maximum into 0, so the first id is 1.
void AccountsFixture::opening(qint32 actId, double amount) {
    const CompanyFixture::Batch batch;
    const QString year = yearFile();
    const qint32 id =
        CompanyFixture::scalar(year, "Select coalesce(Max(OpBalId), 0) + 1 from OpBal").toInt();
    CompanyFixture::exec(
        year,
        "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocDate, ActId, "
        "OpAmt, ActGrpId) values (?, ?, ?, '1', ?, ?, ?, ?)",
        {id, newId, oldId, platform::vb::StoredDate(kYearStart), actId, amount, groupOf(actId)});
}

qint32 AccountsFixture::addDocumentHeader(const AccountsPosting& posting) {
    const QString year = yearFile();
    const qint32 spId =
        CompanyFixture::scalar(year, "Select coalesce(Max(SPId), 0) + 1 from SP").toInt();
    // The header has room for one account on the other side, so only the first line's is used; a
    // posting without lines gets 0.
    const qint32 lineAct = posting.lines.isEmpty() ? 0 : posting.lines.first().actId;
    CompanyFixture::exec(year,
                         "Insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, "
                         "Grp1Id, Act1Id, Grp2Id, Act2Id, SttsId) values (?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, '1')",
                         {spId, posting.docPref, posting.docNo, newId, oldId, posting.docId,
                          platform::vb::StoredDate(posting.date), groupOf(posting.actId),
                          posting.actId, groupOf(lineAct), lineAct});
    return spId;
}

// Writes the File1 row before its lines, which carry its id, and the link row last, as it needs
// the ids of both the posting and the SP header. Returns the File1 id, by which the constructor
// later finds the document.
qint32 AccountsFixture::addPosting(const AccountsPosting& posting) {
    const CompanyFixture::Batch batch;
    const QString year = yearFile();
    const qint32 file1Id =
        CompanyFixture::scalar(year, "Select coalesce(Max(File1Id), 0) + 1 from File1").toInt();
    const QString date = platform::vb::StoredDate(posting.date);
    CompanyFixture::exec(year,
                         "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, OldId, "
                         "SttsId, DocDate, GrpId, ActId, ActEffect, DocAmt, DocRmk, ChqNo, "
                         "DrawnBank) values (?, ?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?, ?, ?, ?)",
                         {file1Id, QString::number(posting.docId), posting.docPref, posting.docNo,
                          newId, oldId, date, groupOf(posting.actId), posting.actId, posting.effect,
                          posting.amount, posting.remark, posting.chqNo, posting.drawnBank});
    for (const AccountsPostingLine& line : posting.lines) {
        // Asked again for each line, because the insert before it has raised the maximum.
        const qint32 file2Id =
            CompanyFixture::scalar(year, "Select coalesce(Max(File2Id), 0) + 1 from File2").toInt();
        CompanyFixture::exec(year,
                             "Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, "
                             "ChqNo, DrawnBank, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {file2Id, file1Id, groupOf(line.actId), line.actId, line.effect,
                              line.amount, line.chqNo, line.drawnBank, line.remark});
    }
    if (IsTradeDocument(posting.docId)) {
        const qint32 spId = addDocumentHeader(posting);
        const qint32 linkId =
            CompanyFixture::scalar(year, "Select coalesce(Max(MdlDefMId), 0) + 1 from MdlsDefM")
                .toInt();
        // One document matches one posting, so the from and to columns get the same id and the
        // same date.
        CompanyFixture::exec(year,
                             "Insert into MdlsDefM (MdlDefMId, MdlId, MdlEntType, MdlFrDate, "
                             "MdlToDate, MdlFrTrnId, MdlToTrnId, EngnId, EngnEntType, "
                             "EngnFrTrnId, EngnToTrnId) values (?, 2, '1', ?, ?, ?, ?, 1, '1', "
                             "?, ?)",
                             {linkId, date, date, spId, spId, file1Id, file1Id});
    }
    return file1Id;
}

}  // namespace testing_support
