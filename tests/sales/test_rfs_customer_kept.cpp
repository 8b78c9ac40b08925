// Who a return saved by the return window is for: the customer the window
// names, whether its code box was typed in or passed as it stands, on a new
// return and on a saved one edited, and never a customer whose name begins
// like his.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/ui/item_combos.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/text_print.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "printing/print_lookups.h"
#include "rfs_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "sales/short_grid.h"
#include "support/year_fixture.h"

namespace {

using namespace rfs_testing;
using sales::counter::frmPayMode;
using testing_support::RateFixture;

// Saves returns through the real window and checks that the code box, the saved header, the bill
// and the postings agree on the customer. SetUp creates the customers and answers the dialogs a
// save may open; the first test then runs a table of openings, each with both save keys, in one
// database. Customers are held by contact id, and accountOf gives the account that postings use.
// The second test checks that passing the code box leaves the customer's own rates in force.
// Responders and the printer hook live outside the fixture and are released in TearDown.
class RfsCustomerKept : public RfsTest {
  protected:
    void SetUp() override {
        RfsTest::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        // One customer's whole name is the beginning of the other's, so a search by the start of
        // the name could pick the wrong one of the two.
        ravi = customer("RK", "Ravi", "Kumar");
        raviOnly = customer("RV", "Ravi", "");
        soap = addProduct("Soap");
        // Any adjustment dialog opened during a save is answered at once, as nobody is there to
        // close it.
        account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
            dialog.ChZero->setChecked(true);
            dialog.CmdSaveClose->click();
        });
        // F12 saves and prints: the printer takes every return.
        printing::SetPrinterListSource({});
        // Nothing reaches a printer: the hook counts the hand-over and returns a default result.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver&) {
            ++printed;
            return platform::HandOverResult{};
        });
    }
    void TearDown() override {
        // The hook refers to this fixture's counter, so it must go before the fixture does.
        platform::setPrinterHandOver({});
        account_masters::FrmBilAdjDoc::setResponder({});
        frmPayMode::setResponder({});
        RfsTest::TearDown();
    }

    // A contact with an account of the names joined by a blank, whose
    // credit limit no refund reaches.
    qint32 customer(const QString& code, const QString& first, const QString& last) {
        const qint32 cntId = addContact(code, first, "", last);
        // Trimming matters for the customer without a last name: his account becomes "Ravi" with
        // no trailing blank, which the lookup by exact name later depends on.
        const qint32 actId = companies.addAccount(newId, (first + ' ' + last).trimmed(), 4);
        // The contact is created before its account, so the link between them is filled in
        // afterwards.
        EXPECT_TRUE(
            db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = ? WHERE CNTId = ?", {actId, cntId}));
        RateFixture::insertRow(db::cnMst, "ActLimit", "ActLimitId",
                               {{"NewId", newId}, {"ActId", actId}, {"ActLimitDr", 100000}});
        return cntId;
    }
    qint32 accountOf(qint32 cntId) {
        return scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {cntId}).toInt();
    }
    QString codeOf(qint32 cntId) {
        return scalar(db::cnCnt, "SELECT CNTCode FROM CNTMst WHERE CNTId = ?", {cntId}).toString();
    }
    // The refund in the payment dialog: in cash, or all left on the
    // customer's account.
    void refund(qint32 cntId, bool onAccount) {
        const qint32 actId = accountOf(cntId);
        // The values are captured by copy because the dialog opens later, during the save, when
        // this function has already returned.
        frmPayMode::setResponder([onAccount, actId](frmPayMode& d) {
            if (onAccount) {
                d.txtBalance->setText(d.txtNetAmount->text());
                // Setting the text from code doesn't leave the field, so its validation is called
                // by hand.
                d.txtBalance_Validate();
                core::SelectComboId(d.cmbAct, actId);
            }
            d.cmdSave->click();
        });
    }
    // Gives the name as the bill passes it to the window. It knows two customers: any id other
    // than the walk-in's reads as Ravi Kumar.
    static QString partyText(qint32 cntId, qint32 walkIn) {
        return cntId == walkIn ? QStringLiteral("Walk In(CUST)")
                               : QStringLiteral("Ravi Kumar(CUST)");
    }

    qint32 ravi = 0;
    qint32 raviOnly = 0;
    qint32 soap = 0;
    int printed = 0;
};

// For each way the code box is met (a code typed and saved without leaving
// the box among them), saved by F11 or by F12 (which prints too): the code
// box, the saved header and the posting name one customer.
TEST_F(RfsCustomerKept, TheReturnIsForTheCustomerTheWindowNames) {
    constexpr qint32 walkIn = 9;
    // PassedWithEnter leaves the code as it stands, CodeTyped replaces it and tabs out,
    // CodeTypedNotLeft replaces it and saves from inside the box, and NotMet doesn't touch it.
    enum class Way { PassedWithEnter, CodeTyped, CodeTypedNotLeft, NotMet };
    const struct {
        const char* name;
        bool edited;
        qint32 billCustomer;  // the bill's party and the return's own customer
        Way way;
        qint32 expected;
    } cases[] = {
        {"new, walk-in, Enter on WI", false, walkIn, Way::PassedWithEnter, walkIn},
        {"new, Ravi Kumar, Enter on RK", false, ravi, Way::PassedWithEnter, ravi},
        {"new, walk-in, RK typed", false, walkIn, Way::CodeTyped, ravi},
        {"new, Ravi Kumar, code box not met", false, ravi, Way::NotMet, ravi},
        {"new, walk-in, RK typed, box not left", false, walkIn, Way::CodeTypedNotLeft, ravi},
        {"edited, walk-in, Enter on WI", true, walkIn, Way::PassedWithEnter, walkIn},
        {"edited, Ravi Kumar, Enter on RK", true, ravi, Way::PassedWithEnter, ravi},
        {"edited, walk-in, RK typed", true, walkIn, Way::CodeTyped, ravi},
        {"edited, Ravi Kumar, code box not met", true, ravi, Way::NotMet, ravi},
        {"edited, walk-in, RK typed, box not left", true, walkIn, Way::CodeTypedNotLeft, ravi},
    };
    // Ten cases with two keys make twenty returns in the same tables, so each gets a document
    // number of its own.
    int number = 0;
    for (const auto& c : cases)
        for (const Qt::Key saveKey : {Qt::Key_F11, Qt::Key_F12}) {
            SCOPED_TRACE(QString("%1, %2")
                             .arg(c.name, saveKey == Qt::Key_F11 ? "F11" : "F12")
                             .toStdString());
            ++number;
            // A walk-in return is stored with customer 0 at first, yet the saved header is
            // expected to name contact 9.
            const qint32 own = c.billCustomer == walkIn ? 0 : c.billCustomer;
            const QVariantMap head{{"DocPref", "A"}, {"DocNo", number}, {"CNTId", own}};
            sales::ReturnOpening opening = newBill();
            opening.party = partyText(c.billCustomer, walkIn);
            // An edited return is already posted in the year database and opened by its id; a new
            // one exists as a scratch return in the work database and is opened through lngRFSId.
            if (c.edited) {
                const qint32 saved = addReturnHead(db::cnYear, "SP", head);
                addReturnLine(db::cnYear, "SPDet", saved, 1, soap, 1, 50);
                opening.blnNew = false;
                opening.lngTrnId = saved;
            } else {
                bill.lngRFSId = addReturnHead(db::cnWork, "SPT", head);
                addReturnLine(db::cnWork, "SPDetT", bill.lngRFSId, 1, soap, 1, 50);
                opening.lngRFSId = bill.lngRFSId;
            }
            FrmRFS& w = open(opening);
            // Keyboard focus belongs to the active window, and focusWidget is asked for it further
            // down.
            QApplication::setActiveWindow(&w);
            QStringList offered;
            // Stands in for adding a customer and records the name. Every code used here exists,
            // so the list must stay empty.
            w.AddCNTStep = [&offered](const QString& name) {
                offered << name;
                return 0;
            };
            if (c.way != Way::NotMet) {
                w.TxtParty->setFocus();
                if (c.way == Way::CodeTyped || c.way == Way::CodeTypedNotLeft) {
                    // Selecting the old code first makes the typing replace it; otherwise "WI" and
                    // "RK" would run together.
                    w.TxtParty->selectAll();
                    QTest::keyClicks(w.TxtParty, "RK");
                    // Tab leaves the box and lets its validation run. Without it, the save itself
                    // has to take in the typed code.
                    if (c.way == Way::CodeTyped) QTest::keyClick(w.TxtParty, Qt::Key_Tab);
                } else {
                    QTest::keyClick(w.TxtParty, Qt::Key_Return);
                }
            }
            // Read before the save key, so this is the code on view when the user saves.
            const QString shownCode = w.TxtParty->text();
            // A named customer gets the refund on his account, which gives the posting an account
            // to check; the walk-in is refunded in cash.
            const bool onAccount = c.expected != walkIn;
            refund(c.expected, onAccount);
            QWidget* focus = QApplication::focusWidget();
            const int printedBefore = printed;
            // For the box not left, the key goes to the focused widget, as it would for a user
            // still typing there; otherwise the window receives it directly.
            QTest::keyClick(c.way == Way::CodeTypedNotLeft && focus ? focus : &w, saveKey);
            // The counter runs on through all rounds, so only its growth is compared: one for F12,
            // none for F11.
            EXPECT_EQ(printed, printedBefore + (saveKey == Qt::Key_F12 ? 1 : 0));

            EXPECT_TRUE(offered.isEmpty()) << offered.join(',').toStdString();
            // No box is expected, so each one is reported by its text; clearing them keeps a
            // failure out of the next round.
            for (const platform::BoxRequest& box : boxes.boxes())
                ADD_FAILURE() << box.prompt.toStdString();
            boxes.clear();
            const qint32 spId = w.lngTrnId;
            EXPECT_GT(spId, 0);
            // Without a saved id the queries below would find nothing and only add misleading
            // failures.
            if (spId <= 0) continue;
            EXPECT_EQ(shownCode, codeOf(c.expected));
            EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM SP WHERE SPId = ?", {spId}).toInt(),
                      c.expected);
            EXPECT_EQ(bill.lngCNTId, c.expected);
            // The remaining checks look for the customer's account, which a cash refund doesn't
            // post to.
            if (!onAccount) continue;
            const qint32 file1 =
                scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {spId}).toInt();
            EXPECT_EQ(scalar(db::cnYear,
                             "SELECT ActId FROM File2 WHERE File1Id = ? AND ChqNo = '14'", {file1})
                          .toInt(),
                      accountOf(c.expected));
            // Joining the distinct accounts gives a single id only if every row names the same
            // one; a second account would show up as "12,15" and fail.
            EXPECT_EQ(scalar(db::cnYear,
                             "SELECT group_concat(DISTINCT ActId) FROM AgA1 WHERE "
                             "File1Id = ?",
                             {file1})
                          .toString(),
                      QString::number(accountOf(c.expected)));
            // Confirms that an account named exactly 'Ravi' exists and belongs to the other
            // customer, so a mix-up was possible in this data.
            EXPECT_EQ(accountOf(raviOnly),
                      scalar(db::cnMst, "SELECT ActId FROM ActMst WHERE ActName = 'Ravi'").toInt());
        }
}

// A saved return of a customer with his own rates, opened under Edit and
// its code box passed with Enter: a product named takes his rate, as on a
// return whose code was typed.
TEST_F(RfsCustomerKept, AnEditedReturnKeepsTheCustomersRates) {
    // The general rate is 100 and Ravi Kumar's own is 80, so the rate that appears tells whether
    // the window still knew the customer.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, ActId, "
                         "RateDate, SalRate) VALUES (1, ?, ?, '1', 0, '2024-04-01', 100), (2, ?, "
                         "?, '2', ?, '2024-04-01', 80)",
                         {newId, soap, newId, soap, accountOf(ravi)}));
    const qint32 saved =
        addReturnHead(db::cnYear, "SP", {{"DocPref", "A"}, {"DocNo", 1}, {"CNTId", ravi}});
    addReturnLine(db::cnYear, "SPDet", saved, 1, soap, 1, 80);
    sales::ReturnOpening opening = newBill();
    opening.party = partyText(ravi, 9);
    opening.blnNew = false;
    opening.lngTrnId = saved;
    FrmRFS& w = open(opening);
    QApplication::setActiveWindow(&w);
    w.TxtParty->setFocus();
    // Enter passes the code unchanged, which must not make the window lose his account.
    QTest::keyClick(w.TxtParty, Qt::Key_Return);
    const int row = w.Fg->Rows() - 1;
    w.Fg->setRow(row);
    w.Fg->setCol(sales::rcPrdName);
    w.Fg->setFocus();
    // The first letter is typed on the grid and brings up the product list; the rest goes to that
    // list. Events are processed in between so that queued work is done before the next keys.
    QTest::keyClicks(w.Fg, "S");
    QApplication::processEvents();
    // An open popup could take the keys itself, so it is closed before typing goes on in the box.
    w.cmbPrd->hidePopup();
    QTest::keyClicks(w.cmbPrd, "oap");
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    QApplication::processEvents();
    // 100.00 here would mean that the general rate had been used.
    EXPECT_EQ(w.Fg->TextMatrix(row, sales::rcRate), "80.00");
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
}

}  // namespace
