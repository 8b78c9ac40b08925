/*
 * Builds a fresh company with one open working year for each test and writes bills straight into
 * the year file by SQL. SetUp creates the company, then the year, opens it and sets the same dates
 * in the shared context; the ids it gets are stamped on every bill written later. A bill is a
 * header row in SP and its lines in SPDet, joined by SPId, so addBill comes first and its result
 * goes to addLine. addOneLineBills does both in bulk. Derived fixtures that override SetUp or
 * TearDown must call these as well.
 */
#pragma once
// A working company and year (1 April 2024 to 31 March 2025) for the VAT
// report tests, with helpers that write bills and lines into the year file.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "core/clock.h"
#include "core/context.h"
#include "list_rows.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace vat_tests {

namespace db = platform::db;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// QVariant fields let a test store a null or a text in a column as well as a number.
struct HeaderAmounts {
    QVariant AddOthVal = 0, TOTVal = 0, DiscVal = 0, LessOthVal = 0, RoundUp = 0;
    QVariant STaxRate = 0;
};

// The default tax type "1" is the code the dialog gives for VAT.
struct LineValues {
    QVariant TaxType = QStringLiteral("1");
    QVariant STRate = 0, STVal = 0, Qty = 1, Rate = 0, Disc1Val = 0, Disc2Rate = 0;
};

class VatFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // newRes1() is virtual and is called here rather than in a constructor, so a derived
        // fixture's override takes effect.
        newId = companies.addCompany(QStringLiteral("Alpha Traders"), newRes1());
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
    }
    // The result windows a test's OKs opened go with it, so that no later
    // test takes one for its own.
    void TearDown() override {
        DeleteResultWindows();
        // A null date ends the fixed today, so it does not carry over into the next test.
        core::SetTodayForTests(QDate());
    }
    virtual QVariant newRes1() const { return QVariant(); }

    // The one date serves as both document and bill date, and the bill number is stored with
    // blanks around it. The new id is read back as the highest SPId, which holds as long as ids
    // only rise.
    qint32 addBill(int docId, const QString& date, const HeaderAmounts& h = {}, qint32 act1 = 1,
                   qint32 act2 = 2, const QString& docNo = QStringLiteral("1")) {
        const db::Result r = db::exec(
            db::cnYear,
            QStringLiteral(
                "INSERT INTO SP (DocId, DocDate, DocPref, DocNo, BillNo, BillDate, NewId, "
                "OldId, Act1Id, Act2Id, AddOthVal, TOTVal, DiscVal, LessOthVal, RoundUp, "
                "STaxRate) VALUES (?, ?, 'A', ?, ' P7 ', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {docId, date, docNo, date, newId, oldId, act1, act2, h.AddOthVal, h.TOTVal, h.DiscVal,
             h.LessOthVal, h.RoundUp, h.STaxRate});
        // An expectation, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(r.ok()) << r.error().description.toStdString();
        return CompanyFixture::scalar(db::filePath(db::cnYear),
                                      QStringLiteral("SELECT max(SPId) FROM SP"))
            .toInt();
    }
    void addLine(qint32 spId, const LineValues& l) {
        const db::Result r = db::exec(
            db::cnYear,
            QStringLiteral("INSERT INTO SPDet (SPId, PrdId, TaxType, STRate, STVal, Qty, Rate, "
                           "Disc1Val, Disc2Rate) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)"),
            {spId, l.TaxType, l.STRate, l.STVal, l.Qty, l.Rate, l.Disc1Val, l.Disc2Rate});
        EXPECT_TRUE(r.ok()) << r.error().description.toStdString();
    }

    // count bills of kind docId on 1 May 2024, each of one VAT 4 line of 1 at
    // 100 with tax 4, numbered 1 upwards, written in two statements.
    void addOneLineBills(int docId, int count) {
        // The recursive query counts up from 1, so a count of 3 gives documents 1, 2 and 3. Its
        // first row exists before the limit is tested, so count must be at least 1.
        const db::Result bills = db::exec(
            db::cnYear,
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO SP (DocId, DocDate, DocPref, DocNo, BillNo, BillDate, NewId, OldId, "
                "Act1Id, Act2Id, AddOthVal, TOTVal, DiscVal, LessOthVal, RoundUp, STaxRate) "
                "SELECT ?, '2024-05-01', 'A', i, '', '2024-05-01', ?, ?, 1, 2, 0, 0, 0, 0, 0, 4 "
                "FROM n"),
            {count, docId, newId, oldId});
        ASSERT_TRUE(bills.ok()) << bills.error().description.toStdString();
        // Adds a line to every bill that has none, not just the new ones: a header written earlier
        // by addBill and still without lines would get one too.
        const db::Result lines = db::exec(
            db::cnYear,
            QStringLiteral("INSERT INTO SPDet (SPId, PrdId, TaxType, STRate, STVal, Qty, Rate, "
                           "Disc1Val, Disc2Rate) SELECT SPId, 1, '1', 4, 4, 1, 100, 0, 0 FROM SP "
                           "WHERE NOT EXISTS (SELECT 1 FROM SPDet D WHERE D.SPId = SP.SPId)"));
        ASSERT_TRUE(lines.ok()) << lines.error().description.toStdString();
    }

    // Declared first, so the folder is there before companies is constructed and goes only after
    // it.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

}  // namespace vat_tests
