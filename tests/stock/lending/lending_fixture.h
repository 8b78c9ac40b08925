/*
 * Sets up a lending company afresh for each test and offers two ways to get a book issue on it.
 * typedIssue builds the document in memory only, while saveNew passes such a document through the
 * real save function and returns its id. The ids that SetUp stores are what the tests and both
 * helpers work with, so a derived fixture must run this SetUp before using them. The working day
 * is fixed at 10 June 2024, which keeps due dates independent of the day the tests run.
 */
#pragma once
// A company with one year (from 1 April 2024) selected as the working one,
// two members (a debtor and a cash account), an account of a group that
// lends nothing (sales), and four books.

#include <gtest/gtest.h>

#include <QDate>

#include "core/clock.h"
#include "core/context.h"
#include "login/edit_delete_password.h"
#include "stock/lending/book_issue.h"
#include "stock/lending/book_store.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace lending_testing {

using testing_support::CompanyFixture;

class LendingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany(QStringLiteral("Sharma Books"), QString(50, QLatin1Char('0')));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        // An ASSERT that fails in SetUp also keeps the test body from running, so no test goes on
        // without a working year.
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        bool found = false;
        ASSERT_TRUE(login::SetEditDeletePassword(newId, QStringLiteral("secret"), &found));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        core::SetTodayForTests(QDate(2024, 6, 10));
        member = addMember(QStringLiteral("Asha Rao"), QStringLiteral("M01"), 4);
        cashMember = addMember(QStringLiteral("Cash"), QStringLiteral("M02"), 2);
        outsider = addMember(QStringLiteral("Sales"), QStringLiteral("S01"), 6);
        book1 = companies.addProduct(newId, QStringLiteral("Gitanjali"), QStringLiteral("B1"));
        book2 = companies.addProduct(newId, QStringLiteral("Godan"), QStringLiteral("B2"));
        book3 = companies.addProduct(newId, QStringLiteral("Malgudi Days"), QStringLiteral("B3"));
        book4 =
            companies.addProduct(newId, QStringLiteral("Train to Pakistan"), QStringLiteral("B4"));
    }
    void TearDown() override { core::SetTodayForTests(QDate()); }

    qint32 addMember(const QString& name, const QString& code, qint32 group) {
        const qint32 id = companies.addAccount(newId, name, group);
        // The account is created first because addAccount takes no code; the code is then written
        // to the new row in the company file by its id.
        CompanyFixture::exec(CompanyFixture::companyFile(QStringLiteral("M"), newId),
                             QStringLiteral("Update ActMst set ActUsrCode1 = ? where ActId = ?"),
                             {code, id});
        return id;
    }

    // An issue typed with one line per book, each due `days` after the date.
    stock::lending::BookIssue typedIssue(const QString& prefix, const QString& number,
                                         const QList<qint32>& books, int days = 7) {
        using namespace stock::lending;
        BookIssue doc;
        doc.docPref = prefix;
        doc.docNo = number;
        doc.docDate = QDate(2024, 6, 1);
        doc.actId = member;
        for (const qint32 prdId : books) {
            // The last row is the blank entry row. Each book fills it and AddEntryRowIfNeeded
            // supplies the next; without that call a second book would overwrite the first. With
            // the default 7 days, an issue of 1 June is due on 8 June.
            const int row = doc.Rows() - 1;
            doc.setCell(row, kColPrdId, QString::number(prdId));
            doc.setCell(row, kColDays, QString::number(days));
            doc.setCell(row, kColDueDate, DueDateText(doc.docDate.addDays(days)));
            doc.AddEntryRowIfNeeded();
        }
        return doc;
    }

    // A new issue saved; its Book1Id.
    qint32 saveNew(const QString& prefix, const QString& number, const QList<qint32>& books) {
        stock::lending::BookIssue doc = typedIssue(prefix, number, books);
        const auto saved = stock::lending::SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 10));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failed save the function therefore still returns.
        EXPECT_EQ(saved.outcome, stock::lending::SaveOutcome::Saved);
        return doc.book1Id;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the companies.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 member = 0, cashMember = 0, outsider = 0;
    qint32 book1 = 0, book2 = 0, book3 = 0, book4 = 0;
};

}  // namespace lending_testing
