// The retail purchase, the purchase voucher and the purchase with MRP save
// the supplier their boxes show, whichever way he was named: in the list
// with the mouse, the keys or the wheel, by a typed code or name, or left as
// it was while the boxes are passed; and whichever way the save was asked,
// the focus still where the choice left it. Of two suppliers whose names
// read alike, the one chosen is saved. What the boxes show is held against
// SP.Act1Id and the posting's and bill-wise rows of the suppliers, for a new
// document and for a saved one edited.

#include <QSqlQuery>

#include "core/clock.h"
#include "label_stand_in.h"
#include "purchase/party_ways.h"
#include "purchase/variants/mrp/FrmPurMRP.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"
#include "purchase/variants/voucher/FrmPur.h"
#include "voucher_screen_fixture.h"

namespace {

using namespace purchase_testing;
using purchase::variants::BasicPurScreen;
namespace db = platform::db;

enum Kind { Retail, Voucher, Mrp };

class BasicPartyTable : public basic_testing::BasicLinesTest {
  protected:
    void SetUp() override {
        BasicLinesTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 15));
        open(purchase::variants::kTaxInFooter);
        soap = product("Lux Soap", "LX1");
        gupta = party("Gupta Traders", "GT");
        shah = party("Shah Stores", "SS");
        mehta = party("Mehta Agencies", "ME1");
        mehtaToo = party("Mehta Agencies ", "ME2");
        basic_testing::AddRow(
            db::cnSet, "FormDef", "FormDefId",
            {{"NewId", newId},
             {"OldId", oldId},
             {"FormName", "FrmPurRetlTP"},
             {"Ext1", QStringLiteral("000%1").arg(purchase::variants::kTaxInFooter)}});
        basic_testing::LabelStandIn::Register();
    }
    void TearDown() override {
        screen.reset();
        core::SetTodayForTests(QDate());
        BasicLinesTest::TearDown();
    }
    qint32 party(const QString& name, const QString& code) {
        const qint32 id = supplier(name);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id});
        codes[id] = code;
        return id;
    }
    BasicPurScreen& openKind(Kind kind) {
        screen.reset();
        if (kind == Retail) screen = std::make_unique<purchase::variants::FrmPurRetlTP>();
        if (kind == Voucher) screen = std::make_unique<purchase::variants::FrmPur>();
        if (kind == Mrp) screen = std::make_unique<purchase::variants::FrmPurMRP>();
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }
    void startNew() {
        if (!screen->design().newNumberQuestion.isEmpty()) boxes.answer(platform::vbYes);
        screen->CmdNew->click();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
    }
    int colOf(int docCol) const {
        const auto& columns = screen->design().columns;
        for (int col = 0; col < columns.size(); ++col)
            if (columns[col].docCol == docCol) return col;
        return -1;
    }
    void typeCell(int docCol, const QString& text) {
        if (colOf(docCol) > 0)
            testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, colOf(docCol), text);
    }
    // One line: 4 soaps at 25, MRP 30.
    void putLine() {
        testing_support::MakeCurrent(screen->Fg, 1, colOf(purchase::kName));
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText("Lux Soap");
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
        typeCell(purchase::kQty, "4");
        typeCell(purchase::kRate, "25");
        typeCell(purchase::kMRP, "30");
    }
    // A new document of the supplier saved with its button: its SPId.
    qint32 savedOf(qint32 actId) {
        startNew();
        NameParty(screen->TxtParty, screen->CmbParty, actId, codes[actId], Way::Code);
        putLine();
        screen->CmdSave->click();
        EXPECT_TRUE(screen->blnSaved);
        return screen->lngTemp;
    }
    // The saved document shown by its number and put under Edit.
    void edit(qint32 spId) {
        screen->TxtDocNo->setFocus();
        screen->TxtDocPrefix->setText(value("Select DocPref from SP where SPId = ?", {spId}));
        screen->TxtDocNo->setText(value("Select DocNo from SP where SPId = ?", {spId}));
        QTest::keyClick(screen->TxtDocNo, Qt::Key_Return);
        ASSERT_EQ(screen->lngTrnId, spId);
        screen->CmdEdit->click();
        ASSERT_EQ(screen->state(), BasicPurScreen::State::Edit);
    }
    static QString value(const QString& sql, const QVariantList& values) {
        QSqlQuery q;
        if (!db::select(db::cnYear, sql, values, &q) || !q.next()) return {};
        return q.value(0).toString();
    }
    // The suppliers other than `actId` that the document's rows name: its
    // party, its posting's lines and its bill-wise record.
    QString otherParties(qint32 spId, qint32 actId) {
        QStringList others;
        for (const qint32 id : {gupta, shah, mehta, mehtaToo}) {
            if (id == actId) continue;
            const QString named = value(
                "Select (Select count(*) from SP where SPId = ? and Act1Id = ?) + (Select "
                "count(*) from File2 join SP on SP.File1Id = File2.File1Id where SP.SPId = ? and "
                "File2.ActId = ?) + (Select count(*) from AgA1 join SP on SP.DocId = AgA1.DocId "
                "and SP.DocNo = AgA1.DocNo where SP.SPId = ? and AgA1.ActId = ?)",
                {spId, id, spId, id, spId, id});
            if (named != "0") others << QString::number(id);
        }
        return others.join(' ');
    }

    std::unique_ptr<BasicPurScreen> screen;
    QMap<qint32, QString> codes;
    qint32 soap = 0, gupta = 0, shah = 0, mehta = 0, mehtaToo = 0;
};

TEST_F(BasicPartyTable, TheSupplierShownIsTheOneSaved) {
    struct Case {
        Kind kind;
        bool edited;  // a saved document of the first supplier, under Edit
        Way way;
        SaveBy by;
        bool twin = false;  // the second of the two alike names instead of Shah Stores
    };
    const std::vector<Case> cases = {
        {Voucher, false, Way::Mouse, SaveBy::F12},
        {Voucher, false, Way::Wheel, SaveBy::Button},
        {Voucher, false, Way::Keys, SaveBy::AltS},
        {Voucher, false, Way::Name, SaveBy::F12},
        {Voucher, false, Way::Code, SaveBy::Button},
        {Voucher, false, Way::Mouse, SaveBy::F12, true},
        {Voucher, true, Way::Mouse, SaveBy::F12},
        {Voucher, true, Way::Passed, SaveBy::F12, true},
        {Retail, false, Way::Mouse, SaveBy::F12},
        {Retail, false, Way::Wheel, SaveBy::Button},
        {Retail, false, Way::Name, SaveBy::Button},
        {Retail, false, Way::Keys, SaveBy::F12, true},
        {Retail, true, Way::Keys, SaveBy::Button},
        {Retail, true, Way::Passed, SaveBy::F12, true},
        {Mrp, false, Way::Mouse, SaveBy::Button},
        {Mrp, false, Way::Wheel, SaveBy::F12},
        {Mrp, false, Way::Name, SaveBy::AltS},
        {Mrp, false, Way::Mouse, SaveBy::F12, true},
        {Mrp, true, Way::Wheel, SaveBy::F12},
        {Mrp, true, Way::Passed, SaveBy::Button, true},
    };
    const char* kinds[] = {"retail", "voucher", "MRP"};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4%5")
                         .arg(kinds[c.kind], c.edited ? "edited" : "new", NameOf(c.way),
                              NameOf(c.by), c.twin ? " twin" : "")
                         .toStdString());
        openKind(c.kind);
        const qint32 wanted = c.twin ? mehtaToo : shah;
        // Edited: the document was saved on the supplier a passed box keeps.
        const qint32 first = c.way == Way::Passed ? wanted : gupta;
        qint32 spId = 0;
        if (c.edited) {
            spId = savedOf(first);
            edit(spId);
        } else {
            startNew();
            NameParty(screen->TxtParty, screen->CmbParty, first, codes[first], Way::Code);
            putLine();
        }
        NameParty(screen->TxtParty, screen->CmbParty, wanted, codes[wanted], c.way);
        // A typed name shows its code once it is checked (at the save).
        if (c.way != Way::Name) EXPECT_EQ(screen->TxtParty->text(), codes[wanted]);
        EXPECT_EQ(screen->CmbParty->currentText(),
                  screen->CmbParty->itemText(screen->CmbParty->findData(wanted)));
        const QString count = value("Select count(*) from SP", {});
        AskSave(screen->CmdSave, c.by);
        ASSERT_TRUE(screen->blnSaved);
        if (c.edited) EXPECT_EQ(value("Select count(*) from SP", {}), count);
        if (!c.edited) spId = screen->lngTemp;
        EXPECT_EQ(value("Select Act1Id from SP where SPId = ?", {spId}), QString::number(wanted));
        EXPECT_EQ(otherParties(spId, wanted), "");
        EXPECT_EQ(boxes.remaining(), 0);
    }
}

}  // namespace
