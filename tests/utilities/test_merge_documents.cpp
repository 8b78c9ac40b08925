/*
 * Merges documents, from sales and purchases to quotations and vouchers, and checks the rows they
 * leave in the year and code files. A test writes source rows, picks the kinds, runs the merge and
 * reads the destination back. Ids may differ between the two sides, so expected ids are mostly
 * looked up by name or read from related rows. SP heads a document with its SPDet lines, SF1 and
 * SF2 hold its stock movement, File1 and File2 its posting, AgA1 its bill-wise item, and MdlsDefM
 * links it to posting and stock.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include "core/clock.h"
#include "core/context.h"
#include "merge_fixture.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::MergeFixture;

namespace {

// A source line: product, unit, quantity, rate, tax value and code.
struct DocLine {
    // Product and unit are ids of the source files, which the merge has to translate to the
    // destination's.
    int prdId;
    int unitId;
    double qty, rate, stVal;
    // A null pointer is stored as a null code, for a line that has none.
    const char* code;
    int srNo;
};

class MergeDocuments : public ::testing::Test {
  protected:
    MergeFixture f;
    BoxRecorder boxes;

    // Runs after f is built, so these values are in force when a test merges. The text is expected
    // in EngnDat of the link rows, and the fixed day as ChqDate of a sale's posting and as due
    // date of a voucher's item.
    MergeDocuments() {
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        core::SetTodayForTests(QDate(2025, 1, 20));
    }
    // The null date takes the place of the fixed day, so that day does not carry over to tests
    // that run later.
    ~MergeDocuments() override { core::SetTodayForTests(QDate()); }

    void src(const QString& sql, const QVariantList& values = {}) const {
        CompanyFixture::exec(f.sourceYear(), sql, values);
    }

    // A source document with its lines.
    void addDoc(int spId, int docId, const char* pref, int docNo, const char* date, int act1,
                const char* upStk, const QList<DocLine>& lines, double discVal = 0,
                double lessOthVal = 0) const {
        // Some of the fixed values are there to be followed through the merge: File1Id 99 must
        // give way to the new posting's id, the 15 days lead to the item's due date, and the
        // ReturnAmt of 40 is copied unless the old version is chosen.
        src("Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, Act1Id, Act2Id, "
            "CNTId, DueDays, UpStk, DiscVal, LessOthVal, ReturnAmt, DocRmk, LinkId, DCGRN, "
            "File1Id) values (?, ?, ?, ?, ?, ?, ?, ?, 2, 0, '15', ?, ?, ?, 40, 'first', 0, 0, 99)",
            {spId, f.srcNewId, f.srcOldId, docId, pref, docNo, date, act1, upStk, discVal,
             lessOthVal});
        // Line ids start at ten times the document's id, so documents of up to ten lines do not
        // collide: document 1 uses 10 and 11, document 2 starts at 20.
        int id = spId * 10;
        for (const DocLine& l : lines)
            src("Insert into SPDet (SPDetId, SPId, SrNo, PrdId, UnitId, Qty, Rate, STVal, "
                "RetlCode, MRPRate, SalesRate, TaxType, STRate, DRemark1, QtyLbl, Disc1Val, "
                "Disc2Val) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 350, 300, '1', 5, 'note', 3, 0, 0)",
                {id++, spId, l.srNo, l.prdId, l.unitId, l.qty, l.rate, l.stVal,
                 l.code ? QVariant(l.code) : QVariant()});
    }

    // Takes a pointer to the kind's flag, so one helper serves the different kinds. Masters are
    // merged as well, because a document needs its accounts and products in the destination.
    utilities::MergeChoices with(bool utilities::MergeKinds::*kind) const {
        utilities::MergeChoices c = f.choices(true, false);
        c.kinds.*kind = true;
        return c;
    }
    qint64 act(const char* name) const {
        return f.mst("Select ActId from ActMst where ActName = ?", {name}).toLongLong();
    }
    // A table name cannot be bound as a value, so it is joined to the SQL text.
    int count(const char* table) const {
        return f.yr(QStringLiteral("Select count(*) from ") + table).toInt();
    }
};

TEST_F(MergeDocuments, ASaleIsWrittenWholeWithItsNetPostingItemLinksAndCodes) {
    // The net is 10 x 100 + 12.5 tax - 5 discount - 2.5 other = 1005, the amount expected in
    // posting and item. The second line has rate 0 and adds nothing, and the ReturnAmt of 40 is
    // not taken off.
    addDoc(1, 7, "A", 12, "2024-05-10", 32, "1",
           {{1, 2, 10, 100, 12.5, "CS0100", 7}, {2, 3, 1, 0, 0, nullptr, 3}}, 5, 2.5);
    QStringList status;
    const QStringList log = f.run(with(&utilities::MergeKinds::sales));
    EXPECT_TRUE(log.contains("Sales Invoice Merged : 1")) << log.join('|').toStdString();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const qint64 ravi = act("RAVI TEXTILES");
    const QString sp = f.yr("Select DocPref || '|' || DocNo || '|' || DocDate || '|' || Act1Id || "
                            "'|' || Grp1Id || '|' || Act2Id || '|' || CNTId || '|' || DocRmk || "
                            "'|' || LinkId || '|' || ReturnAmt from SP")
                           .toString();
    // Grp1Id is not in the source row; it is the party's group in the destination, 31.
    EXPECT_EQ(sp.toStdString(),
              QStringLiteral("A|12|2024-05-10|%1|31|2|0|first|0|40.0").arg(ravi).toStdString());
    // The lines keep the order of their ids and are numbered from 1: serial numbers 7 and 3 become
    // 1 and 2, not the other way round.
    EXPECT_EQ(f.yr("Select group_concat(SrNo || ':' || RetlCode, ',') from (Select SrNo, "
                   "coalesce(RetlCode, '-') as RetlCode from SPDet order by SrNo)")
                  .toString(),
              "1:CS0100,2:-");
    // One stock head for the document and one row for each line, the line with rate 0 included.
    EXPECT_EQ(count("SF1"), 1);
    EXPECT_EQ(count("SF2"), 2);
    const qint64 file1 = f.yr("Select File1Id from File1").toLongLong();
    // The document must point to its new posting, not to the source's 99.
    EXPECT_EQ(f.yr("Select File1Id from SP").toLongLong(), file1);
    EXPECT_EQ(f.yr("Select ActId || '|' || ActEffect || '|' || DocAmt || '|' || DocTime || '|' || "
                   "ChqDate from File1")
                  .toString(),
              QStringLiteral("%1|1|1005.0|00:00|2025-01-20").arg(ravi));
    EXPECT_EQ(f.yr("Select ActId || '|' || GrpId || '|' || ActEffect || '|' || Amt from File2")
                  .toString(),
              "2|6|2|1005.0");
    // The due date is the document's date plus its due days: 2024-05-10 and 15 days give
    // 2024-05-25.
    EXPECT_EQ(f.yr("Select ActId || '|' || ActEffect || '|' || DocAmt || '|' || DueDate || '|' || "
                   "File1Id from AgA1")
                  .toString(),
              QStringLiteral("%1|1|1005.0|2024-05-25|%2").arg(ravi).arg(file1));
    const qint64 spId = f.yr("Select SPId from SP").toLongLong();
    const qint64 sf1 = f.yr("Select SF1Id from SF1").toLongLong();
    // Two links lead from the same SP row: EngnId 1 to the posting in File1 and EngnId 2 to the
    // stock head in SF1.
    EXPECT_EQ(f.yr("Select group_concat(EngnId || ':' || EngnFrTrnId || ':' || MdlFrTrnId || ':' "
                   "|| MdlId || ':' || EngnDat, ',') from (Select * from MdlsDefM order by "
                   "EngnId)")
                  .toString(),
              QStringLiteral("1:%1:%3:2:FY042003.MDB,2:%2:%3:2:FY042003.MDB")
                  .arg(file1)
                  .arg(sf1)
                  .arg(spId));
    // The code is registered under the first day of the year, not the document's date, with the
    // line's Rate as PurRate and its SalesRate as SalRate.
    EXPECT_EQ(CompanyFixture::scalar(f.codes(),
                                     "Select DocId || '|' || DocPref || '|' || DocNo || '|' || "
                                     "DocDate || '|' || PrdName || '|' || UnitName || '|' || "
                                     "PurRate || '|' || SalRate || '|' || TaxType from CDMst "
                                     "where RetlCode = 'CS0100'")
                  .toString(),
              "7|A|12|2024-04-01|COTTON SHIRT|PCS|100.0|300.0|1");
    EXPECT_EQ(CompanyFixture::scalar(f.codes(), "Select count(*) from CDMst").toInt(), 1);

    // A second run finds it and adds nothing.
    const QStringList again = f.run(with(&utilities::MergeKinds::sales));
    EXPECT_TRUE(again.contains("Sales Invoice Merged : 0"));
    EXPECT_EQ(count("SP"), 1);
    EXPECT_EQ(count("AgA1"), 1);
    EXPECT_EQ(count("MdlsDefM"), 2);
}

TEST_F(MergeDocuments, EachKindPostsItsOwnSides) {
    struct Case {
        bool utilities::MergeKinds::*kind;
        int docId;
        const char* file1;  // account (P the party), side
        const char* file2;
        const char* item;
        const char* logLine;
    };
    // A sales return turns the sale round: account 2 goes to File1 and the party to File2. With
    // purchases the party is in File1 again, and account 3 stands against it although the source
    // document names account 2.
    const Case cases[] = {
        {&utilities::MergeKinds::salesReturns, 11, "2|6|1", "P|2", "2", "Sales Return Merged : 1"},
        {&utilities::MergeKinds::purchases, 8, "P|2", "3|7|1", "2", "Purchase Voucher Merged : 1"},
        {&utilities::MergeKinds::purchaseReturns, 12, "P|1", "3|7|2", "1",
         "Purchase Return Merged : 1"},
    };
    for (const Case& c : cases) {
        MergeFixture g;
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        CompanyFixture::exec(g.sourceYear(),
                             "Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, "
                             "Act1Id, Act2Id, UpStk) values (1, ?, ?, ?, '', 4, '2024-06-01', 32, "
                             "2, '1')",
                             {g.srcNewId, g.srcOldId, c.docId});
        // One line of 2 x 50 makes the 100.0 expected on both sides.
        CompanyFixture::exec(g.sourceYear(),
                             "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, UnitId, Qty, Rate) "
                             "values (1, 1, 1, 1, 2, 2, 50)");
        utilities::MergeChoices choices = g.choices(true, false);
        choices.kinds.*c.kind = true;
        const QStringList log = g.run(choices);
        EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        const QString party =
            g.mst("Select ActId from ActMst where ActName = 'RAVI TEXTILES'").toString();
        const auto posting = [&](const char* table, const char* amount) {
            QString row = g.yr(QStringLiteral("Select ActId || '|' || GrpId || '|' || ActEffect || "
                                              "'|' || %1 from %2")
                                   .arg(amount, table))
                              .toString();
            // The party's id is known only after the merge, so that id and group 31 are replaced
            // by P at the start of the text; rows of other accounts pass unchanged.
            return row.replace(QRegularExpression("^" + party + "\\|31"), "P");
        };
        EXPECT_EQ(posting("File1", "DocAmt"), QString(c.file1) + "|100.0") << c.logLine;
        EXPECT_EQ(posting("File2", "Amt"), QString(c.file2) + "|100.0") << c.logLine;
        EXPECT_EQ(g.yr("Select ActEffect from AgA1").toString(), c.item) << c.logLine;
    }
}

TEST_F(MergeDocuments, WhatIsNotMergedAndWhatIsLeftOut) {
    // Without stock movement; old version; a cash party; outside the dates;
    // an unknown party and an unknown product.
    addDoc(1, 7, "B", 1, "2024-05-10", 32, "0", {{1, 2, 1, 10, 0, "CS1", 1}});
    addDoc(2, 7, "B", 2, "2024-05-11", 1, "1", {{1, 2, 1, 20, 0, nullptr, 1}});
    // One day before the destination's year begins, so this document is passed over.
    addDoc(3, 7, "B", 3, "2024-03-31", 32, "1", {{1, 2, 1, 20, 0, nullptr, 1}});
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into ActMst (ActId, NewId, OldId, ActName, ActGrpId) values (40, "
                         "?, 1, 'GONE TRADERS', 5)",
                         {f.srcNewId});
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into PrdMst (PrdId, NewID, PrdName) values (9, ?, 'GONE SHIRT')",
                         {f.srcNewId});
    addDoc(4, 7, "B", 4, "2024-05-12", 40, "1", {{1, 2, 1, 20, 0, nullptr, 1}});
    addDoc(5, 7, "B", 5, "2024-05-12", 32, "1", {{9, 2, 1, 20, 0, nullptr, 1}});
    utilities::MergeChoices choices = with(&utilities::MergeKinds::sales);
    // The old version leaves out ReturnAmt, DRemark1 and QtyLbl: the source's 40, 'note' and 3 end
    // as 0, empty and 0.0.
    choices.oldVersion = true;
    // The source's GONE TRADERS and GONE SHIRT stay out of the destination.
    CompanyFixture::exec(f.sourceMasters(), "Update ActMst set NewId = 99 where ActId = 40");
    // Under NewId 99 the row no longer belongs to the source company, so the master step passes it
    // by, yet its name can still be read for the log.
    CompanyFixture::exec(f.sourceMasters(), "Update PrdMst set NewID = 99 where PrdId = 9");
    const QStringList log = f.run(choices);
    // Of the five documents B1 and B2 get through; B3 is out by its date, B4 and B5 by a name the
    // destination lacks.
    EXPECT_TRUE(log.contains("Sales Invoice Merged : 2")) << log.join('|').toStdString();
    EXPECT_TRUE(log.contains("Not merged, no such account: GONE TRADERS, document B4"));
    EXPECT_TRUE(log.contains("Not merged, no such product: GONE SHIRT, document B5"));
    EXPECT_EQ(
        f.yr("Select group_concat(DocNo) from (Select DocNo from SP order by DocNo)").toString(),
        "1,2");
    EXPECT_EQ(count("SF1"), 1);  // only B2 moves stock
    EXPECT_EQ(f.yr("Select count(*) from MdlsDefM where EngnId = 2").toInt(), 1);
    // Posting does not depend on UpStk, so B1 has its link as well as B2.
    EXPECT_EQ(f.yr("Select count(*) from MdlsDefM where EngnId = 1").toInt(), 2);
    EXPECT_EQ(f.yr("Select DocNo from AgA1").toInt(), 1);  // none for the cash party
    EXPECT_EQ(count("AgA1"), 1);
    EXPECT_EQ(f.yr("Select sum(ReturnAmt) from SP").toDouble(), 0);
    EXPECT_EQ(f.yr("Select group_concat(DRemark1 || ':' || QtyLbl) from SPDet").toString(),
              ":0.0,:0.0");
}

TEST_F(MergeDocuments, AFailingStatementUndoesTheStep) {
    addDoc(1, 7, "A", 1, "2024-05-10", 32, "1", {{1, 2, 1, 10, 0, "CS1", 1}});
    // Without SF2 the sale's stock rows cannot be written and the step fails. The year file and
    // the separate code file must both be left without rows of this sale.
    CompanyFixture::exec(f.year(), "Drop table SF2");
    boxes.answer(platform::vbOK);
    const QStringList log = f.run(with(&utilities::MergeKinds::sales));
    EXPECT_TRUE(log.contains("Sales Invoice Merged : 0"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Merging Transactions) "));
    EXPECT_EQ(count("SP"), 0);
    EXPECT_EQ(count("File1"), 0);
    EXPECT_EQ(count("AgA1"), 0);
    EXPECT_EQ(CompanyFixture::scalar(f.codes(), "Select count(*) from CDMst").toInt(), 0);
}

TEST_F(MergeDocuments, AReturnAndABillNameTheMergedChallanAndBill) {
    addDoc(1, 10, "C", 1, "2024-05-01", 32, "0", {{1, 2, 1, 10, 0, "CS1", 1}});
    addDoc(2, 7, "A", 1, "2024-05-02", 32, "1", {{1, 2, 1, 10, 0, nullptr, 1}});
    addDoc(3, 11, "R", 1, "2024-05-03", 32, "1", {{1, 2, 1, 10, 0, nullptr, 1}});
    // Both values are source ids. They must come out as the new ids of the challan and the bill,
    // or the links would lead to other documents or to none.
    src("Update SP set DCGRN = 1 where SPId = 2");
    src("Update SP set LinkId = 2 where SPId = 3");
    utilities::MergeChoices choices = f.choices(true, false);
    // The three kinds go into one run, so the documents that the links name are merged too.
    choices.kinds.deliveryChallans = choices.kinds.sales = choices.kinds.salesReturns = true;
    const QStringList log = f.run(choices);
    EXPECT_TRUE(log.contains("Delivery Challan Merged : 1")) << log.join('|').toStdString();
    const qint64 challan = f.yr("Select SPId from SP where DocId = 10").toLongLong();
    const qint64 bill = f.yr("Select SPId from SP where DocId = 7").toLongLong();
    EXPECT_EQ(f.yr("Select DCGRN from SP where DocId = 7").toLongLong(), challan);
    EXPECT_EQ(f.yr("Select LinkId from SP where DocId = 11").toLongLong(), bill);
    // The challan moves stock whatever UpStk says, with one link row and no
    // posting, item or code.
    EXPECT_EQ(f.yr("Select count(*) from SF1 where DocId = 10").toInt(), 1);
    EXPECT_EQ(f.yr("Select count(*) from MdlsDefM where MdlFrTrnId = ?", {challan}).toInt(), 1);
    EXPECT_EQ(f.yr("Select EngnId from MdlsDefM where MdlFrTrnId = ?", {challan}).toInt(), 2);
    EXPECT_EQ(f.yr("Select count(*) from File1 where DocId = '10'").toInt(), 0);
    EXPECT_EQ(f.yr("Select count(*) from AgA1 where DocId = 10").toInt(), 0);
    EXPECT_EQ(
        CompanyFixture::scalar(f.codes(), "Select count(*) from CDMst where DocId = 10").toInt(),
        0);
}

TEST_F(MergeDocuments, AQuotationKeepsItsNumberAndTerms) {
    addDoc(1, 77, "Q", 5, "2024-07-01", 32, "1", {{1, 2, 1, 10, 0, "CS1", 1}});
    // The test adds no customer 4 on either side, and the merged quotation has CNTId 0.
    src("Update SP set CNTId = 4");
    // Only the source has this term. Its row on the quotation is kept with its text, but with
    // TermId 0.
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into TermMst (TermId, TermName) values (2, 'NO SUCH TERM')");
    src("Insert into SPTerm (SPTermId, SPId, TermId, TermVal) values (1, 1, 1, 'thirty'), (2, 1, "
        "2, 'other')");
    utilities::MergeChoices choices = with(&utilities::MergeKinds::quotations);
    // Without the master step no names are added, so the rows the quotation needs are put into the
    // destination by hand, under ids unlike the source's: term 1 is 7 there.
    choices.kinds.masters = false;
    CompanyFixture::exec(f.masters(),
                         "Insert into TermMst (TermId, TermName) values (7, '30 "
                         "days')");
    CompanyFixture::exec(f.masters(),
                         "Insert into ActMst (ActId, NewId, OldId, ActName, ActGrpId) values "
                         "(50, ?, 1, 'RAVI TEXTILES', 5)",
                         {f.newId});
    CompanyFixture::exec(f.masters(),
                         "Insert into PrdMst (PrdId, NewID, PrdName) values (60, ?, 'COTTON "
                         "SHIRT')",
                         {f.newId});
    const QStringList log = f.run(choices);
    EXPECT_TRUE(log.contains("Quotation Stock Merged : 1")) << log.join('|').toStdString();
    EXPECT_EQ(f.yr("Select DocPref || DocNo || '|' || DocDate || '|' || CNTId from SP").toString(),
              "Q5|2024-07-01|0");
    EXPECT_EQ(f.yr("Select group_concat(TermId || ':' || TermVal) from (Select * from SPTerm "
                   "order by SPTermId)")
                  .toString(),
              "7:thirty,0:other");
    // UpStk is 1, yet a quotation moves no stock and has neither posting nor link.
    EXPECT_EQ(count("SF1") + count("File1") + count("MdlsDefM"), 0);
    EXPECT_TRUE(f.run(choices).contains("Quotation Stock Merged : 0"));
}

TEST_F(MergeDocuments, VouchersTheirItemsAndCashDeposits) {
    const auto file1 = [&](int id, const char* docId, int no, int actId, const char* eff,
                           double amt, const char* date) {
        src("Insert into File1 (File1Id, NewId, OldId, DocId, DocPref, DocNo, DocDate, ActId, "
            "ActEffect, DocAmt, DrawnBank) values (?, ?, ?, ?, 'V', ?, ?, ?, ?, ?, 33)",
            {id, f.srcNewId, f.srcOldId, docId, no, date, actId, eff, amt});
    };
    const auto file2 = [&](int id, int file1Id, int actId, const char* eff, double amt) {
        src("Insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt, DrawnBank) values (?, ?, "
            "?, ?, ?, 0)",
            {id, file1Id, actId, eff, amt});
    };
    file1(1, "15", 1, 1, "1", 500, "2024-06-01");  // cash receipt from a party
    file2(1, 1, 32, "2", 500);
    // PersId is an account id too and must be translated like the others.
    src("Insert into File3 (File3Id, File1Id, File2Id, PersId, ActEffect, Amt) values (1, 1, 1, "
        "33, '2', 500)");
    file1(2, "15", 2, 1, "1", 300, "2024-06-02");  // a bill's receipt
    file2(2, 2, 32, "2", 300);
    // This link ties voucher 2 to a document, which keeps it out of the merged receipts; the merge
    // of a bill writes its posting itself.
    src("Insert into MdlsDefM (MdlDefMId, MdlId, EngnId, EngnFrTrnId) values (1, 2, 1, 2)");
    file1(3, "15", 3, 1, "1", 100, "2025-04-02");  // after the year
    file2(3, 3, 32, "2", 100);
    file1(4, "62", 1, 1, "2", 700, "2024-06-03");  // a cash deposit
    file2(4, 4, 33, "1", 700);
    // The notes add up to the deposit: 1 x 500 + 2 x 100 = 700.
    src("Insert into File4 (File4Id, File1Id, Note, Nos) values (1, 4, '500', 1), (2, 4, '100', "
        "2)");
    file1(5, "16", 5, 1, "2", 90, "2024-06-04");  // a payment to an account the merge lacks
    file2(5, 5, 40, "1", 90);
    // NewId 99 keeps account 40 out of the merged masters, so voucher 5 has no account to go to.
    CompanyFixture::exec(f.sourceMasters(),
                         "Insert into ActMst (ActId, NewId, OldId, ActName, ActGrpId) values (40, "
                         "99, 1, 'GONE TRADERS', 5)");
    utilities::MergeChoices choices = with(&utilities::MergeKinds::receipts);
    choices.kinds.cashDeposits = choices.kinds.payments = true;
    const QStringList log = f.run(choices);
    // Three vouchers have DocId 15, but the second belongs to a bill and the third lies after the
    // year, so one is left.
    EXPECT_TRUE(log.contains("Receipt Voucher Merged : 1")) << log.join('|').toStdString();
    EXPECT_TRUE(log.contains("Cash Deposit Merged : 1"));
    EXPECT_TRUE(log.contains("Not merged, no such account: GONE TRADERS, document V5"));
    EXPECT_TRUE(log.contains("Payment Voucher Merged : 0"));
    const qint64 ravi = act("RAVI TEXTILES");
    const qint64 receipt = f.yr("Select File1Id from File1 where DocId = '15'").toLongLong();
    EXPECT_EQ(f.yr("Select DocNo || '|' || ActId || '|' || DrawnBank from File1 where DocId = "
                   "'15'")
                  .toString(),
              QStringLiteral("1|1|%1").arg(act("D'SOUZA TRADERS")));
    // A receipt's item is on side 2 and falls due on the fixed day, whereas a sale's follows from
    // its due days.
    EXPECT_EQ(f.yr("Select ActId || '|' || ActEffect || '|' || DocAmt || '|' || DueDate || '|' || "
                   "File1Id from AgA1")
                  .toString(),
              QStringLiteral("%1|2|500.0|2025-01-20|%2").arg(ravi).arg(receipt));
    EXPECT_EQ(count("AgA1"), 1);
    EXPECT_EQ(f.yr("Select PersId from File3").toLongLong(), act("D'SOUZA TRADERS"));
    // A deposit is not translated like a receipt: its second side goes to account 1 in group 2
    // although the source names 33, and DrawnBank becomes 0.
    EXPECT_EQ(f.yr("Select f2.ActId || '|' || f2.GrpId || '|' || f1.DrawnBank from File2 f2 join "
                   "File1 f1 on f1.File1Id = f2.File1Id where f1.DocId = '62'")
                  .toString(),
              "1|2|0");
    EXPECT_EQ(f.yr("Select group_concat(Note || 'x' || Nos) from File4").toString(),
              "500x1.0,100x2.0");
    EXPECT_TRUE(f.run(choices).contains("Receipt Voucher Merged : 0"));
    // The receipt and the deposit are still there once each after the second run.
    EXPECT_EQ(count("File1"), 2);
}

TEST_F(MergeDocuments, ACashBillKeepsItsCustomerByCodeAndTheStatusCountsTheDocuments) {
    // DocId 135 is counted among the sales together with DocId 7, which gives the 2 in the status
    // text.
    addDoc(1, 135, "", 3, "2024-05-10", 1, "1", {{1, 2, 1, 10, 0, nullptr, 1}});
    addDoc(2, 7, "", 4, "2024-05-10", 32, "1", {{1, 2, 1, 10, 0, nullptr, 1}});
    src("Update SP set CNTId = 4 where SPId = 1");
    src("Update SP set CNTId = 5 where SPId = 2");
    // Customers are in a file of their own on both sides. The test gives the destination only code
    // C0007, under id 900, so 4 becomes 900, and 5, whose code has no match, becomes 0.
    CompanyFixture::exec(QDir(f.sourceFolder()).filePath("CNTDat1.mdb"),
                         "Insert into CNTMst (CNTId, NewId, CNTCode, FName) values (4, ?, "
                         "'C0007', 'ASHA'), (5, ?, 'C0008', 'MEERA')",
                         {f.srcNewId, f.srcNewId});
    CompanyFixture::exec(f.folder.file("CNTDat1.mdb"),
                         "Insert into CNTMst (CNTId, NewId, CNTCode, FName) values (900, ?, "
                         "'C0007', 'ASHA')",
                         {f.newId});
    QStringList status;
    utilities::MergeProgress progress;
    // RunMerge is called directly here to receive the status texts. The lambda writes to the local
    // list, which must live until the run ends.
    progress.status = [&status](const QString& text) { status << text; };
    utilities::RunMerge(with(&utilities::MergeKinds::sales), progress);
    EXPECT_TRUE(status.contains("Sales Invoice(2)")) << status.join('|').toStdString();
    EXPECT_EQ(f.yr("Select group_concat(DocNo || ':' || CNTId) from (Select * from SP order by "
                   "DocNo)")
                  .toString()
                  .toStdString(),
              "3:900,4:0");
    // The cash account takes no bill-wise item.
    EXPECT_EQ(f.yr("Select group_concat(DocNo) from AgA1").toString(), "4");
}

}  // namespace
