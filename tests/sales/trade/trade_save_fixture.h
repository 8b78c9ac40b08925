/*
 * Builds trade documents in memory, passes them to SaveTradeDoc and reads the resulting rows back
 * from the year's database. addLine and setFooter fill a document, requestOf wraps it with a
 * header, save runs it, and editOf turns the first request and its outcome into a second save of
 * the same document. The accounts for discount, tax and the other components are created in SetUp,
 * but they are tied to a document kind only when a test calls defineAccounts.
 */
#pragma once
// Trade documents to save without a window: a company with a party, two
// products and the accounts of the document-level components, documents
// whose lines and footer are filled as the grid fills them, and readers of
// the rows a save leaves.

#include <QDate>
#include <QPushButton>
#include <QString>

#include "core/clock.h"
#include "core/footer_boxes.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "sales/trade/trade_save.h"
#include "support/db_assert.h"
#include "trade_fixture.h"

namespace trade_testing {

namespace db = platform::db;
using sales::trade::TradeDocument;
using sales::trade::TradeKind;
using sales::trade::TradeSaveOutcome;
using sales::trade::TradeSaveRequest;

class TradeSaveTest : public TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        // Fixes today's date inside the open year, so results don't depend on the day the tests
        // are run.
        core::SetTodayForTests(QDate(2024, 7, 1));
        party = companies.addAccount(newId, QStringLiteral("RAM DAS"), 4);
        otherParty = companies.addAccount(newId, QStringLiteral("SITA RAM"), 4);
        discAct = companies.addAccount(newId, QStringLiteral("Discount Allowed"), 8);
        taxAct = companies.addAccount(newId, QStringLiteral("VAT Payable"), 12);
        addAct = companies.addAccount(newId, QStringLiteral("Packing Charges"), 11);
        lessAct = companies.addAccount(newId, QStringLiteral("Rebate"), 8);
        shirt = companies.addProduct(newId, QStringLiteral("SHIRT"), QStringLiteral("SH1"));
        soap = companies.addProduct(newId, QStringLiteral("SOAP"), QStringLiteral("SO1"));
        // Answers the bill-wise window by pressing its save-and-close button, so a save that opens
        // it doesn't wait for a user. The counter lets a test check whether, and how often, the
        // window came up.
        account_masters::FrmBilAdjDoc::setResponder([this](account_masters::FrmBilAdjDoc& d) {
            ++billWiseShown;
            d.CmdSaveClose->click();
        });
    }
    void TearDown() override {
        // The responder is static and captures this fixture, so it has to be cleared before the
        // object is destroyed.
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
        // The null date replaces the fixed day, which would otherwise carry over to later tests in
        // the same process.
        core::SetTodayForTests(QDate());
        TradeTest::TearDown();
    }

    // The definition of a kind from a date: every component on its account,
    // the tax of VAT ("1") only.
    void defineAccounts(qint16 docId, const QString& from = QStringLiteral("2024-04-01")) {
        // Takes the next free id, so a test can call this again for another kind or a later
        // starting date.
        const qint32 set = static_cast<qint32>(
            count(db::cnSet, "Select coalesce(max(TaxSet1Id), 0) + 1 from TaxSet1"));
        ASSERT_TRUE(testing_support::Succeeded(db::exec(
            db::cnSet,
            "Insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, ?, ?, ?, ?)",
            {set, newId, oldId, from, docId})));
        // The valType of each row ties one footer component to its account: 1 discount, 2 tax, 5
        // other additions, 6 other deductions. The tax row alone carries a tax type.
        const struct {
            int valType;
            const char* taxType;
            qint32 actId;
        } rows[] = {{1, "", discAct}, {2, "1", taxAct}, {5, "", addAct}, {6, "", lessAct}};
        for (const auto& row : rows)
            ASSERT_TRUE(testing_support::Succeeded(
                db::exec(db::cnSet,
                         "Insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, StaxType, ValActId) "
                         "values ((Select coalesce(max(TaxSet2Id), 0) + 1 from TaxSet2), ?, ?, "
                         "?, ?)",
                         {set, row.valType, QString::fromLatin1(row.taxType), row.actId})));
    }

    static QString amt(double value) { return QString::number(value, 'f', 2); }

    // A line as the grid holds it: quantity, rate, its discount and (on the
    // challan and the quotation) its tax.
    static void addLine(TradeDocument& doc, qint32 prdId, double qty, double rate,
                        double discVal = 0, double taxVal = 0) {
        using namespace sales::trade;
        // The row numbered rowCount() is the blank one at the end. It is filled here, and
        // appendRow then adds a new blank row, so the next call doesn't overwrite this line.
        const int row = doc.rowCount();
        doc.setCell(row, fQty, amt(qty));
        doc.setCell(row, fUnitId, QStringLiteral("1"));
        doc.setCell(row, fRate, amt(rate));
        doc.setCell(row, fAmount, amt(qty * rate));
        doc.setCell(row, fDiscVal, amt(discVal));
        // The rate text is 5.00 for whatever tax value is given; it is not worked out from taxVal.
        // With no tax, the rate, value and type stay empty rather than zero.
        doc.setCell(row, fTaxRate, taxVal > 0 ? QStringLiteral("5.00") : QString());
        doc.setCell(row, fTaxVal, taxVal > 0 ? amt(taxVal) : QString());
        doc.setCell(row, fTaxTypeId, taxVal > 0 ? QStringLiteral("1") : QString());
        // The total is after discount and with tax: 4 at 50 with a discount of 20 and tax of 9
        // gives 189.00.
        doc.setCell(row, fTotal, amt(qty * rate - discVal + taxVal));
        doc.setCell(row, fPrdId, QString::number(prdId));
        doc.appendRow();
    }

    // The footer and totals: gross from the lines, the components as typed,
    // the net rounded by `round`.
    static void setFooter(TradeDocument& doc, double disc = 0, double tax = 0, double addOth = 0,
                          double lessOth = 0, double round = 0) {
        double gross = 0;
        // Starts at 1 and stops before the last row, which is the blank one left by addLine. Lines
        // must therefore be added before the footer is set, or they are missing from the gross.
        for (int row = 1; row < doc.rowCount(); ++row) gross += doc.num(row, sales::trade::fTotal);
        doc.footer.text[core::fbDiscVal] = amt(disc);
        doc.footer.text[core::fbSTaxVal] = amt(tax);
        doc.footer.text[core::fbAOVal] = amt(addOth);
        doc.footer.text[core::fbLOVal] = amt(lessOth);
        doc.totals.gross = amt(gross);
        doc.totals.grossValue = gross;
        // netValue stays unrounded, while the net text includes the rounding. A gross of 300.30
        // with round -0.30 gives netValue 300.30 and net "300.00".
        doc.totals.netValue = gross - disc + tax + addOth - lessOth;
        doc.totals.net = amt(doc.totals.netValue + round);
        doc.totals.round = amt(round);
    }

    // Two lines of 100.30 and 200 on the kind.
    TradeDocument twoLines(TradeKind kind) const {
        TradeDocument doc(kind);
        addLine(doc, shirt, 1, 100.30);
        addLine(doc, soap, 4, 50);
        setFooter(doc);
        return doc;
    }

    TradeSaveRequest requestOf(const TradeDocument& doc, qint64 number = 1,
                               const QString& prefix = QStringLiteral("T")) const {
        TradeSaveRequest request;
        // The request keeps a pointer to the caller's document, so that document must outlive the
        // request and any copy editOf makes of it.
        request.doc = &doc;
        request.header.docPrefix = prefix;
        request.header.docNo = number;
        request.header.docDate = QDate(2024, 6, 15);
        request.header.dueDate = QDate(2024, 6, 15);
        request.header.partyId = party;
        request.header.freightType = QStringLiteral("Paid");
        // The apostrophe would break an SQL statement that had the narration pasted into its text,
        // so every save built here exercises that case.
        request.header.narration = QStringLiteral("Mr. D'Souza's order");
        return request;
    }

    // The request to save a saved document again, as its screen shows it.
    static TradeSaveRequest editOf(TradeSaveRequest request, const TradeSaveOutcome& saved) {
        // The request was taken by value, so the caller's first request stays a new-document one.
        // The id and links come from the outcome of the earlier save, which must have succeeded.
        request.newDoc = false;
        request.spId = saved.spId;
        request.links = saved.links;
        // A cash document is shown on account 1, any other on its party. A test that changes the
        // party for the second save must do so after this call, to keep the old account here.
        request.shownActId = request.header.cash ? 1 : request.header.partyId;
        return request;
    }

    static TradeSaveOutcome save(const TradeSaveRequest& request) {
        const TradeSaveOutcome out = sales::trade::SaveTradeDoc(request);
        // A failed save is recorded but doesn't stop the test, and the outcome is returned either
        // way.
        EXPECT_TRUE(testing_support::Succeeded(out.result));
        return out;
    }

    qint64 yearCount(const QString& sql, const QVariantList& values = {}) const {
        return count(db::cnYear, sql, values);
    }
    QVariant yearValue(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery query;
        // A failed query and an empty result both give an invalid QVariant, which reads as 0 when
        // converted to a number.
        if (!db::select(db::cnYear, sql, values, &query) || !query.next()) return {};
        return query.value(0);
    }

    // Debits less credits of the account over every posting.
    double balanceOf(qint32 actId) const {
        // An account can stand on the main row in File1 or on a line in File2, so both are summed,
        // with ActEffect '1' as debit. A debit of 300.30 in one and a credit of 100 in the other
        // give 200.30.
        return yearValue(
                   "Select coalesce((Select sum(case ActEffect when '1' then DocAmt else -DocAmt "
                   "end) from File1 where ActId = ?), 0) + coalesce((Select sum(case ActEffect "
                   "when '1' then Amt else -Amt end) from File2 where ActId = ?), 0)",
                   {actId, actId})
            .toDouble();
    }

    // Postings whose debits and credits differ.
    qint64 unbalancedPostings() const {
        // Adds the signed File1 amount to the signed sum of its File2 lines, which should cancel:
        // a debit of 300.30 against credits of 290.30 and 10 gives 0. The 0.001 margin absorbs
        // floating-point error. A posting without lines counts as unbalanced unless its own amount
        // is practically zero.
        return yearCount(
            "Select count(*) from File1 f where abs((case ActEffect when '1' then DocAmt else "
            "-DocAmt end) + (Select coalesce(sum(case ActEffect when '1' then Amt else -Amt end), "
            "0) from File2 l where l.File1Id = f.File1Id)) > 0.001");
    }

    qint32 party = 0, otherParty = 0;
    qint32 discAct = 0, taxAct = 0, addAct = 0, lessAct = 0;
    qint32 shirt = 0, soap = 0;
    int billWiseShown = 0;
};

}  // namespace trade_testing
