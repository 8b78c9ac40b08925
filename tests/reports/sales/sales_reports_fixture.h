/*
 * Sets up the masters and documents afresh for each test and then hooks a watcher into the report
 * engine, which collects a record of every run in runs. A test opens a dialog with open(), sets
 * its dates with period(), may pick a name with choose(), and presses Ok. It then reads the record
 * through last() or column(). Further documents can be added with add() before a run. The watcher
 * points at the fixture, so TearDown has to unhook it.
 */
#pragma once
// A small year for the sales reports: parties, sales accounts, salesmen,
// two products (one in a group), two contacts of two types, two users and
// one or two documents of each kind the reports select, with the postings
// of the counter bills and one purchase. The reports run through the
// engine; the tests read what each run was handed and the rows it made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/reports/report_engine.h"
#include "reports/sales/NameSelection.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace sales_reports_testing {

namespace db = platform::db;
namespace rpt = platform::reports;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

struct Line {
    qint32 prdId;
    // The amount is not stored with the line. A line of 2 at 100 counts as 200, the figure P1 is
    // posted with.
    double qty, rate;
};

struct Doc {
    const char* number;  // prefix and number, as the reports show it
    int docId;
    const char* date;
    // An id left at 0 is written to SP as 0, not as null.
    qint32 act1 = 0, act2 = 0, cnt = 0, sman = 0;
    int user = 0;
    QList<Line> lines;
    double posted = -1;  // the posting's amount; none when negative
};

class SalesReportsTest : public ::testing::Test {
  protected:
    qint16 company = 0, year = 0;
    qint32 ram = 0, gupta = 0, salesAcc = 0, counterAcc = 0, vijay = 0, sunil = 0;
    qint32 shirt = 0, soap = 0;
    QList<rpt::ReportRecord> runs;

    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        year = companies.addYear(company, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(company, year));
        // Fixed before a test can build a dialog, since some dialogs take a default date from
        // today.
        core::SetTodayForTests(QDate(2024, 9, 15));
        core::WorkingContext& c = core::ctx();
        c.strCompName = "Alpha Traders";
        c.dtYrStart = QDate(2024, 4, 1);
        c.dtYrEnd = QDate(2025, 3, 31);
        ram = companies.addAccount(company, "RAM DAS", 4);
        gupta = companies.addAccount(company, "GUPTA STORES", 5);
        salesAcc = companies.addAccount(company, "SALES A/C", 6);
        counterAcc = companies.addAccount(company, "COUNTER SALES", 6);
        vijay = companies.addAccount(company, "VIJAY", 23);
        sunil = companies.addAccount(company, "SUNIL", 23);
        shirt = companies.addProduct(company, "SHIRT", "S1");
        soap = companies.addProduct(company, "SOAP", "S2");
        const QString masters = CompanyFixture::companyFile("M", company);
        // The group has the fixed id 7 and gets no main group here. Just the shirt is put into it;
        // the soap stays without a group.
        CompanyFixture::exec(masters,
                             "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpName) values (7, ?, "
                             "'GARMENTS')",
                             {company});
        CompanyFixture::exec(masters, "Update PrdMst set PrdGrpId = 7 where PrdId = ?", {shirt});
        EXPECT_TRUE(db::exec(db::cnCnt,
                             "Insert into CNTMst (CNTId, NewId, FName, CNTTypeId) values "
                             "(1, 1, 'Anil', 1), (2, 1, 'Bina', 2)"));
        // The ids 3 and 5 are the user numbers the documents below carry.
        EXPECT_TRUE(db::exec(db::cnSec,
                             "Insert into UserMst (UserId, UserName) values (3, 'Ravi'), "
                             "(5, 'Meena')"));
        // The values follow the order of Doc: number, kind, date, two accounts, contact, salesman,
        // user, lines and posted amount.
        add({"P1", 134, "2024-05-10", ram, 0, 0, 0, 3, {{shirt, 2, 100}}, 200});
        // This date has a time of day, unlike the others, and no posted amount follows the lines.
        add({"P2", 134, "2024-07-01 10:30:00", gupta, 0, 0, 0, 3, {{soap, 10, 5}}});
        add({"G1", 9, "2024-05-11", ram, 0, 0, 0, 3, {{shirt, 2, 0}}});
        // One shirt at 300 and two soaps at 10 make the posted 320. As the document has two lines,
        // reports by line show S1 twice.
        add({"S1",
             135,
             "2024-06-01",
             1,
             salesAcc,
             1,
             vijay,
             3,
             {{shirt, 1, 300}, {soap, 2, 10}},
             320});
        add({"S2", 135, "2024-06-02", 1, counterAcc, 2, sunil, 5, {{soap, 3, 10}}, 30});
        add({"C1", 141, "2024-06-03", ram, salesAcc, 1, 0, 3, {{shirt, 1, 300}}, 300});
        add({"R1", 142, "2024-06-04", 1, 0, 0, vijay, 3, {{soap, 1, 10}}});
        add({"O1", 5, "2024-08-01", ram, salesAcc, 0, 0, 3, {{shirt, 1, 400}}});
        // Hooked after the data is in place. It captures this fixture, so it must not outlive it.
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs << r; });
    }
    void TearDown() override {
        rpt::setReportWatcher({});
        core::SetTodayForTests({});
    }

    void add(const Doc& d) {
        // Ids count up from 1 in the order of the calls. SetUp uses 1 to 8, so the first document
        // a test adds gets 9.
        const qint32 spId = ++lastSpId;
        QVariant file1Id;
        // An amount of 0 still makes a posting; a negative one leaves file1Id null, and SP is then
        // saved with no link to File1. The posting shares the document's id, so it needs no
        // counter of its own.
        if (d.posted >= 0) {
            file1Id = spId;
            EXPECT_TRUE(
                db::exec(db::cnYear,
                         "Insert into File1 (File1Id, DocId, NewId, OldId, DocDate, "
                         "DocAmt) values (?, ?, ?, ?, ?, ?)",
                         {spId, QString::number(d.docId), company, year, d.date, d.posted}));
        }
        // The first character becomes the prefix and the rest the number, so "P1" is stored as "P"
        // and 1. A prefix of two letters would not fit this split.
        const QString number = QString::fromLatin1(d.number);
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, "
                             "Act1Id, Act2Id, CNTId, SManId, UserId, File1Id) values "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {spId, company, year, d.docId, number.left(1), number.mid(1).toInt(),
                              d.date, d.act1, d.act2, d.cnt, d.sman, d.user, file1Id}));
        // Line numbers start again at 1 in each document, while the line ids go on counting across
        // documents.
        int sr = 0;
        for (const Line& line : d.lines)
            EXPECT_TRUE(db::exec(db::cnYear,
                                 "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate) values "
                                 "(?, ?, ?, ?, ?, ?)",
                                 {++lastSpDetId, spId, ++sr, line.prdId, line.qty, line.rate}));
    }

    template <typename Dialog, typename... Args>
    std::unique_ptr<Dialog> open(Args... args) {
        auto dialog = std::make_unique<Dialog>(args...);
        dialog->show();
        // Made the active window so that the focus checks of the tests can hold.
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    template <typename Dialog>
    static void period(Dialog& d, const QDate& from = QDate(2024, 4, 1),
                       const QDate& to = QDate(2025, 3, 31)) {
        d.DTPFrDt->setDate(from);
        d.DTPToDt->setDate(to);
    }
    // Types a name into a selection frame's combo and leaves it.
    static void choose(reports::sales::NameSelection* frame, const QString& name) {
        // The name box is disabled until the "selected" option is on, so the option is clicked
        // first.
        frame->OptSelected->click();
        frame->CmbSelected->setFocus();
        frame->CmbSelected->setEditText(name);
        // Setting the text by code does not signal that editing is finished, so the signal that
        // starts the name lookup is sent by hand.
        emit frame->CmbSelected->lineEdit()->editingFinished();
    }
    // A column of the last run's rows.
    QStringList column(const char* name) const {
        QStringList values;
        // With no run the comparison fails showing this text, instead of calling last() on an
        // empty list.
        if (runs.isEmpty()) return {"no run"};
        for (const QVariantMap& row : runs.last().rendered.rows)
            values << row.value(QLatin1String(name)).toString();
        return values;
    }
    // Needs at least one run, because last() on an empty list is not allowed.
    const rpt::ReportRecord& last() const { return runs.last(); }
    // Begins with " and " because it is appended to a condition that is already there.
    QString yearClause() const {
        return QStringLiteral(" and {SP.NewId} = %1 and {SP.OldId} = %2").arg(company).arg(year);
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint32 lastSpId = 0, lastSpDetId = 0;
};

}  // namespace sales_reports_testing
