/*
 * Lets tests print from the counter window and check the result without a real hand-over to a
 * printer. Helper methods write the bill lines, rates, margins, messages and format choices as
 * rows, the test prints, and the outcome is read from two recorded lists or from files in the
 * program folder. SetUp opens the company before it installs the recording callbacks, and TearDown
 * removes them before the window is closed. Several helpers store the company id set by that
 * opening, so they need SetUp to have run.
 */
#pragma once
// The counter fixture with the printer hand-over recorded, the report runs
// watched, print files read back line by line, and a small saved bill
// written straight into the year database.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

#include "counter_fixture.h"
#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "printing/print_lookups.h"
#include "printing/print_test_support.h"
#include "support/box_recorder.h"

namespace counter_testing {

class CounterPrintTest : public OneCounterWindow {
  protected:
    void SetUp() override {
        OneCounterWindow::SetUp();
        watchPrinting();
    }

    // A company option string with the given one-based positions set.
    static QString options(std::initializer_list<std::pair<int, char>> set) {
        // Positions count from 1 and must lie within 1 to 50: the pair {3, '1'} changes text[2]
        // and leaves the other 49 characters at '0'.
        QString text(50, '0');
        for (const auto& [position, value] : set) text[position - 1] = QLatin1Char(value);
        return text;
    }
    void TearDown() override {
        // Both callbacks hold this fixture's pointer, so they must not outlive the test.
        platform::setPrinterHandOver({});
        platform::reports::setReportWatcher({});
        OneCounterWindow::TearDown();
    }

    void watchPrinting() {
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            // The caller gets a default-constructed result; the hand-over itself is only stored.
            return platform::HandOverResult{};
        });
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& record) { reports << record; });
    }

    // The kind's stationery margins (Frmt1).
    void setMargins(qint16 docId, int top, int bottom) {
        // The id is the table's maximum plus one, or 1 when the table is empty. A failed insert
        // ends only this helper, not the calling test.
        ASSERT_TRUE(db::exec(db::cnFrmt,
                             "INSERT INTO Frmt1 (FrmtId, DocId, FrmtName, TopMargin, BotMargin) "
                             "VALUES ((SELECT coalesce(max(FrmtId), 0) + 1 FROM Frmt1), ?, 'Bill', "
                             "?, ?)",
                             {docId, top, bottom}));
    }
    void setMessage(qint16 docId, const QString& text) {
        // Clearing the old row first leaves one message per kind and company, so a test can call
        // this again to change the text.
        db::exec(db::cnMst, "DELETE FROM MsgMst WHERE DocId = ? AND NewId = ?", {docId, newId});
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO MsgMst (MsgMstId, NewId, DocId, Msg) VALUES ((SELECT "
                             "coalesce(max(MsgMstId), 0) + 1 FROM MsgMst), ?, ?, ?)",
                             {newId, docId, text}));
    }
    // The company's chosen formats of a kind: 1 the template, 2 the text number.
    void setPrnFrmt(qint16 docId, int kind, const QString& name) {
        // OldId holds the format kind here, not the year, so the rows for kinds 1 and 2 of one
        // document stand side by side and replacing one keeps the other.
        ASSERT_TRUE(db::exec(db::cnSet,
                             "DELETE FROM PrnFrmt WHERE NewId = ? AND OldId = ? AND DocId = ?",
                             {newId, kind, docId}));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) "
                             "VALUES ((SELECT coalesce(max(PrnFrmtId), 0) + 1 FROM PrnFrmt), ?, ?, "
                             "?, ?)",
                             {newId, kind, docId, name}));
    }
    // A line of a saved bill.
    void addLine(qint32 spId, int srNo, qint32 prdId, double qty, double rate, double taxRate = 0) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "INSERT INTO SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, STRate, "
                             "UnitId) VALUES ((SELECT coalesce(max(SPDetId), 0) + 1 FROM SPDet), "
                             "?, ?, ?, ?, ?, ?, 1)",
                             {spId, srNo, prdId, qty, rate, taxRate}));
    }
    // A general rate of the product with its tax, dated.
    void addTaxRate(qint32 prdId, const QDate& date, int taxType, double taxRate) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                             "RateDate, TaxType, TaxRate) VALUES ((SELECT coalesce(max("
                             "PrtyWRateId), 0) + 1 FROM PrtyWRate), ?, ?, '1', ?, ?, ?)",
                             {newId, prdId, date.toString("yyyy-MM-dd"), taxType, taxRate}));
    }
    void addProduct(qint32 prdId, const QString& name) {
        ASSERT_TRUE(db::exec(db::cnMst, "INSERT INTO PrdMst (PrdId, PrdName) VALUES (?, ?)",
                             {prdId, name}));
    }

    QStringList readProgramFile(const QString& name) const {
        return print_tests::ReadPrintFile(folder.file(name));
    }
    int count(const QString& cn, const QString& table, const QString& where = "1 = 1",
              const QVariantList& values = {}) {
        // Table and condition are joined into the SQL as text, while values fill the condition's
        // question marks in order. A query that fails also reads as 0.
        return scalar(cn, "SELECT count(*) FROM " + table + " WHERE " + where, values).toInt();
    }

    testing_support::BoxRecorder boxes;
    QList<platform::PrinterHandOver> handOvers;
    QList<platform::reports::ReportRecord> reports;
};

}  // namespace counter_testing
