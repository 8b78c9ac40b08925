#pragma once
// The accounts fixture's year as the working one, for the register tests.
#include <QDate>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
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

// Opens a register by its menu name over the period, shown; null when it is
// not registered.
template <typename Dialog>
Dialog* OpenRegister(const char* name, const QDate& from, const QDate& to) {
    const core::ScreenEntry* entry = core::FindScreen(name);
    auto* dialog = entry ? qobject_cast<Dialog*>(entry->factory({})) : nullptr;
    if (!dialog) return nullptr;
    dialog->dtpfrom->setDate(from);
    dialog->DTPTo->setDate(to);
    dialog->show();
    return dialog;
}

}  // namespace registers_test_support
