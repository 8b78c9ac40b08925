/*
 * Exercises the document security screen against the DocSec table of an opened company. Show must
 * be clicked before Save: it loads the stored row, if there is one, into the lists and enables
 * saving. Save turns the chosen captions into codes and writes them, and a second screen or a
 * direct query confirms the result. Failure and closing are checked through the message boxes they
 * raise.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

#include "core/connections.h"
#include "core/query_helpers.h"
#include "login/document_security.h"
#include "login/frmDocSec.h"
#include "platform/db.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class DocumentSecurity : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // Opening the working year in SetUp goes with lists that have to be closed before the
    // fixture's files are removed.
    void TearDown() override { core::lists().closeAll(); }
    // Columns are joined with "|" and rows with a line break, so one comparison also catches
    // surplus rows. A Null column reads as an empty string.
    static QString stored(const QString& columns) {
        QSqlQuery query;
        db::select(db::cnSet, "Select " + columns + " from DocSec", {}, &query);
        QStringList rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i) row << query.value(i).toString();
            rows << row.join('|');
        }
        return rows.join('\n');
    }
    // The caption must match the list's text letter for letter, odd spellings included, as
    // findText gives -1 for a missing one and that clears the selection.
    static void choose(QComboBox* list, const QString& caption) {
        list->setCurrentIndex(list->findText(caption));
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
};

TEST_F(DocumentSecurity, FirstSaveAddsRowOneAndShowBringsItBack) {
    auto screen = std::make_unique<login::frmDocSec>();
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    EXPECT_FALSE(screen->cmbRate->isEnabled());
    EXPECT_EQ(screen->cmbDocument->currentText(), "Sales Counter(POS)");
    screen->cmdShow->click();
    // The button's tag records whether Show found a row: "N" here, "Y" once one has been saved.
    EXPECT_EQ(platform::Tag(screen->cmdShow), "N");
    EXPECT_EQ(screen->cmbQuantity->currentText(), "Allow Changes");
    ASSERT_TRUE(screen->cmdSave->isEnabled());
    choose(screen->cmbRate, "Do no allow change");
    choose(screen->cmbTax, "Allow change by passward");
    screen->dtpDate->setDate(QDate(2024, 6, 1));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record saved.");
    EXPECT_EQ(boxes.last().title, "Information message.");
    // P1 is the quantity list, left at "Allow Changes" and stored as 0; P2 is the rate, stored as
    // 1; P7 is the tax, stored as 3. The last four columns are not filled and read as empty.
    EXPECT_EQ(stored("DocSecId, NewID, DocId, H1, P1, P2, P3, P4, P7, H2, P5, P20, F1"),
              QString("1|%1|135|2024-06-01|0|1|0|0|3||||").arg(newId));

    auto again = std::make_unique<login::frmDocSec>();
    again->cmdShow->click();
    EXPECT_EQ(platform::Tag(again->cmdShow), "Y");
    EXPECT_EQ(again->cmbRate->currentText(), "Do no allow change");
    EXPECT_EQ(again->cmbTax->currentText(), "Allow change by passward");
    EXPECT_EQ(again->dtpDate->date(), QDate(2024, 6, 1));
    choose(again->cmbQuantity, "Do no allow change");
    boxes.answer(platform::vbOK);
    again->cmdSave->click();
    // A single row still numbered 1 shows that the second save updated the existing row instead of
    // adding another. P1 has gone from 0 to 1.
    EXPECT_EQ(stored("DocSecId, P1, P2"), "1|1|1");
}

TEST_F(DocumentSecurity, UnknownStoredCodeLeavesTheListAsItWas) {
    // The code "2" for the quantity has no caption in the list, while "1" for the rate and "3" for
    // the second discount do.
    ASSERT_TRUE(testing_support::Succeeded(login::WriteDocSec(
        newId, login::kPosCounterDocId, {true, QDate(2024, 5, 1), "2", "1", "", "3", "0"})));
    auto screen = std::make_unique<login::frmDocSec>();
    // Set to something other than the first caption, so a list that was reset would differ from
    // one left alone.
    choose(screen->cmbQuantity, "Allow change by passward");
    screen->cmdShow->click();
    EXPECT_EQ(screen->cmbQuantity->currentText(), "Allow change by passward");
    EXPECT_EQ(screen->cmbRate->currentText(), "Do no allow change");
    EXPECT_EQ(screen->cmbDiscount2->currentText(), "Allow change by passward");
}

TEST_F(DocumentSecurity, FailedSaveIsToldAndNotCalledSaved) {
    auto screen = std::make_unique<login::frmDocSec>();
    screen->cmdShow->click();
    // The table is dropped after Show, which has to succeed first for Save to be enabled, so the
    // failure falls in the save itself.
    ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnSet, "Drop table DocSec")));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->cmdSave->click();
    // Exactly one box means that the error was not followed by "Record saved."
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
}

TEST_F(DocumentSecurity, CloseAsksFirst) {
    auto screen = std::make_unique<login::frmDocSec>();
    // The screen has to be shown first, or it would count as not visible whatever the answer to
    // the question.
    screen->show();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    screen->cmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(screen->isVisible());
    boxes.answer(platform::vbYes);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

}  // namespace
