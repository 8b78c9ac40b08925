// The two purchase register dialogs: opened with their captions,
// places, pickers and destinations; Ok does nothing and Close unloads them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/twips.h"
#include "purchase/variants/voucher/frmPurRegGen.h"
#include "purchase/variants/voucher/frmPurRegParty.h"
#include "support/box_recorder.h"

namespace {

using purchase::variants::PurRegisterDialog;

// Opens both register dialogs in turn from one table of cases and checks each as shown, then after
// Ok, then after Close. The cases differ in caption, place and whether a party can be picked. Ok
// is pressed before Close because the dialog must still be there afterwards, while Close must
// delete it.
TEST(PurchaseRegisterDialogs, OpenWithTheirControlsAndOnlyClose) {
    const struct {
        std::function<PurRegisterDialog*()> make;
        QString caption;
        QRect twips;  // left, top, width, height
        bool party;
    } cases[] = {
        {[] { return new purchase::variants::frmPurRegGen; }, "Purchase Register - General",
         QRect(300, 200, 6690, 3435), false},
        {[] { return new purchase::variants::frmPurRegParty; }, "Purchase Register - Party",
         QRect(400, 400, 7545, 3510), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        testing_support::BoxRecorder boxes;  // any box fails the test
        // The guarded pointer turns null when the dialog is deleted, which is how the last check
        // of the loop sees the unloading.
        QPointer<PurRegisterDialog> dialog = c.make();
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        const QRect twips = c.twips;
        // Left, top, width and height are converted one by one, so each is rounded by itself, as
        // in the expected rectangle.
        EXPECT_EQ(
            dialog->geometry(),
            QRect(platform::TwipsToPixels(twips.x()), platform::TwipsToPixels(twips.y()),
                  platform::TwipsToPixels(twips.width()), platform::TwipsToPixels(twips.height())));
        EXPECT_EQ(dialog->findChild<QRadioButton*>("optPrinter")->text(), "Printer");
        EXPECT_EQ(dialog->findChild<QRadioButton*>("optScreen")->text(), "Screen ");
        EXPECT_TRUE(dialog->findChild<QRadioButton*>("optFile")->isHidden());
        EXPECT_TRUE(dialog->findChild<QDateEdit*>("dtpFrDt")->isVisible());
        EXPECT_TRUE(dialog->findChild<QDateEdit*>("dtpToDt")->isVisible());
        EXPECT_EQ(dialog->cmdOk->text(), "&Ok");
        EXPECT_EQ(dialog->cmdClose->text(), "C&lose");
        // The general register must have no party code box at all, not merely a hidden one.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("txtActCd") != nullptr, c.party);
        if (c.party) EXPECT_EQ(dialog->findChild<QComboBox*>("cboActName")->count(), 0);
        dialog->cmdOk->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->cmdClose->click();
        // A deferred delete is not carried out by itself here, as no event loop runs; it is sent
        // by hand before the pointer is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

}  // namespace
