#pragma once
// The scheme screens opened offscreen on the small year of the scheme
// fixture: the year's dates in the working context, a fixed today inside
// the year and the edit/delete password answered with OK.

#include <QDate>
#include <QLineEdit>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include "core/clock.h"
#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/ui/flexgrid.h"
#include "scheme_fixture.h"

namespace scheme_tests {

class SchemeScreenTest : public SchemeTest {
  protected:
    void SetUp() override {
        SchemeTest::SetUp();
        if (HasFatalFailure()) return;
        core::WorkingContext& c = core::ctx();
        c.dtYrStart = year.yearStart;
        c.dtYrEnd = year.yearEnd;
        core::SetTodayForTests(QDate(2024, 6, 15));
        // The company's edit/delete password, which the prompt is answered with.
        bool found = false;
        ASSERT_TRUE(login::SetEditDeletePassword(year.newId, "right", &found));
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            ++passwordAsked;
            prompt.txtPassword->setText("right");
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        core::SetTodayForTests({});
        SchemeTest::TearDown();
    }

    // A grid's column as texts, from row 1 to the last.
    static QStringList column(const platform::FlexGrid* grid, int col) {
        QStringList texts;
        for (int row = 1; row < grid->Rows(); ++row) texts << grid->TextMatrix(row, col);
        return texts;
    }

    // Every row of a table of the connection, cells joined by "|".
    QStringList rows(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(cn, sql, values, &q)))
            << sql.toStdString();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    int passwordAsked = 0;
};

}  // namespace scheme_tests
