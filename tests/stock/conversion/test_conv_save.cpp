// The conversion window's save: its codes, the rows of both documents, an
// edit keeping serials, a document deleted elsewhere, and the party rates.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "conv_fixture.h"
#include "stock/conversion/conv_save.h"
#include "support/company_fixture.h"

namespace {

using namespace conv_testing;
using purchase::CodeSource;
using purchase::CodeStyle;

// Checks the conversion and purchase saves without a window: the codes they give, the rows they
// write, the checks before a purchase is saved and the filling of lines from an order. A fixture
// builds a document of two lines, which a test alters, hands to the save function and then reads
// back from the tables. The result of a first save carries the ids of its documents, and an edit
// must pass these back in. The purchase fixture builds on the same document but swaps in its own
// line, totals and party.
TEST(ConvCode, StylesOfTheWindow) {
    struct Case {
        const char* style;
        int digit;
        const char* serial;
        const char* expected;
    };
    // Styles 3 and 6 put the digit before the last three figures of the serial: 2 and 000015 give
    // 215. A digit of 0 is left out, so 000005 gives 005 and not 0005. Style 4 keeps the whole
    // serial, 2000015, and styles 5 and 7 give no code.
    const Case cases[] = {
        {"3", 2, "000015", "215"},     {"3", 0, "000005", "005"}, {"6", 2, "000015", "215"},
        {"4", 2, "000015", "2000015"}, {"5", 2, "000015", ""},    {"7", 2, "000015", ""},
    };
    for (const Case& c : cases) {
        CodeStyle style;
        style.strCodeStyle = c.style;
        // The style is held both as text and as a number; the two are kept in step.
        style.intCodeStyle = static_cast<qint16>(QString(c.style).toInt());
        style.yearDigit = c.digit;
        style.intCompNoInCode = 1;  // never part of the window's codes
        style.intBarPrefixOn = 1;
        style.strBarPrefix = QStringLiteral("B");
        style.newId = 4;
        CodeSource source;
        source.serial = c.serial;
        EXPECT_EQ(GenConvCode(style, source), QString(c.expected)) << c.style << " " << c.serial;
    }
}

// Holds a conversion ready to save: 0.3 bags of rice turned into two lines of packs, with a
// wastage of 5 worth 50.00. Tests change doc, save it and compare through value and stockOf.
class ConvSave : public ConvTest {
  protected:
    ConvDocument doc;

    void SetUp() override {
        ConvTest::SetUp();
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.newId, f.oldId));
        f.setOption(6, QChar('3'));
        doc.header.docPref = QStringLiteral("CV");
        doc.header.docNo = 1;
        doc.header.docDate = QDate(2024, 6, 10);
        doc.input.prdId = rice;
        doc.input.packUnitId = bag;
        doc.input.qtyIn = QStringLiteral("0.3");
        doc.input.wasteQty = QStringLiteral("5");
        doc.input.wasteUnitId = gm;
        doc.input.wasteValue = QStringLiteral("50.00");
        doc.SetLines({line(1, pack1, 10, 2, 12), line(2, pack5, 5, 0, 40)});
    }
    ConvLine line(int sr, qint32 prdId, double packs, double free, double rate) {
        ConvLine l;
        l.set(ccSr, QString::number(sr));
        l.set(ccPrdId, QString::number(prdId));
        l.set(ccPacks, ConvPlain(packs));
        l.set(ccFree, ConvPlain(free));
        l.set(ccUnitId, QString::number(pkt));
        l.set(ccContUnitId, QString::number(gm));
        l.setAmt(ccRate, rate);
        // Twice the rate, so the MRP is not zero as long as the rate is not.
        l.setAmt(ccMRP, rate * 2);
        l.set(ccMethod, QStringLiteral("MU"));
        return l;
    }
    // A failed query or one without rows gives an invalid QVariant, which reads as an empty text
    // or 0. A missing row therefore shows up as a failed comparison.
    static QVariant value(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        if (!db::select(db::cnYear, sql, values, &q) || !q.next()) return {};
        return q.value(0);
    }
    // Movements of document kind 201, the input side, count as going out and the others as coming
    // in. A product without movements gives 0.
    double stockOf(qint32 prdId) {
        return value(
                   "Select coalesce(sum(case when SF1.DocId = 201 then -SF2.Qty else SF2.Qty "
                   "end), 0) from SF2 join SF1 on SF1.SF1Id = SF2.SF1Id where SF2.PrdId = ?",
                   {prdId})
            .toDouble();
    }
    // Turns the result of a save into the input for saving the same document again. The id of the
    // main document is copied into the links, since that is how the save knows which rows to
    // change.
    ConvSaveInput editOf(const purchase::PurSaveResult& saved) {
        ConvSaveInput in;
        in.newDoc = false;
        in.links = saved.links;
        in.links.trnId = saved.spId;
        return in;
    }
};

TEST_F(ConvSave, BothDocumentsWithSerialsCodesStockAndLinks) {
    // The default input means a new document of the conversion kind.
    const purchase::PurSaveResult saved = SaveConv(doc, {});
    ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString() << " "
                             << static_cast<int>(saved.stage);
    const qint32 in = saved.links.inSpId;
    EXPECT_EQ(value("Select Grp2Id || '/' || Act2Id || '/' || UpStk || '/' || DocPref || DocNo "
                    "from SP where SPId = ? and DocId = 200",
                    {saved.spId})
                  .toString(),
              "7/3/1/CV1");
    // The input document keeps what was consumed in its discount fields: the quantity 0.3 in
    // DiscRate and the id of the bag unit in DiscVal.
    EXPECT_EQ(value("Select DocPref || DocNo || '/' || DiscRate || '/' || DiscVal from SP where "
                    "SPId = ? and DocId = 201",
                    {in})
                  .toString(),
              QStringLiteral("CV1/0.3/%1.0").arg(bag));
    // Each line shows serial, code and number of labels. The labels include free packs: 10 + 2 =
    // 12 and 5 + 0 = 5.
    EXPECT_EQ(value("Select group_concat(PrdExt4 || ':' || RetlCode || ':' || QtyLbl, ',') from "
                    "(Select * from SPDet where SPId = ? order by SrNo)",
                    {saved.spId})
                  .toString(),
              "000001:001:12.0,000002:002:5.0");
    // The only line of the input document is the wastage: quantity 5 in grams, with its value
    // 50.00 in the Rate column.
    EXPECT_EQ(value("Select SrNo || '/' || PrdId || '/' || Qty1 || '/' || Unit1Id || '/' || Rate "
                    "from SPDet where SPId = ?",
                    {in})
                  .toString(),
              QStringLiteral("1/%1/5.0/%2/50.0").arg(rice).arg(gm));
    EXPECT_DOUBLE_EQ(stockOf(pack1), 12);
    EXPECT_DOUBLE_EQ(stockOf(pack5), 5);
    // Rice goes down by the 0.3 consumed; the wastage is not taken off a second time.
    EXPECT_DOUBLE_EQ(stockOf(rice), -0.3);
    EXPECT_EQ(count("Select count(*) from MdlsDefM where MdlFrTrnId in (?, ?) and EngnId = 2",
                    {saved.spId, in}),
              2);
}

TEST_F(ConvSave, AnEditKeepsSerialsAndGivesANewLineTheNext) {
    const purchase::PurSaveResult first = SaveConv(doc, {});
    ASSERT_TRUE(first.saved);
    // The output document has just two lines, so the smallest and largest ids are its first and
    // second line.
    const QList<qint32> ids{
        value("Select min(SPDetId) from SPDet where SPId = ?", {first.spId}).toInt(),
        value("Select max(SPDetId) from SPDet where SPId = ?", {first.spId}).toInt()};
    QList<ConvLine> lines{doc.line(1), line(2, pack5, 3, 0, 40)};
    // The id marks this line as the saved one. The new second line has none, and the id of the
    // line it replaces is listed for deletion below.
    lines[0].set(ccDetId, QString::number(ids[0]));
    doc.SetLines(lines);
    doc.lngDelSPDetIds = {ids[1]};
    const purchase::PurSaveResult again = SaveConv(doc, editOf(first));
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(again.spId, first.spId);
    // The first save also wrote a line for the input document, which took the id after ids[1]. The
    // new line therefore gets ids[1] + 2, and its serial is 000004 and not 000003.
    EXPECT_EQ(value("Select group_concat(SPDetId || ':' || PrdExt4, ',') from (Select * from "
                    "SPDet where SPId = ? order by SrNo)",
                    {first.spId})
                  .toString(),
              QStringLiteral("%1:000001,%2:000004").arg(ids[0]).arg(ids[1] + 2));
    // The 5 packs of the deleted line are gone from stock: 3, not 8.
    EXPECT_DOUBLE_EQ(stockOf(pack5), 3);
}

TEST_F(ConvSave, AnInputDeletedElsewhereLeavesNothingOfTheSave) {
    const purchase::PurSaveResult first = SaveConv(doc, {});
    ASSERT_TRUE(first.saved);
    // Only the input document is removed. The output document is still there, so the save cannot
    // tell from that one alone.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {first.links.inSpId}));
    // A quantity that would stand out in stock if any part of the failed edit stayed.
    doc.SetLines({line(1, pack1, 99, 0, 12)});
    const purchase::PurSaveResult again = SaveConv(doc, editOf(first));
    EXPECT_FALSE(again.saved);
    EXPECT_TRUE(again.deletedElsewhere);
    // Still the 10 + 2 of the first save, so nothing of the 99 remains.
    EXPECT_DOUBLE_EQ(stockOf(pack1), 12);
}

TEST_F(ConvSave, PartyRatesOnlyWhenTheCompanyKeepsThem) {
    for (const QChar option : {QChar('0'), QChar('1')}) {
        f.setOption(3, option);
        // Every pass saves a new document, so each needs its own number.
        doc.header.docNo += 1;
        ASSERT_TRUE(SaveConv(doc, {}).saved);
    }
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnMst,
                           "Select count(*), min(ActId), min(RateType) from PrtyWRate where "
                           "PrdId = ? and PurRate = 12",
                           {pack1}, &q));
    ASSERT_TRUE(q.next());
    // Two saves but one rate row, with 12 from the line of pack1. A conversion has no party, hence
    // ActId 0.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toString(), "2");
    ASSERT_TRUE(
        db::select(db::cnMst, "Select count(*) from PrdSource where PrdId = ?", {pack1}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

}  // namespace

namespace {

// Adds a party and one line of 100 packs at 10. The rice input set by the base fixture stays in
// doc.
class ConvPurchase : public ConvSave {
  protected:
    qint32 party = 0;
    void SetUp() override {
        ConvSave::SetUp();
        party = RateFixture::insertRow(db::cnMst, "ActMst", "ActId",
                                       {{"NewId", f.newId},
                                        {"ActName", "SUPPLIER"},
                                        {"ActGrpId", 21},
                                        {"ActUsrCode1", "SUP"}});
        ConvLine l = line(1, pack1, 100, 0, 10);
        // No calculation runs in this fixture, so the amount and the totals are written by hand
        // and must agree: 100 x 10 = 1000.
        l.setAmt(ccAmount, 1000);
        doc.SetLines({l});
        doc.totals.gross = doc.totals.net = QStringLiteral("1000.00");
    }
    ConvSaveInput purchaseInput() {
        ConvSaveInput in;
        in.docId = kPurchaseDocId;
        in.partyId = party;
        return in;
    }
};

TEST_F(ConvPurchase, PostsTheNetToTheParty) {
    const purchase::PurSaveResult saved = SaveConvPur(doc, purchaseInput());
    ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString();
    EXPECT_EQ(value("Select DocId || '/' || ActId || '/' || ActEffect || '/' || DocAmt from File1 "
                    "where File1Id = ?",
                    {saved.links.file1Id})
                  .toString(),
              QStringLiteral("134/%1/2/1000.0").arg(party));
    // The other side of the posting: account 3 takes the same 1000 with effect 1, against effect 2
    // for the party.
    EXPECT_EQ(value("Select group_concat(GrpId || '/' || ActId || '/' || ActEffect || '/' || Amt) "
                    "from File2 where File1Id = ?",
                    {saved.links.file1Id})
                  .toString(),
              "7/3/1/1000.0");
    EXPECT_EQ(count("Select count(*) from MdlsDefM where MdlFrTrnId = ? and EngnId = 1 and "
                    "EngnFrTrnId = ?",
                    {saved.spId, saved.links.file1Id}),
              1);
    // The document still names rice as its input, yet a purchase writes no input document.
    EXPECT_EQ(count("Select count(*) from SP where DocId = 201"), 0);
    EXPECT_DOUBLE_EQ(stockOf(pack1), 100);
}

TEST_F(ConvPurchase, ChecksStopAtTheFirstFailure) {
    // An id other than the party's own is enough to make the order a mismatch.
    const qint32 order = f.addDocument(143, kDate, {{"Act1Id", party + 1}});
    struct Case {
        std::function<void(ConvDocument&, ConvSaveInput&, QDate&)> change;
        QString text;
        int row;
    };
    // Each case breaks one thing in input that is otherwise valid. The row is 1 when a line is at
    // fault and 0 when the fault is elsewhere; the last case changes nothing and expects no
    // message.
    const QList<Case> cases{
        {[](ConvDocument&, ConvSaveInput& in, QDate&) { in.partyId = 0; },
         "Please select the party.", 0},
        {[order](ConvDocument&, ConvSaveInput& in, QDate&) { in.orderSpId = order; },
         "Selected party not matches with Party of the Purchase Order.", 0},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.header.docNo = 0; },
         "Please enter the document number.", 0},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.SetLines({}); },
         "Please select at least one product.", 0},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.line(1).set(ccAmount, "0"); },
         "Amount can not be zero.", 1},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.line(1).set(ccMRP, ""); },
         "MRP can not be zero.", 1},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.totals.gross = "0.00"; },
         "The gross value of voucher is zero.", 0},
        {[](ConvDocument& d, ConvSaveInput&, QDate&) { d.totals.net = "0.00"; },
         "The net value is zero.", 0},
        {[](ConvDocument& d, ConvSaveInput&, QDate& due) { due = d.header.docDate.addDays(-1); },
         "The due date should be greather than or equal to document date", 0},
        {[](ConvDocument&, ConvSaveInput&, QDate&) {}, "", 0},
    };
    for (const Case& c : cases) {
        // Fresh copies for every case, so that a fault set by one does not reach the next.
        ConvDocument d = doc;
        ConvSaveInput in = purchaseInput();
        // A due date on the document date itself is accepted, as the unchanged case shows.
        QDate due = d.header.docDate;
        c.change(d, in, due);
        const ConvPurCheck check = ValidConvPur(d, in, due);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.row, c.row) << c.text.toStdString();
    }
}

}  // namespace

namespace {

TEST_F(ConvPurchase, AnOrderFillsTheLinesAndListsTheSavedOnesRemoved) {
    const qint32 order = f.addDocument(
        143, "2024-06-01",
        {{"Act1Id", party}, {"DocPref", "PO"}, {"DocNo", 4}, {"AddOthRate", 0}, {"AddOthVal", 5}});
    f.addLine(order, pack1, 10, 12, {{"SrNo", 1}, {"UnitId", pkt}, {"MRPRate", 20}});
    // Rate 0 on the order: the copy has to find a rate elsewhere.
    f.addLine(order, pack5, 4, 0, {{"SrNo", 2}, {"UnitId", pkt}});
    f.addSale(kPurchaseDocId, "2024-06-05", pack5, 1, 7);  // the last purchase rate of pack5
    // Makes the present line look like one already saved. Filling replaces it, so its id must move
    // to the list of lines to delete.
    doc.line(1).set(ccDetId, "77");
    doc.input = ConvInput();  // a purchase consumes nothing
    const purchase::OrderCopy copy = FillConvFromOrd(doc, order, party);
    ASSERT_TRUE(copy.found);
    EXPECT_EQ(copy.orderText, "PO4");
    ASSERT_EQ(doc.FilledRows(), 2);
    EXPECT_EQ(doc.line(1).num(ccPrdId), pack1);
    EXPECT_EQ(doc.line(1).cell(ccRate), "12.00");
    // The order gives no rate for pack5, so that of its last purchase, 7, is taken; pack1 keeps
    // the 12 of the order.
    EXPECT_EQ(doc.line(2).cell(ccRate), "7.00");
    // A copied line has not been saved yet, so it carries the id 0.
    EXPECT_EQ(doc.line(2).cell(ccDetId), "0");
    EXPECT_EQ(doc.lngDelSPDetIds, QList<qint32>{77});
    EXPECT_EQ(doc.boxes.text[core::fbAOVal], "5.00");
    // 10 x 12 + 4 x 7 = 148, and the other charge of 5 from the order brings the net to 153.
    EXPECT_EQ(doc.totals.gross, "148.00");
    EXPECT_EQ(doc.totals.net, "153.00");
}

}  // namespace
