// Every voucher saves the own account its screen shows, whichever way the
// account was chosen (the list with the mouse, the keys or the wheel, a
// typed code or name, or the boxes passed unchanged with Tab and Enter) and
// whichever way the save is pressed (the button, Alt+S with the focus still
// in the box), for a new voucher and for a saved one edited. Two accounts
// whose names differ only by a trailing blank are told apart by the item
// chosen. What the boxes show is held against the rows saved (File1, File2
// and the bill-wise records).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "accounts/frmCashDep.h"
#include "accounts/frmCashWi.h"
#include "accounts/frmJVCdtWP.h"
#include "accounts/frmJVDbtWP.h"
#include "accounts/frmJVWP.h"
#include "accounts/frmPayVchrWP.h"
#include "accounts/frmRecVchrWP.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/party_choosing.h"
#include "support/typing.h"
#include "voucher_fixture.h"

namespace {

using accounts::VoucherScreen;
using testing_support::ChooseBy;
using testing_support::PressKey;

using testing_support::PartyWay;
using testing_support::SaveWay;

// The group a kind's own accounts are taken from.
enum class Own { Cash, Party, Bank };

// A kind, its own accounts' group, whether it types its amount, and
// whether it is a contra (the amount alone, against the cash account).
struct Kind {
    const char* name;
    std::function<VoucherScreen*()> make;
    Own own;
    bool amountBox;
    bool contra = false;
};

class VoucherOwnAccountTable : public voucher_testing::VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        bool found = false;
        ASSERT_TRUE(Succeeded(login::SetEditDeletePassword(newId, "secret", &found)));
        login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText("secret");
            prompt.cmdOK->click();
        });
        rent = account("Shop Rent", 8, "RENT");
        pettyCash = account("Petty Cash", 2, "PC1");
        pettyCashBlank = account("Petty Cash ", 2, "PC2");  // saved before names were trimmed
        shopCash = account("Shop Cash", 2, "SC1");
        mehtaBlank = account("Mehta Agencies ", 4, "MEH2");
        nair = account("Nair Traders", 4, "NAIR");
        mehtaBank = account("Mehta Bank", 3, "MB1");
        mehtaBankBlank = account("Mehta Bank ", 3, "MB2");
    }
    void TearDown() override {
        screen.reset();
        login::frmEdtDelPass::setResponder({});
        VoucherTest::TearDown();
    }

    QString codeOf(qint32 actId) const {
        const std::pair<qint32, const char*> codes[] = {
            {pettyCash, "PC1"}, {pettyCashBlank, "PC2"}, {shopCash, "SC1"},
            {customerB, "MEH"}, {mehtaBlank, "MEH2"},    {nair, "NAIR"},
            {mehtaBank, "MB1"}, {mehtaBankBlank, "MB2"}, {bank, "SBI"}};
        for (const auto& [id, code] : codes)
            if (id == actId) return code;
        return {};
    }

    // The line: the rent account and its amount (and the voucher's amount
    // where the kind types one); a contra's amount (and the withdrawal's
    // cheque).
    void typeLine(const Kind& kind) {
        if (kind.amountBox) screen->findChild<QLineEdit*>("txtAmt")->setText("100");
        if (kind.contra) {
            if (auto* cheque = screen->findChild<QLineEdit*>("txtChq")) cheque->setText("123");
            return;
        }
        const auto typeCell = [this](int col, const QString& text) {
            screen->Fg->setRow(1);
            screen->Fg->setCol(col);
            QTest::keyClick(screen->Fg, Qt::Key_Space);
            screen->txtGrid->setText(text);
            QTest::keyClick(screen->txtGrid, Qt::Key_Return);
        };
        typeCell(accounts::vcCode, "RENT");
        typeCell(accounts::vcAmount, "100");
    }

    qint64 file1Count() { return scalar("select count(*) from File1").toLongLong(); }

    void save(SaveWay by) {
        boxes.answer(platform::vbOK);
        const qint64 before = file1Count();
        const VoucherScreen::State state = screen->state();
        testing_support::PressSave(screen->cmdVchr[accounts::cmdSave], by, [&] {
            return file1Count() != before || screen->state() != state;
        });
        ASSERT_EQ(boxes.remaining(), 0) << "the save said nothing";
    }

    // A new receipt of the prefix on the screen.
    void newReceipt(const QString& prefix) {
        screen.reset(new accounts::frmRecVchrWP);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->TxtDocNo[0]->setText(prefix);
        boxes.answer(platform::vbYes);
        screen->cmdVchr[accounts::cmdNew]->click();
    }

    // The box left for Close answered No, and the save pressed while the
    // focus is still on Close.
    void leaveForCloseAndSave(SaveWay by) {
        boxes.answer(platform::vbNo);
        QTest::mouseClick(screen->cmdVchr[accounts::cmdClose], Qt::LeftButton);
        ASSERT_EQ(boxes.last().prompt, "Are you sure to quit?");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        screen->cmdVchr[accounts::cmdClose]->setFocus(Qt::OtherFocusReason);
        save(by);
    }

    void showAndEdit(const QString& prefix) {
        screen->LngFile1Id =
            scalar("select File1Id from File1 where DocPref = ?", {prefix}).toInt();
        screen->ShowVoucher();
        ASSERT_EQ(screen->state(), VoucherScreen::State::Viewing);
        screen->cmdVchr[accounts::cmdEdit]->click();
        ASSERT_EQ(screen->state(), VoucherScreen::State::Editing);
    }

    // The voucher's own account as every row of it holds it: File1.ActId,
    // no line on another account than the line's (the rent, or the cash
    // account of a contra), no bill-wise record of another account; a
    // reason when a row disagrees.
    QString savedOwn(const QString& prefix, qint32 lineAct) {
        if (count("File1", "DocPref = ?", {prefix}) != 1) return "not one voucher";
        const QVariant file1 = scalar("select File1Id from File1 where DocPref = ?", {prefix});
        const QString own = scalar("select ActId from File1 where File1Id = ?", {file1}).toString();
        if (count("File2", "File1Id = ? and ActId not in (?, ?)", {file1, own, lineAct}) != 0)
            return "a line on another account";
        if (count("AgA1", "File1Id = ? and ActId not in (?, ?)", {file1, own, lineAct}) != 0)
            return "a bill-wise record of another account";
        return own;
    }

    std::unique_ptr<VoucherScreen> screen;
    testing_support::BoxRecorder boxes;
    qint32 rent = 0, pettyCash = 0, pettyCashBlank = 0, shopCash = 0, mehtaBlank = 0, nair = 0;
    qint32 mehtaBank = 0, mehtaBankBlank = 0;
};

TEST_F(VoucherOwnAccountTable, TheSavedOwnAccountIsTheOneShown) {
    const Kind kinds[] = {
        {"receipt", [] { return new accounts::frmRecVchrWP; }, Own::Cash, false},
        {"payment", [] { return new accounts::frmPayVchrWP; }, Own::Cash, false},
        {"journal", [] { return new accounts::frmJVWP; }, Own::Party, true},
        {"debit note", [] { return new accounts::frmJVDbtWP; }, Own::Party, true},
        {"credit note", [] { return new accounts::frmJVCdtWP; }, Own::Party, true},
        {"cash deposit", [] { return new accounts::frmCashDep; }, Own::Bank, true, true},
        {"cash withdrawal", [] { return new accounts::frmCashWi; }, Own::Bank, true, true},
    };
    // Per group: two accounts whose names read alike, and another.
    const std::map<Own, std::array<qint32, 3>> owns = {
        {Own::Cash, {pettyCash, pettyCashBlank, shopCash}},
        {Own::Party, {customerB, mehtaBlank, nair}},
        {Own::Bank, {mehtaBank, mehtaBankBlank, bank}}};
    int n = 0;
    for (const Kind& k : kinds)
        for (bool edited : {false, true})
            for (PartyWay way : testing_support::kEveryPartyWay)
                for (SaveWay by : {SaveWay::Button, SaveWay::AltS}) {
                    const QString prefix = QString("V%1X").arg(++n);
                    SCOPED_TRACE(QString("%1 %2 %3 %4 %5")
                                     .arg(k.name)
                                     .arg(edited ? "edited" : "new")
                                     .arg(testing_support::NameOf(way))
                                     .arg(by == SaveWay::Button ? "button" : "Alt+S")
                                     .arg(prefix)
                                     .toStdString());
                    const auto [alike, alikeBlank, other] = owns.at(k.own);
                    const qint32 lineAct = k.contra ? 1 : rent;
                    const qint32 first = way == PartyWay::Pass ? alikeBlank : alike;
                    const qint32 target = way == PartyWay::Name ? other : alikeBlank;
                    screen.reset(k.make());
                    screen->show();
                    QApplication::setActiveWindow(screen.get());
                    screen->TxtDocNo[0]->setText(prefix);
                    boxes.answer(platform::vbYes);
                    screen->cmdVchr[accounts::cmdNew]->click();
                    ASSERT_EQ(screen->state(), VoucherScreen::State::New);
                    testing_support::TypePartyCode(screen->txtActCode, codeOf(first));
                    typeLine(k);
                    if (edited) {
                        boxes.answer(platform::vbOK);
                        screen->cmdVchr[accounts::cmdSave]->click();
                        ASSERT_EQ(savedOwn(prefix, lineAct), QString::number(first));
                        showAndEdit(prefix);
                    }
                    // The bill-wise dialog of a save may have taken the window's place.
                    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
                    testing_support::ChooseParty(screen->txtActCode, screen->cmbActName,
                                                 screen->cmbActName->findData(target),
                                                 codeOf(target), way);
                    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
                    save(by);
                    EXPECT_EQ(savedOwn(prefix, lineAct), QString::number(target));
                    screen.reset();
                }
}

// A choice the voucher refuses (the account stands on a line) leaves the
// list showing the account held, which the save then keeps.
TEST_F(VoucherOwnAccountTable, ARefusedChoiceShowsTheAccountHeldAgain) {
    screen.reset(new accounts::frmRecVchrWP);
    screen->show();
    QApplication::setActiveWindow(screen.get());
    screen->TxtDocNo[0]->setText("R");
    boxes.answer(platform::vbYes);
    screen->cmdVchr[accounts::cmdNew]->click();
    testing_support::TypePartyCode(screen->txtActCode, "PC1");
    typeLine({"receipt", {}, Own::Cash, false});
    // The rent account stands on the line; choosing it as the own account
    // is refused.
    screen->cmbActName->addItem("Shop Rent", rent);
    boxes.answer(platform::vbOK);
    testing_support::ChooseInList(screen->cmbActName, screen->cmbActName->findData(rent),
                                  ChooseBy::Mouse);
    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(boxes.last().prompt, "Account Name already selected.");
    EXPECT_EQ(screen->cmbActName->currentText(), "Petty Cash");
    save(SaveWay::Button);
    EXPECT_EQ(savedOwn("R", rent), QString::number(pettyCash));
}

// An own account changed in its boxes and left for Close, answered No, is
// taken by the save that follows, clicked or pressed with Alt+S while the
// focus is still on Close: the leave for Close checked nothing.
TEST_F(VoucherOwnAccountTable, AnAccountLeftForCloseAnsweredNoIsSaved) {
    int n = 0;
    for (SaveWay by : {SaveWay::Button, SaveWay::AltS})
        for (PartyWay way : {PartyWay::Code, PartyWay::Mouse, PartyWay::Name}) {
            const QString prefix = QString("C%1X").arg(++n);
            SCOPED_TRACE(
                QString("%1 %2")
                    .arg(testing_support::NameOf(way), by == SaveWay::Button ? "button" : "Alt+S")
                    .toStdString());
            newReceipt(prefix);
            testing_support::TypePartyCode(screen->txtActCode, "PC1");
            typeLine({"receipt", {}, Own::Cash, false});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            testing_support::ChooseParty(screen->txtActCode, screen->cmbActName,
                                         screen->cmbActName->findData(shopCash), "SC1", way);
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            leaveForCloseAndSave(by);
            EXPECT_EQ(savedOwn(prefix, rent), QString::number(shopCash));
            screen.reset();
        }
}

// The drawn bank's code box the screen emptied (the own account turned to
// cash for a while) is no change of the user's: a bank chosen next in the
// list and left for Close, answered No, is the one the save takes.
TEST_F(VoucherOwnAccountTable, ABankChosenAfterTheOwnAccountTurnedBackAndLeftForCloseIsSaved) {
    int n = 0;
    for (SaveWay by : {SaveWay::Button, SaveWay::AltS})
        for (ChooseBy way : {ChooseBy::Mouse, ChooseBy::Keys}) {
            const QString prefix = QString("D%1X").arg(++n);
            SCOPED_TRACE(QString("%1 %2")
                             .arg(way == ChooseBy::Mouse ? "mouse" : "keys",
                                  by == SaveWay::Button ? "button" : "Alt+S")
                             .toStdString());
            newReceipt(prefix);
            testing_support::TypePartyCode(screen->txtActCode, "SBI");
            testing_support::TypePartyCode(screen->txtBnkCode, "CITY");
            ASSERT_EQ(platform::Tag(screen->txtBnkCode), QString::number(otherBank));
            testing_support::TypePartyCode(screen->txtActCode, "PC1");
            ASSERT_FALSE(screen->txtBnkCode->isEnabled());
            testing_support::TypePartyCode(screen->txtActCode, "SBI");
            ASSERT_TRUE(screen->txtBnkCode->isEnabled());
            screen->txtChqNo->setText("77");
            typeLine({"receipt", {}, Own::Cash, false});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            testing_support::ChooseInList(screen->cmbBnkName, screen->cmbBnkName->findData(bank),
                                          way);
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            leaveForCloseAndSave(by);
            EXPECT_EQ(scalar("select DrawnBank from File1 where DocPref = ?", {prefix}).toInt(),
                      bank);
            screen.reset();
        }
}

}  // namespace
