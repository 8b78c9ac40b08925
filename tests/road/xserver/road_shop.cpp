/*
 * Sets up a freshly made company with stock, a logged-in user and an active main window, and gives
 * the tests their means to open, identify and click its screens. Both ways of opening a screen end
 * in shownScreen, which waits for the window to come to the front and fails the test if it does
 * not. The option setters write straight to the databases and touch no open window.
 */
#include "road_shop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "support/coded_products.h"
#include "support/new_shop.h"
#include "x_input.h"

namespace road {

namespace {

namespace db = platform::db;

constexpr int kShownMs = 5000;

// One character of a company option string; an empty value ends the string
// before it, as an older company's shorter string does.
void setOption(const char* column, int position, const QString& value) {
    const QString sql = QStringLiteral("Select %1 from NewMst where NewId = ?").arg(column);
    QString options = core::GetScalar(db::cnSys, sql, {core::ctx().intNewId}).toString();
    // Positions count from 1, and value must be a single character or the later options shift.
    // With position 3 and "1", "ABCDE" becomes "AB1DE", and a short "A" is padded to "A 1".
    options =
        options.leftJustified(position - 1, QLatin1Char(' '), true) + value + options.mid(position);
    // Everything from the position onwards goes: "ABCDE" at position 3 is left as "AB".
    if (value.isEmpty()) options = options.left(position - 1);
    ASSERT_TRUE(db::exec(db::cnSys,
                         QStringLiteral("Update NewMst set %1 = ? where NewId = ?").arg(column),
                         {options, core::ctx().intNewId}));
}

}  // namespace

void RoadShop::SetUp() {
    core::SetTodayForTests(QDate(2011, 2, 10));
    // A fatal failure inside a helper returns only from that helper, so the macro is needed to
    // stop here before window is dereferenced below.
    ASSERT_NO_FATAL_FAILURE(testing_support::StartWithNewCompany(window, "Road Mart"));
    ASSERT_NO_FATAL_FAILURE(testing_support::LogInFirstYear(*window));
    for (int i = 0; i < kCodes; ++i) testing_support::AddCodedProduct(i);
    testing_support::AddPurchaseOfCodedProducts(kCodes);
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kShownMs))
        << "the window manager did not give the main window the keyboard";
    boxes = std::make_unique<BoxWatch>();
    Settle();
}

// Runs even when SetUp stopped early, so either pointer may still be null; reset accepts that.
void RoadShop::TearDown() {
    boxes.reset();
    window.reset();
    core::SetTodayForTests(QDate());
}

QWidget* RoadShop::openByMenu(const char* item) {
    auto* action = window->findChild<QAction*>(QLatin1String(item));
    // Triggering a disabled action does nothing, and the window already active would then be taken
    // for the one opened.
    if (!action || !action->isEnabled()) {
        ADD_FAILURE() << "no menu item " << item << " to choose";
        return nullptr;
    }
    action->trigger();
    Settle();
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    return shownScreen(sub ? sub->widget() : nullptr);
}

QWidget* RoadShop::openByName(const QString& name) {
    QWidget* screen = window->OpenScreen(name, {1, QString(), QString()}, true);
    Settle();
    return shownScreen(screen);
}

QWidget* RoadShop::shownScreen(QWidget* screen) {
    // Activation comes from the window manager through events, so the state is polled, not read
    // once. A null screen never meets the condition and ends in the failure below.
    RunEventsUntil(
        [&] {
            return screen && screen->isVisible() && QApplication::activeWindow() == window.get() &&
                   window->mdiArea()->activeSubWindow() == screen->parentWidget();
        },
        kShownMs);
    if (screen && screen->isVisible() && QApplication::activeWindow() == window.get())
        return screen;
    ADD_FAILURE() << "the window opened is not shown in front with the keyboard"
                  << (screen ? "" : " (no window opened)");
    return nullptr;
}

void RoadShop::closeScreen(QWidget* screen) {
    // A null screen, or one outside a child window, closes nothing.
    if (auto* sub = screen ? qobject_cast<QMdiSubWindow*>(screen->parentWidget()) : nullptr)
        sub->close();
    Settle();
}

QWidget* RoadShop::activeScreen() const {
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QWidget* RoadShop::focusedControl() {
    // A combo box's dropped list holds the keyboard for the box.
    if (QWidget* popup = QApplication::activePopupWidget())
        if (auto* combo = qobject_cast<QComboBox*>(popup->parentWidget())) return combo;
    QWidget* focus = QApplication::focusWidget();
    return focus ? platform::ControlOf(focus) : nullptr;
}

std::string RoadShop::nameOf(const QWidget* control) {
    if (!control) return "nothing";
    QString name = control->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(control->metaObject()->className());
    return name.toStdString();
}

// The walk starts at the widget itself, so a child window's own frame also yields its screen.
QWidget* RoadShop::screenOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->widget();
    return nullptr;
}

void RoadShop::clickCell(platform::FlexGrid* grid, int row, int col) {
    // Grid rows count the heading but the model's do not: with a fixed row, grid row 1 is model
    // row 0. Columns are the same in both.
    const int tableRow = row - (grid->FixedRows() > 0 ? 1 : 0);
    const QModelIndex cell = grid->model()->index(tableRow, col);
    // Scrolling comes first because visualRect depends on the scroll position; a cell out of view
    // would give a point outside the viewport.
    grid->scrollTo(cell);
    Click(grid->viewport(), grid->visualRect(cell).center());
}

void RoadShop::setCursorOption(const QString& option) {
    setOption("NewRes2", core::opt::CursorMovement, option);
}

void RoadShop::setCodeStyle(int style) {
    setOption("NewRes1", core::opt::ProductCodeStyle, QString::number(style));
}

void RoadShop::showCommissionColumn(bool shown) {
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Update FormDef2 set Required = ? where FormDef1Id = 2 and CtrlType = "
                         "'FG' and CtrlName2 = '17'",
                         {shown ? 1 : 0}));
}

}  // namespace road
