/*
 * Drives the unit list and its entry dialog: adding, editing, deleting and printing units. The
 * list's buttons open the dialog, a responder set beforehand plays the user in it, and BoxRecorder
 * answers the message boxes and keeps their texts. Answers therefore have to be queued before the
 * click that raises a box. Results are read from UnitMst, in one case through a second connection
 * to prove the commit.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "core/ui/screen_registry.h"
#include "masters/products/frmUnitEntry.h"
#include "masters/products/frmUnitMaster.h"
#include "masters/products/register_screens.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "reports/register_screens.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/own_words.h"

using products::frmUnitEntry;
using products::frmUnitMaster;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

class Units : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Tests start from an empty table, so ids and counts depend only on the units they add.
        // The location 3 set next is the LocId expected in a saved row.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from UnitMst"));
        core::ctx().intLocId = 3;
    }
    void TearDown() override {
        frmUnitMaster::setEntryResponder({});
        CatalogueTest::TearDown();
    }
    // Adds a unit with no second unit and a factor of 0, past the dialog and its checks.
    void addUnit(qint32 id, const QString& name, const QString& shortName) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into UnitMst (UnitId, UnitName, UnitSName, Unit2Id, UnitConv) "
                             "values (?, ?, ?, 0, 0)",
                             {id, name, shortName}));
    }
    // The master, opened with no box (the table is not empty).
    std::unique_ptr<frmUnitMaster> openMaster() { return std::make_unique<frmUnitMaster>(); }
    // Runs the entry dialog through New or Edit with the given typing.
    void throughEntry(frmUnitMaster& master, int button, std::function<void(frmUnitEntry&)> fill) {
        // The responder is set before the click, because the click opens the dialog and runs it to
        // its end. Button 0 adds a unit, button 1 edits the current one.
        frmUnitMaster::setEntryResponder(std::move(fill));
        master.Command1[button]->click();
    }
    qint64 units() { return count(db::cnMst, "select count(*) from UnitMst"); }
};

TEST_F(Units, FirstUnitOfAnEmptyTableGetsIdOneWithItsStamps) {
    BoxRecorder boxes;
    // The answer is queued before the master is built, as the box about the empty table is raised
    // while it opens.
    boxes.answer(platform::vbOK);
    frmUnitMaster master;
    EXPECT_EQ(boxes.last().prompt, "There is no record in the Unit master");
    EXPECT_FALSE(master.Command1[1]->isEnabled());
    EXPECT_FALSE(master.Command1[2]->isEnabled());
    bool committedWhileTold = false;
    // The callback runs while the "Saved" box is still open. Its count comes from a separate
    // connection, which sees the row only once the save has been committed.
    boxes.whileNextBoxIsOpen([&] {
        // The box comes after the commit: another connection sees the row.
        committedWhileTold = CompanyFixture::scalar(CompanyFixture::companyFile("M", newId),
                                                    "select count(*) from UnitMst")
                                 .toInt() == 1;
    });
    boxes.answer(platform::vbOK);
    throughEntry(master, 0, [](frmUnitEntry& entry) {
        EXPECT_EQ(entry.cboUnit2->count(), 0);  // a new unit has no second unit
        entry.txtUnit[0]->setText("Kilogram ");
        entry.txtUnit[1]->setText("KG");
        entry.txtConv->clear();  // an empty factor keeps 0
        entry.Command1[0]->click();
    });
    EXPECT_EQ(boxes.last().prompt, "Unit Entry Saved.");
    EXPECT_TRUE(committedWhileTold);
    QSqlQuery row;
    ASSERT_TRUE(db::select(db::cnMst,
                           "select UnitId, UnitName, UnitSName, Unit2Id, UnitConv, LocId, MOut, "
                           "LocIdD, LocIdS, MDT, EDT from UnitMst",
                           {}, &row));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toString(), "Kilogram ");  // as typed
    EXPECT_EQ(row.value(2).toString(), "KG");
    EXPECT_EQ(row.value(3).toInt(), 0);
    EXPECT_EQ(row.value(4).toDouble(), 0.0);
    EXPECT_EQ(row.value(5).toInt(), 3);
    EXPECT_EQ(row.value(6).toInt(), 0);
    EXPECT_FALSE(row.value(9).toString().isEmpty());
    // On a new unit both date stamps carry the same value.
    EXPECT_EQ(row.value(9), row.value(10));
    ASSERT_EQ(master.lvwUnitMst->topLevelItemCount(), 1);
    EXPECT_EQ(master.lvwUnitMst->topLevelItem(0)->text(1), "KG");
    EXPECT_TRUE(master.Command1[1]->isEnabled());
}

TEST_F(Units, NamesAreUniqueAsideFromCaseAndBlanks) {
    addUnit(1, "KG ", "K");
    addUnit(2, "Box", "BX");
    auto master = openMaster();
    struct Case {
        QString name, shortName, message;
    } cases[] = {
        {"kg ", "KGS", "Unit Name already exist"},
        {"Litre", " bx", "Unit's Short Name already exist"},
        {"", "L", "Enter Unit Name."},
        {"Litre", "", "Enter Unit's Short Name."},
    };
    // Stored are "KG " and the short name "BX", so "kg " and " bx" differ from them only in case
    // and outer blanks and are refused. An empty name or short name is refused with its own
    // message, and the count stays at 2 throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        throughEntry(*master, 0, [&](frmUnitEntry& entry) {
            entry.txtUnit[0]->setText(c.name);
            entry.txtUnit[1]->setText(c.shortName);
            entry.Command1[0]->click();
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().title, "Validation Message");
        });
        EXPECT_EQ(units(), 2);
    }
}

TEST_F(Units, LeavingANameBoxTestsIt) {
    addUnit(1, "KG", "KG");
    frmUnitEntry entry{QString()};
    entry.txtUnit[0]->setText(" Kg");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The dialog is not shown and so has no focus to lose; the event is sent to the box directly.
    // After the refusal the box is emptied, so the clashing name cannot stay in it.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(entry.txtUnit[0], &out);
    EXPECT_EQ(boxes.last().prompt, "Unit Name already exist");
    EXPECT_TRUE(entry.txtUnit[0]->text().isEmpty());
}

TEST_F(Units, EditKeepsItsOwnNameAndMayNameItselfAsSecondUnit) {
    addUnit(1, "NOS", "NOS");
    addUnit(2, "Dozen", "DZ");
    auto master = openMaster();
    // Item 1 is Dozen with id 2, the unit that Edit is to open.
    master->lvwUnitMst->setCurrentItem(master->lvwUnitMst->topLevelItem(1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    throughEntry(*master, 1, [](frmUnitEntry& entry) {
        EXPECT_EQ(entry.lblUnit1Id->text(), "2");
        EXPECT_EQ(entry.txtUnit[0]->text(), "Dozen");
        ASSERT_EQ(entry.cboUnit2->count(), 2);
        // Unit2Id is 0 and matches no unit, so nothing is selected. Both units are offered, the
        // edited one included, and choosing DZ stores id 2 as its own second unit.
        EXPECT_EQ(entry.cboUnit2->currentIndex(), -1);
        entry.cboUnit2->setCurrentIndex(entry.cboUnit2->findText("DZ"));
        entry.txtConv->setText("12");
        entry.Command1[0]->click();
    });
    EXPECT_EQ(boxes.last().prompt, "Unit Entry Saved.");
    EXPECT_EQ(units(), 2);
    EXPECT_EQ(count(db::cnMst, "select Unit2Id from UnitMst where UnitId = 2"), 2);
    EXPECT_EQ(count(db::cnMst, "select UnitConv from UnitMst where UnitId = 2"), 12);
}

TEST_F(Units, AFailedSaveLeavesNothingAndSaysSo) {
    addUnit(1, "NOS", "NOS");
    // The trigger refuses updates, not inserts, yet adding a unit fails. The save therefore
    // inserts the row first and updates it afterwards, and both steps have to be undone together.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "create trigger UnitMstRefuse before update on UnitMst begin "
                         "select raise(abort, 'disk is full'); end"));
    auto master = openMaster();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    throughEntry(*master, 0, [](frmUnitEntry& entry) {
        entry.txtUnit[0]->setText("Metre");
        entry.txtUnit[1]->setText("MTR");
        entry.Command1[0]->click();
        EXPECT_TRUE(entry.result() != QDialog::Accepted);
    });
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    // The user reads the program's own wording for the failure and not the database's "disk is
    // full".
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    EXPECT_EQ(units(), 1);  // the inserted row went with the rollback
}

// A unit in use stays: named by a product as either unit, or carried by a
// document or stock line of the open year or of another year.
TEST_F(Units, UsedUnitsAreNotDeleted) {
    // A second year of the same company has its own file. It is not the open one, so the delete
    // check has to look beyond the current connection to find a line there.
    const qint16 nextYear = companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    const QString otherYear = CompanyFixture::yearFile(newId, nextYear);
    struct Case {
        const char* how;
        std::function<void()> use;
    } cases[] = {
        {"first unit of a product", [&] { addProduct(1, 0, "Rice", {}, 5); }},
        {"second unit of a product",
         [&] {
             // The first unit is 1 here, so unit 5 is in use only through Unit2Id.
             addProduct(1, 0, "Rice", {}, 1);
             ASSERT_TRUE(db::exec(db::cnMst, "update PrdMst set Unit2Id = 5"));
         }},
        {"document line of the open year",
         [&] {
             ASSERT_TRUE(db::exec(db::cnYear, "insert into SPDet (SPDetId, UnitId) values (1, 5)"));
         }},
        {"stock line of another year",
         [&] { CompanyFixture::exec(otherYear, "insert into SF2 (SF2Id, UnitId) values (1, 5)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each round clears the places where a unit can be named, so a refusal comes from the case
        // at hand and not from one left over.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst"));
        ASSERT_TRUE(db::exec(db::cnYear, "Delete from SPDet"));
        CompanyFixture::exec(otherYear, "Delete from SF2");
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from UnitMst"));
        addUnit(5, "Kilogram", "KG");
        c.use();
        auto master = openMaster();
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        master->Command1[2]->click();
        EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Tranactions are using this entry.");
        EXPECT_EQ(boxes.last().style & platform::vbCritical, platform::vbCritical);
        // A single box means the refusal comes without the question whether to delete.
        EXPECT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(units(), 1);
    }
}

TEST_F(Units, AFreeUnitIsDeletedOnYes) {
    addUnit(1, "NOS", "NOS");
    addUnit(2, "Dozen", "DZ");
    auto master = openMaster();
    master->lvwUnitMst->setCurrentItem(master->lvwUnitMst->topLevelItem(1));
    {
        // The inner block ends this recorder before the next one is made, so the No and the Yes
        // are kept apart.
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        master->Command1[2]->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the entry?");
        EXPECT_EQ(boxes.last().title, "Confirmation Message");
        EXPECT_EQ(units(), 2);
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    master->Command1[2]->click();
    EXPECT_EQ(count(db::cnMst, "select count(*) from UnitMst where UnitId = 2"), 0);
    EXPECT_EQ(master->lvwUnitMst->topLevelItemCount(), 1);
}

TEST_F(Units, PrintShowsTheUnitListAndCloseTakesItAlong) {
    addUnit(1, "NOS", "NOS");
    addUnit(2, "Dozen", "DZ");
    products::RegisterScreens();
    reports::RegisterScreens();
    core::ctx().strCompName = "Alpha Traders";
    core::ctx().strMstDb = CompanyFixture::companyFile("M", newId);
    QList<rpt::ReportRecord> runs;
    // The watcher receives a record of each report run: the template, the formulas and the
    // rendered rows checked below. It fills a local list and is therefore taken off at the end.
    rpt::setReportWatcher([&](const rpt::ReportRecord& r) { runs.append(r); });
    QPointer<QWidget> report;
    // Print asks for a screen by name. This opener builds it from the registry, so both modules
    // must be registered first, and keeps a QPointer, which turns null when the widget is deleted.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& request, bool) {
                               report = core::FindScreen(name)->factory(request);
                               return report.data();
                           },
                           {}});
    auto master = openMaster();
    master->Command1[3]->click();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->windowTitle(), "Unit Master Report");
    report->findChild<QPushButton*>("cmdOk")->click();
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(QFileInfo(runs[0].run.templatePath).fileName(), "RptUnitMst.rpt");
    EXPECT_TRUE(runs[0].run.selectionFormula.isEmpty());
    // The company name from the context reaches the report as a formula text, with the name in
    // single quotes.
    EXPECT_EQ(runs[0].run.formulas.value(0), "CompName= 'Alpha Traders'");
    ASSERT_EQ(runs[0].rendered.rows.size(), 2);
    EXPECT_EQ(runs[0].rendered.rows[1].value("UnitName").toString(), "Dozen");
    // With this attribute, closing the report also deletes it. Qt puts that deletion off to the
    // event loop, which does not run here, so sendPostedEvents carries it out before the pointer
    // is checked.
    report->setAttribute(Qt::WA_DeleteOnClose);
    master->Command1[4]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(report);
    core::SetScreenOpener({});
    rpt::setReportWatcher({});
}

}  // namespace

namespace {

// The conversion factor, typed and pasted: read whole, never below zero, or
// refused with the reader's box and the unit not saved.
TEST_F(Units, TheConversionFactorIsReadWholeOrRefused) {
    using testing_support::FigureText;
    // Refused texts, accepted texts and one negative go through the same loop; the fields of each
    // text say what to expect.
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    addUnit(1, "Piece", "PC");
    auto master = openMaster();
    int n = 0;
    for (const FigureText& t : texts)
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            // Units saved in earlier rounds stay in the table and names must be unique, so each
            // round numbers its own: "Unit 1" with "U1", then "Unit 2" with "U2".
            const QString name = QString("Unit %1").arg(++n);
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            throughEntry(*master, 0, [&](frmUnitEntry& entry) {
                entry.txtUnit[0]->setText(name);
                entry.txtUnit[1]->setText(QString("U%1").arg(n));
                testing_support::EnterIntoBox(entry.txtConv, t.text, pasted);
                entry.Command1[0]->click();
                // A refused factor leaves the dialog open, so it is dismissed here; an accepted
                // one has already closed it by saving.
                if (!t.taken) entry.reject();
            });
            EXPECT_EQ(boxes.last().prompt, t.taken ? QString("Unit Entry Saved.") : t.box);
            QSqlQuery row;
            ASSERT_TRUE(db::select(db::cnMst, "select UnitConv from UnitMst where UnitName = ?",
                                   {name}, &row));
            if (!t.taken) {
                EXPECT_FALSE(row.next());
                continue;
            }
            ASSERT_TRUE(row.next());
            // The factor is stored exactly as read, without the rounding to two places that
            // product rates get.
            EXPECT_EQ(row.value(0).toDouble(), t.figure);
        }
}

}  // namespace
