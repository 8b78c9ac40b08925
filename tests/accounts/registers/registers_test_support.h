#pragma once
// The accounts fixture's year as the working one, for the register tests.
#include <QDate>

#include "core/clock.h"
#include "core/context.h"
#include "support/accounts_fixture.h"

namespace registers_test_support {

inline void UseAccountsYear(const testing_support::AccountsFixture& company, const QDate& today) {
    core::WorkingContext& c = core::ctx();
    c.dtYrStart = testing_support::AccountsFixture::kYearStart;
    c.dtYrEnd = testing_support::AccountsFixture::kYearEnd;
    c.intNewId = company.newId;
    c.intOldId = company.oldId;
    c.strSttsId = QStringLiteral("1");
    core::SetTodayForTests(today);
}

}  // namespace registers_test_support
