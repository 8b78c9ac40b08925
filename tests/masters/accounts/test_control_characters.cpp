// The account group master and the account master's city refuse a name,
// code or city holding a control character or a line or paragraph
// separator, in the masters' box, and write nothing; the same text with a
// blank saves.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "account_master_fixture.h"
#include "masters/accounts/account_groups.h"
#include "masters/accounts/account_records.h"
#include "masters/accounts/frmActGrpMst.h"
#include "support/name_texts.h"

namespace {

using namespace account_master_testing;
using account_masters::frmActGrpMst;
using account_masters::frmActMst;

class AccountNames : public AccountMasterTest {
  protected:
    // Makes the shown screen the active window and keeps it in the given member, so it lives as
    // long as the test.
    template <typename Screen>
    Screen& open(std::unique_ptr<Screen>& screen) {
        screen = std::make_unique<Screen>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return *screen;
    }
    std::unique_ptr<frmActGrpMst> groups;
    std::unique_ptr<frmActMst> accounts;
};

// The text bound at every ? of the statement.
QVariantList atEvery(const QString& sql, const QString& text) {
    // The city statement has two marks, one for each table, so the same text has to be bound
    // twice.
    return QVariantList(sql.count(QLatin1Char('?')), text);
}

// One input under test: how to type into it and save, and how to find what was stored. Everything
// else that is typed is valid, so a refusal can only come from this text.
struct Saver {
    const char* name;
    QString field;  // the caption the refusal names
    std::function<void(const QString& typed)> typeAndSave;
    // Counts the rows holding the typed text (bound at every ?).
    QString storedSql;
};

TEST_F(AccountNames, TheGroupMasterAndTheCityBoxRefuseAControlCharacterAndWriteNothing) {
    frmActGrpMst& g = open(groups);
    frmActMst& a = open(accounts);
    const auto saveGroup = [&g](const QString& name, const QString& code) {
        g.cmdNew->click();
        g.txtGrpName->setText(name);
        g.txtGrpCode->setText(code);
        g.cmbGrpType->setCurrentIndex(g.cmbGrpType->findText("Liability"));
        g.cmdSave->click();
        // A refused save leaves the entry open. Cancelling it lets the next case start from New;
        // after a successful save there is nothing to cancel.
        if (g.cmdCancel->isEnabled()) g.cmdCancel->click();
    };
    const Saver savers[] = {
        {"group name", "Group name", [&](const QString& typed) { saveGroup(typed, "BRD"); },
         "select count(*) from ActGrpMst where ActGrpName = ?"},
        {"group code", "Group code",
         [&](const QString& typed) { saveGroup("Branch Divisions", typed); },
         "select count(*) from ActGrpMst where ActGrpCode = ?"},
        // A city not yet known is added to the cities all accounts share.
        {"account city", "City",
         [&](const QString& typed) {
             a.cmdNew->click();
             // The same account name serves all city cases. That works only because refused saves
             // write nothing, and the count at the end relies on it.
             a.txtActName->setText("Mehta Agencies");
             a.cmbGrp->setCurrentIndex(a.cmbGrp->findText("Sundry Debtors"));
             a.TxtCity->setText(typed);
             a.cmdSave->click();
             if (a.cmdCancel->isEnabled()) a.cmdCancel->click();
         },
         "select (select count(*) from CityMst where CityName = ?) + "
         "(select count(*) from ActDet where MCity = ?)"},
    };
    const QString refused[] = {"\t", "\r", QString(QChar(0x2028)), QString(QChar(0x2029))};
    for (const Saver& saver : savers) {
        for (const QString& character : refused) {
            // The character is traced by its code in hex, since a tab or a separator would be
            // unreadable in the message.
            SCOPED_TRACE(std::string(saver.name) + " with U+" +
                         QString::number(character[0].unicode(), 16).toStdString());
            // The character stands between letters, where trimming the ends cannot remove it
            // before the check.
            const QString typed = "B" + character + "RD";
            // A fresh recorder for each case, so that last() cannot return a box from the case
            // before.
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            saver.typeAndSave(typed);
            EXPECT_TRUE(boxes.last().prompt.startsWith(saver.field + " holds a control character"))
                << boxes.last().prompt.toStdString();
            EXPECT_EQ(boxes.last().title, "Validation message");
            // For the city this covers both the shared list and the account's details, so a
            // refused city must not have been added to the list on the way.
            EXPECT_EQ(one(db::cnMst, saver.storedSql, atEvery(saver.storedSql, typed)), "0");
        }
        SCOPED_TRACE(std::string(saver.name) + " with a blank");
        BoxRecorder noBoxes;
        saver.typeAndSave("B RD");
        // A city is found twice, once in the city list and once in the account's details; a group
        // name or code once.
        EXPECT_EQ(one(db::cnMst, saver.storedSql, atEvery(saver.storedSql, "B RD")),
                  saver.field == "City" ? "2" : "1");
    }
    // Two groups come from the two saves with a blank: "B RD" with code BRD, and Branch Divisions
    // with code "B RD". The eight refused ones left nothing.
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActGrpMst where ActGrpId > 30"), "2");
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst where ActName = 'Mehta Agencies'"), "1");
}

// The savers refuse on their own, for every caller, not only after the
// screen's check; a script's marks are stored exactly.
TEST_F(AccountNames, TheSaversRefuseAControlCharacterAndKeepScriptExactly) {
    using namespace account_masters;
    const AccountScope scope{newId, oldId, 0};
    SaveSettings asNew;
    asNew.isNew = true;
    // The fixture already has accounts, so the check compares with this count instead of 0.
    const QString before = one(db::cnMst, "Select count(*) from ActMst");
    for (const QString& name : testing_support::NamesWithControlCharacters()) {
        SCOPED_TRACE(name.toStdString());
        AccountRecord account{NextAccountId(), name, "", 4};
        EXPECT_EQ(SaveAccount(account, asNew, scope).check, AccountCheck::NameHasControl);
        // The name is valid here, so the check gets past it and reports the code; the groups below
        // are split the same way.
        AccountRecord coded{NextAccountId(), "Mehta Agencies", name, 4};
        EXPECT_EQ(SaveAccount(coded, asNew, scope).check, AccountCheck::CodeHasControl);
        GroupRecord group{NextGroupId(true), name, "BRD", "L"};
        EXPECT_EQ(SaveGroup(group, true, scope).check, GroupCheck::NameHasControl);
        GroupRecord groupCoded{NextGroupId(true), "Branches", name, "L"};
        EXPECT_EQ(SaveGroup(groupCoded, true, scope).check, GroupCheck::CodeHasControl);
    }
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActMst"), before);
    EXPECT_EQ(one(db::cnMst, "Select count(*) from ActGrpMst where ActGrpId > 30"), "0");
    for (const QString& name : testing_support::NamesInScript()) {
        SCOPED_TRACE(name.toStdString());
        // The same text is used as name and code, so both columns are tested by one record.
        AccountRecord account{NextAccountId(), name, name, 4};
        EXPECT_TRUE(SaveAccount(account, asNew, scope).saved());
        GroupRecord group{NextGroupId(true), name, name, "L"};
        EXPECT_TRUE(SaveGroup(group, true, scope).saved());
        // Finding the row by its name and comparing the code shows that both columns kept the text
        // exactly.
        EXPECT_EQ(one(db::cnMst, "Select ActUsrCode1 from ActMst where ActName = ?", {name}), name);
        EXPECT_EQ(one(db::cnMst, "Select ActGrpCode from ActGrpMst where ActGrpName = ?", {name}),
                  name);
    }
}

}  // namespace
