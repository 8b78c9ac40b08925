#pragma once
// The main window of a company with its default settings, a year and a
// logged-in user, and a walk that opens every screen a user can reach from
// its menus, checks each as it stands and closes it again.

#include <QString>
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

class QWidget;

namespace login {
class MDIOrvane24;
}

namespace testing_support {

// Answers every box a screen shows as it opens with OK: a new company has
// no terms, a search finds no document; what they say is not in question.
class AnswerEveryBox {
  public:
    AnswerEveryBox();
    ~AnswerEveryBox();
    AnswerEveryBox(const AnswerEveryBox&) = delete;
    AnswerEveryBox& operator=(const AnswerEveryBox&) = delete;

  private:
    platform::BoxResponder previous_;
};

class EveryScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    static void settle();
    // Opens every screen a user can reach from the menus: each registered
    // screen, each mode a "New" menu item opens, each counter mode, Select
    // Company and About; checks each as it stands, then closes it. `what`
    // names the screen as it was opened.
    void forEachScreen(const std::function<void(QWidget*, const QString& what)>& check);

    ProgramFolder folder;
    CompanyFixture companies;
    login::MDIOrvane24* window = nullptr;
};

// The same inside a year from 1 April 2010 on a day within it (15 June
// 2010), so that leaving a date box says nothing.
class InsideTheYearTest : public EveryScreenTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testing_support
