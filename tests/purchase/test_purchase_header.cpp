// The header of the purchase window: the party by code or name (a new one
// added through the account master), the supplier's products, due days and
// due date, the document date, the service type and the location.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "masters/accounts/frmActMst.h"
#include "masters/accounts/register_screens.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/party_lookup.h"
#include "purchase_fixture.h"
#include "saved_purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// The company must be open before the window is built, so the window is a pointer filled by open()
// or by the test itself. Tests that need rows in place first, or another constructor argument than
// 1, call openCompany and build the window on their own.
class PurchaseHeader : public PurchaseTest {
  protected:
    void TearDown() override {
        window.reset();
        // Deleting one top-level widget may delete another that it owns, so the forms found are
        // held in QPointers, which turn null when their widget dies; deleting null does nothing.
        QList<QPointer<QWidget>> masters;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmActMst") masters << w;
        for (const QPointer<QWidget>& w : masters) delete w.data();
    }
    // The option string is fifty characters, all '0' unless the test passes its own. It goes to
    // openCompany before the constructor runs.
    FrmPurRetl& open(const QString& newRes1 = QString(50, '0')) {
        openCompany(newRes1);
        window = std::make_unique<FrmPurRetl>(1);
        return *window;
    }
    // The account is added first and its code written by a second statement. In these tests group
    // 5 is accepted as a party and group 6 is not.
    qint32 account(const QString& name, qint32 group, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, group);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id});
        return id;
    }

    BoxRecorder boxes;
    std::unique_ptr<FrmPurRetl> window;
};

// Typed " gt1 " finds the stored GT1, so case and the spaces around it do not count. The refused
// SL1 also clears the party: PartyId falls back to 0 rather than staying at the supplier found
// just before.
TEST_F(PurchaseHeader, PartyCodeMatchesLooselyAndRefusesASalesAccount) {
    FrmPurRetl& w = open();
    const qint32 supplier = account("Gupta Traders", 5, "GT1");
    account("Sales", 6, "SL1");
    w.TxtParty->setText(" gt1 ");
    EXPECT_TRUE(w.TxtParty_Validate());
    EXPECT_EQ(w.PartyId(), supplier);
    EXPECT_EQ(w.CmbParty->currentText(), "Gupta Traders");
    EXPECT_EQ(w.CmbParty->currentData().toInt(), supplier);
    boxes.answer(platform::vbOK);
    w.TxtParty->setText("SL1");
    EXPECT_FALSE(w.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(w.PartyId(), 0);
}

TEST_F(PurchaseHeader, ANewNameIsAddedThroughTheAccountMasterAndListedInCapitals) {
    account_masters::RegisterScreens();
    // Option 29 at 2: the product list becomes the party's products.
    QString options(50, '0');
    // The string counts from 0, so option 29 sits at index 28.
    options[28] = '2';
    FrmPurRetl& w = open(options);
    w.CmbParty->setEditText("Mehta Suppliers");
    boxes.answer(platform::vbYes);
    // Yes opens the master, but the validation still returns false, because the account does not
    // exist until it is saved there. The same name passes on the next call below.
    EXPECT_FALSE(w.CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "There is no party with this name.\n Do you want to add new one?");
    QWidget* master = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmActMst") master = top;
    ASSERT_NE(master, nullptr);
    // The cast is unchecked and rests on the object name matched above; the ASSERT stops the test
    // before a missing form is read.
    auto* form = static_cast<account_masters::frmActMst*>(master);
    EXPECT_EQ(form->txtActName->text(), "MEHTA SUPPLIERS");
    EXPECT_EQ(form->cmbGrp->currentText(), "Sundry Creditors");
    // Saved in the master (as its save writes it), the name is found.
    const qint32 id = account("MEHTA SUPPLIERS", 5, "MS1");
    EXPECT_TRUE(w.CmbParty_Validate());
    EXPECT_EQ(w.TxtParty->text(), "MS1");
    EXPECT_EQ(w.CmbParty->currentData().toInt(), id);
    EXPECT_EQ(w.CmbParty->currentText(), "MEHTA SUPPLIERS");
    EXPECT_EQ(w.cmbPrd->count(), 0) << "no product has the party as source yet";
    const qint32 soap =
        AddRow(platform::db::cnMst, "PrdMst", "PrdId", {{"NewID", newId}, {"PrdName", "Soap"}});
    AddRow(platform::db::cnMst, "PrdMst", "PrdId", {{"NewID", newId}, {"PrdName", "Oil"}});
    // Only Soap gets a source row for this party, so the next validation, with the name unchanged,
    // must read the list again and leave Oil out.
    AddRow(platform::db::cnMst, "PrdSource", "PrdSourceId", {{"PrdId", soap}, {"ActId", id}});
    EXPECT_TRUE(w.CmbParty_Validate());
    ASSERT_EQ(w.cmbPrd->count(), 1);
    EXPECT_EQ(w.cmbPrd->itemText(0), "Soap");
}

TEST_F(PurchaseHeader, ANameAnsweredNoStaysRefused) {
    FrmPurRetl& w = open();
    w.CmbParty->setEditText("Nobody");
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(w.CmbParty_Validate());
}

TEST_F(PurchaseHeader, DueDaysAndDueDateFollowEachOther) {
    FrmPurRetl& w = open();
    // No validate method is called here: setting one field is enough to change the other. 1 April
    // plus 15 days is 16 April, and a due date equal to the document date gives 0 days.
    w.DTPDate->setDate(QDate(2024, 4, 1));
    w.txtDueDays->setText("15");
    EXPECT_EQ(w.DTPDueDate->date(), QDate(2024, 4, 16));
    w.DTPDueDate->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(w.txtDueDays->text(), "0");
}

TEST_F(PurchaseHeader, ADatePastTheYearTakesItsLastDay) {
    FrmPurRetl& w = open();
    // 10 May 2025 lies after the year's end on 31 March 2025. One box in all shows that writing
    // the corrected date raises no second message.
    w.DTPDate->setDate(QDate(2025, 5, 10));
    boxes.answer(platform::vbOK);
    w.DTPDate_Validate();
    EXPECT_EQ(w.DTPDate->date(), QDate(2025, 3, 31));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(PurchaseHeader, ServiceTypeAndUnknownLocation) {
    FrmPurRetl& w = open();
    w.cmbServiceType->setCurrentText("AMC");
    EXPECT_EQ(w.ServiceType(), 2);
    w.cmbToLoc->setEditText("Nowhere");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.cmbToLoc_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no Location with this name?");
    w.cmbToLoc->setEditText("");
    EXPECT_TRUE(w.cmbToLoc_Validate());
}

TEST_F(PurchaseHeader, BarCodePrintingNeverNarrowsTheProductList) {
    QString options(50, '0');
    options[28] = '2';
    openCompany(options);
    // The product is added before the window is built, because the list is counted before a party
    // is chosen. It has no source row for the supplier, so a narrowed list would drop to 0 and the
    // last check would fail.
    AddRow(platform::db::cnMst, "PrdMst", "PrdId", {{"NewID", newId}, {"PrdName", "Soap"}});
    window = std::make_unique<FrmPurRetl>(3);
    const qint32 supplier = account("Gupta Traders", 5, "GT1");
    const int products = window->cmbPrd->count();
    ASSERT_GT(products, 0);
    window->CmbParty->setEditText("Gupta Traders");
    EXPECT_TRUE(window->CmbParty_Validate());
    EXPECT_EQ(window->PartyId(), supplier);
    EXPECT_EQ(window->cmbPrd->count(), products);
}

TEST_F(PurchaseHeader, JobWorkTakesTheServiceTypeByItsText) {
    openCompany();
    window = std::make_unique<FrmPurRetl>(6);
    struct Case {
        const char* text;
        qint16 type;
    };
    for (const Case c : {Case{"Warranty", 1}, Case{"AMC", 2}, Case{"Other", 3}}) {
        window->cmbServiceType->setCurrentText(c.text);
        window->cmbServiceType_Validate();
        EXPECT_EQ(window->ServiceType(), c.type) << c.text;
    }
    // The loop ended on "Other", so a different type is chosen first; otherwise the reset would
    // leave nothing to see.
    window->cmbServiceType->setCurrentText("Warranty");
    window->CmdNew->click();
    window->CmdCancel->click();  // a reset shows "Other" again
    EXPECT_EQ(window->cmbServiceType->currentText(), "Other");
    EXPECT_EQ(window->ServiceType(), 3);
}

TEST_F(PurchaseHeader, HeaderFieldsRefuseApostrophesAndDueDaysTakeDigits) {
    FrmPurRetl& w = open();
    w.CmdNew->click();
    w.show();
    const QList<QWidget*> fields{w.TxtParty, w.CmbParty->lineEdit(), w.TxtDocPrefix,
                                 w.cmbToLoc->lineEdit()};
    for (QWidget* field : fields) {
        // A disabled field takes no typing, so each is enabled before the keys are sent. Keys are
        // used rather than setText because the refusal concerns single characters while they are
        // typed.
        field->setEnabled(true);
        auto* box = qobject_cast<QLineEdit*>(field);
        box->clear();
        QTest::keyClicks(box, "D'Souza");
        EXPECT_EQ(box->text(), "DSouza") << qPrintable(field->objectName());
    }
    w.txtDueDays->clear();
    QTest::keyClicks(w.txtDueDays, "1a5-");
    EXPECT_EQ(w.txtDueDays->text(), "15");
}

// Tab from the date goes to the party, then the due days and the due date.
TEST_F(PurchaseHeader, TabGoesFromTheDateToThePartyThenTheDueDays) {
    FrmPurRetl& w = open();
    w.TxtDocPrefix->setText("P");
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    w.show();
    QApplication::setActiveWindow(&w);
    w.DTPDate->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w.DTPDate->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none")
        << w.DTPDate->isEnabled() << w.NewDoc();
    QStringList visited;
    // Eight presses bound the walk, so a wrong tab order ends in a failed comparison instead of an
    // endless loop.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus may sit on an unnamed inner widget, so the name is taken from the nearest
        // parent that has one.
        QWidget* focused = QApplication::focusWidget();
        while (focused && focused->objectName().isEmpty()) focused = focused->parentWidget();
        visited << (focused ? focused->objectName() : QString());
        if (visited.last() == "DTPDueDate") break;
    }
    // Tab steps through the date's day, month and year first.
    visited.removeAll("DTPDate");
    // Whether Tab also stops at the party's name is left open; the order of the other fields is
    // what counts.
    visited.removeAll("CmbParty");
    EXPECT_EQ(visited, (QStringList{"TxtParty", "txtDueDays", "DTPDueDate"}));
}

}  // namespace
