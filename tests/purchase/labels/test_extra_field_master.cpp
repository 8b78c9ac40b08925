// The extra-field master: the empty document entry, ids from the highest
// plus one, type 0 for the empty entry, names kept as typed by New and
// trimmed by Edit, refused names, the last field deleted, the text print,
// the document list dropping down and the arrow keys of the list.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/text_print.h"
#include "purchase/labels/frmDcoWsPrdWsExtFld.h"
#include "purchase/labels/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using purchase::frmDcoWsPrdWsExtFld;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Drives the extra-field screen through its own widgets on a fresh company and compares three
// results: the rows of SPDetFldMst, the names in the list and the message boxes raised. The
// fixture opens the working year first and builds the screen last. A test picks a document with
// choose(), saves names with add() and reads the outcome back through table() and listed().
// Printer hand-overs are collected in a list, so a print can be counted without a printer.
class ExtraFieldMasterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        // A fatal failure here ends SetUp and keeps the test body from running, so no test reaches
        // the screen without an open year.
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().strCompName = "Alpha Traders";
        // The callback holds a pointer to this fixture and only notes each hand-over, answering
        // with a default result.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
        // Built here and not as a plain member, so that the year is open and the company name set
        // before its constructor runs.
        screen = std::make_unique<frmDcoWsPrdWsExtFld>();
    }
    // Drops the callback while the fixture still exists; left in place, it would point to a
    // destroyed list.
    void TearDown() override { platform::setPrinterHandOver({}); }

    // findData gives -1 for an id the list lacks, and index -1 clears the choice, so docId has to
    // be an entry of the combo box.
    void choose(int docId) { screen->cmbDoc->setCurrentIndex(screen->cmbDoc->findData(docId)); }
    // New, the name, Save; the boxes it raised.
    QList<platform::BoxRequest> add(const QString& name) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // click() does nothing on a disabled button, so New must be enabled on entry and Save by
        // the time it is reached.
        screen->cmdNew->click();
        screen->txtFld->setText(name);
        screen->cmdSave->click();
        return boxes.boxes();
    }
    QStringList table() {
        QSqlQuery q;
        // Sorted by id so that the expected lists can be written in saving order. EXPECT is used
        // because the ASSERT macros cannot return from a function that yields a value.
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select SPDetFldId, SPDetFldNewId, SPDetFldDocId, SPDetFldName "
                               "from SPDetFldMst Order by SPDetFldId",
                               {}, &q));
        QStringList out;
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join('|');
        return out;
    }
    QStringList listed() {
        QStringList out;
        for (int i = 0; i < screen->LvwFld->topLevelItemCount(); ++i)
            out << screen->LvwFld->topLevelItem(i)->text(0);
        return out;
    }

    // Members go in reverse order of declaration: the screen is destroyed before the company
    // fixture and the program folder it was opened on.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    std::unique_ptr<frmDcoWsPrdWsExtFld> screen;
    QList<platform::PrinterHandOver> handOvers;
};

TEST_F(ExtraFieldMasterTest, IsRegisteredUnderItsName) {
    purchase::RegisterLabelScreens();
    EXPECT_TRUE(core::IsScreenRegistered("frmDcoWsPrdWsExtFld"));
    EXPECT_EQ(screen->windowTitle(), "Document Wise Product Wise Extra Field");
}

TEST_F(ExtraFieldMasterTest, ShowWithTheEmptyEntryAsksForADocument) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Nothing was chosen, so the combo box still stands on the entry it opened with.
    screen->cmdShow->click();
    EXPECT_EQ(boxes.last().prompt, "Please select Document");
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_EQ(screen->LvwFld->topLevelItemCount(), 0);
}

// The id run is shared by the documents: Size and Serial under 134 take 1 and 2, and Colour under
// 135 takes 3, not 1.
TEST_F(ExtraFieldMasterTest, NewFieldsTakeTheHighestIdPlusOneAndKeepTheirBlanks) {
    choose(134);
    const auto boxes = add(" Size ");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().prompt, "Data Saved");
    EXPECT_EQ(boxes.first().title, "Save");
    add("Serial");
    choose(135);
    add("Colour");
    const QString id = QString::number(newId);
    EXPECT_EQ(table(), QStringList({"1|" + id + "|134| Size ", "2|" + id + "|134|Serial",
                                    "3|" + id + "|135|Colour"}));
    // Saving refreshes the list by itself: Show was not clicked, yet the list holds the field of
    // document 135 alone.
    EXPECT_EQ(listed(), QStringList({"Colour"}));
    choose(134);
    screen->cmdShow->click();
    EXPECT_EQ(listed(), QStringList({" Size ", "Serial"}));
    // Show also makes the first field the current one, and its blanks reach the text box
    // untouched.
    EXPECT_EQ(screen->txtFld->text(), " Size ");
    EXPECT_TRUE(screen->cmdEdit->isEnabled());
    EXPECT_FALSE(screen->cmdSave->isEnabled());
}

TEST_F(ExtraFieldMasterTest, AFieldSavedWithTheEmptyEntryGetsTypeZeroAndIsNeverListed) {
    add("Loose");
    EXPECT_EQ(table(), QStringList({"1|" + QString::number(newId) + "|0|Loose"}));
    // The row is in the table with document 0, so neither real document may pick it up.
    for (int doc : {134, 135}) {
        choose(doc);
        screen->cmdShow->click();
        EXPECT_TRUE(listed().isEmpty());
    }
}

TEST_F(ExtraFieldMasterTest, EditTrimsTheName) {
    choose(134);
    add("Size");
    add("Serial");
    // Making the second row current loads it into the text box, and that is the field Edit then
    // changes.
    screen->LvwFld->setCurrentItem(screen->LvwFld->topLevelItem(1));
    EXPECT_EQ(screen->txtFld->text(), "Serial");
    screen->cmdEdit->click();
    screen->txtFld->setText("  Serial No  ");
    // Made after the two add() calls, which use recorders of their own, so last() is the box of
    // this edit.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Data Saved");
    EXPECT_EQ(listed(), QStringList({"Size", "Serial No"}));
}

TEST_F(ExtraFieldMasterTest, AnApostropheIsStoredAsTypedAndALongNameIsRefused) {
    choose(134);
    add("Maker's No");
    // The name has 21 characters. Its save raises one box, and the list keeps only the field saved
    // before it.
    const auto boxes = add("A name of twenty-one.");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().prompt.startsWith("(SaveData) "));
    EXPECT_EQ(boxes.first().title, "Information");
    EXPECT_EQ(listed(), QStringList({"Maker's No"}));
    EXPECT_TRUE(screen->cmdNew->isEnabled());  // refreshed all the same
}

TEST_F(ExtraFieldMasterTest, DeletingTheLastFieldEmptiesTheListAndDisablesItsButtons) {
    choose(134);
    add("Size");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    // The test selects no row: after add() the field just saved is already the one that Delete
    // acts on.
    screen->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Do you want to Delete Record");
    EXPECT_TRUE(table().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    for (QPushButton* b : {screen->cmdEdit, screen->cmdDelete, screen->cmdPrint})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(ExtraFieldMasterTest, TextModePrintsTheListToLvwPrint) {
    choose(134);
    add("Size");
    screen->optTxtMod->setChecked(true);
    screen->cmdPrint->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("Extra Field")) << text.toStdString();
    EXPECT_TRUE(text.contains("Size"));
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(ExtraFieldMasterTest, EnteringTheDocumentListDropsItDown) {
    screen->show();
    // Focus events reach only an active window, so the test activates the screen and stops if that
    // did not work.
    screen->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(screen->isActiveWindow());
    // Focus is parked on the list first, so that the later move to the combo box is a real change
    // of focus and the closed state can be checked before it.
    screen->LvwFld->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(screen->cmbDoc->view()->isVisible());
    screen->cmbDoc->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(screen->cmbDoc->view()->isVisible());
    screen->cmbDoc->hidePopup();
}

TEST_F(ExtraFieldMasterTest, UpAndDownMoveTheShownFieldWithinTheList) {
    choose(134);
    for (const char* name : {"Size", "Colour", "Serial"}) add(name);
    screen->show();
    QApplication::setActiveWindow(screen.get());
    screen->LvwFld->setFocus();
    // Three names were saved, yet the first one is shown, which fixes the starting point of the
    // steps below.
    ASSERT_EQ(screen->txtFld->text(), "Size");
    struct Step {
        Qt::Key key;
        const char* shown;
    };
    // The moves stop at both ends: Up on Size stays on Size, two Downs reach Serial, a third stays
    // there, and Up returns to Colour.
    for (const Step& s :
         {Step{Qt::Key_Up, "Size"}, Step{Qt::Key_Down, "Colour"}, Step{Qt::Key_Down, "Serial"},
          Step{Qt::Key_Down, "Serial"}, Step{Qt::Key_Up, "Colour"}}) {
        QTest::keyClick(screen->LvwFld, s.key);
        EXPECT_EQ(screen->txtFld->text(), s.shown);
        EXPECT_EQ(screen->LvwFld->currentItem()->text(0), s.shown);
    }
    // Column 1 of a row holds the field's id, and the text box carries the same id in its "tag"
    // property; the two must agree after each move.
    const qint32 colourId = screen->LvwFld->currentItem()->text(1).toInt();
    EXPECT_EQ(screen->txtFld->property("tag").toInt(), colourId);
    EXPECT_TRUE(screen->cmdEdit->isEnabled());
    EXPECT_TRUE(screen->cmdPrint->isEnabled());
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    // On an empty list a key leaves only Save.
    choose(135);
    screen->cmdShow->click();
    screen->LvwFld->setFocus();
    QTest::keyClick(screen->LvwFld, Qt::Key_Down);
    EXPECT_FALSE(screen->cmdEdit->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_TRUE(screen->cmdSave->isEnabled());
}

}  // namespace
