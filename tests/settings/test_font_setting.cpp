/*
 * Follows a font from the font dialog through the window into the FontSet table and the working
 * context. A replaced chooser stands in for the dialog: CmdFont takes its answer into the boxes
 * and enables CmdSave, and CmdSave writes row 1 and passes the font on to core::ctx(). The chooser
 * is set outside the window, so a test sets it before it clicks CmdFont, and TearDown clears it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <memory>
#include <optional>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/font_dialog.h"
#include "settings/FrmFontSetOL.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class FontSetting : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    void TearDown() override {
        // An empty function takes the test's chooser away, which would otherwise still be set when
        // the next test starts.
        platform::setFontChooser({});
        core::lists().closeAll();
    }
    // The font dialog answers with the font (or is cancelled without one).
    void dialogChooses(std::optional<platform::FontChoice> font) {
        // The font is captured by value because the chooser is called after this function has
        // returned. False means cancelled and leaves *chosen untouched.
        platform::setFontChooser([font](const platform::FontChoice&, platform::FontChoice* chosen) {
            if (!font) return false;
            *chosen = *font;
            return true;
        });
    }
    static QVariantList storedRows() {
        QVariantList rows;
        QSqlQuery query;
        db::select(db::cnSet,
                   "Select FontId, FontUsrName, FontName, RightToLeft, FontSize, FontBold, "
                   "FontItalic, FontExt1, FontExt2 from FontSet order by FontId",
                   {}, &query);
        while (query.next()) {
            QStringList row;
            // Nine is the number of columns selected above. A Null and an empty text both come out
            // as nothing between two bars.
            for (int i = 0; i < 9; ++i) row << query.value(i).toString();
            rows << row.join('|');
        }
        return rows;
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(FontSetting, FirstSaveAddsRowOneLaterSavesUpdateItAndTheWorkingFontFollows) {
    auto screen = std::make_unique<settings::FrmFontSetOL>();
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    screen->txtFontUsrName->setText("Gujarati");
    dialogChooses(platform::FontChoice{"Shruti", 14, true, false});
    screen->CmdFont->click();
    EXPECT_EQ(screen->txtFontName->text(), "Shruti");
    EXPECT_EQ(screen->TxtFontSize->text(), "14");
    EXPECT_TRUE(screen->ChkBold->isChecked());
    ASSERT_TRUE(screen->CmdSave->isEnabled());
    screen->ChkRightToLeft->setChecked(true);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    // In column order: key 1, the two names, right-to-left 1, size 14, bold 1, italic 0, an empty
    // FontExt1 and 0 in FontExt2.
    EXPECT_EQ(storedRows(), QVariantList{"1|Gujarati|Shruti|1|14|1|0||0"});
    const core::WorkingContext& c = core::ctx();
    EXPECT_EQ(c.strFontName, "Shruti");
    EXPECT_EQ(c.strRightToLeft, "1");
    EXPECT_EQ(c.intFontSize, 14);
    EXPECT_EQ(c.intFontBold, 1);
    EXPECT_EQ(c.intFontItalic, 0);

    // Changing the name alone does not allow a save; a font chosen again does.
    screen->txtFontUsrName->setText("Urdu");
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    dialogChooses(platform::FontChoice{"Nafees", 16, false, true});
    screen->CmdFont->click();
    screen->CmdSave->click();
    // Still a single row with key 1, so the second Save changed it in place. Right-to-left keeps
    // its 1 because that box was not touched.
    EXPECT_EQ(storedRows(), QVariantList{"1|Urdu|Nafees|1|16|0|1||0"});
    EXPECT_EQ(core::ctx().strFontName, "Nafees");
    EXPECT_EQ(core::ctx().intFontItalic, 1);

    // A new window fills its boxes from the stored row while it is built, with no dialog involved.
    auto reopened = std::make_unique<settings::FrmFontSetOL>();
    EXPECT_EQ(reopened->txtFontUsrName->text(), "Urdu");
    EXPECT_EQ(reopened->TxtFontSize->text(), "16");
    EXPECT_TRUE(reopened->ChkItalic->isChecked());
    EXPECT_TRUE(reopened->ChkRightToLeft->isChecked());
}

TEST_F(FontSetting, CancelledDialogChangesNothing) {
    auto screen = std::make_unique<settings::FrmFontSetOL>();
    dialogChooses(std::nullopt);
    screen->CmdFont->click();
    EXPECT_EQ(screen->txtFontName->text(), "");
    EXPECT_FALSE(screen->CmdSave->isEnabled());
}

TEST_F(FontSetting, MissingLanguageNameIsAskedForAndNothingIsWritten) {
    auto screen = std::make_unique<settings::FrmFontSetOL>();
    dialogChooses(platform::FontChoice{"Shruti", 12, false, false});
    screen->CmdFont->click();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please Enter Other Language Name.");
    EXPECT_EQ(boxes.last().style, platform::vbOKOnly);
    // The name is checked before anything is written, and Save stays enabled so that the name can
    // be filled in without choosing the font again.
    EXPECT_EQ(storedRows(), QVariantList());
    EXPECT_TRUE(screen->CmdSave->isEnabled());
}

TEST_F(FontSetting, FailedSaveIsToldAndTheWorkingFontStays) {
    core::ctx().strFontName = "Before";
    auto screen = std::make_unique<settings::FrmFontSetOL>();
    screen->txtFontUsrName->setText("Gujarati");
    dialogChooses(platform::FontChoice{"Shruti", 12, false, false});
    screen->CmdFont->click();
    // The table is dropped after the window has been built and the font chosen, so that Save is
    // the step that fails.
    ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnSet, "Drop table FontSet")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Not saved: "));
    // The context may follow after a successful write alone; changed earlier, the program would
    // work with a font the file does not hold.
    EXPECT_EQ(core::ctx().strFontName, "Before");
    EXPECT_TRUE(screen->CmdSave->isEnabled());
}

}  // namespace
