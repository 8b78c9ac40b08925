#include "core/ui/add_new_party.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/main_window.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/whole_window.h"

namespace core {

namespace {

const QString kScreen = QStringLiteral("frmActMst");

QMdiArea* mdiArea() {
    QMainWindow* window = MainWindow();
    if (!window) return nullptr;
    if (auto* area = qobject_cast<QMdiArea*>(window->centralWidget())) return area;
    return window->findChild<QMdiArea*>();
}

// The open account master when it is kept once, else a new one; shown in the
// main window when there is one, else as a window of its own.
QWidget* openAccountMaster(const ScreenEntry& entry) {
    QMdiArea* area = mdiArea();
    if (area && !entry.newInstanceEachTime)
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == kScreen) return sub->widget();
    QWidget* screen = entry.factory(ScreenRequest{});
    if (!screen) return nullptr;
    if (screen->objectName().isEmpty()) screen->setObjectName(kScreen);
    if (area) platform::OpenWhole(area, screen);
    return screen;
}

// In front of the screen that asked, with the keyboard: inside the main
// window its child window becomes the active one.
void showNonModal(QWidget* screen) {
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    QWidget* window = sub ? sub : screen;
    window->show();
    screen->show();
    window->raise();
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    screen->window()->activateWindow();
}

void chooseGroup(QComboBox* combo, const QString& groupName) {
    if (!combo) return;
    const int index = combo->findText(groupName, Qt::MatchFixedString);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setEditText(groupName);
}

}  // namespace

bool AddNewParty(const QString& name, qint32 actGrpId) {
    const ScreenEntry* entry = FindScreen(kScreen);
    if (!entry || !entry->factory) return false;
    QWidget* screen = openAccountMaster(*entry);
    if (!screen) return false;
    // A master already busy with another account (shown or being edited)
    // is cancelled first, so that the party's name and group never land in
    // that account.
    auto* newButton = screen->findChild<QAbstractButton*>(QStringLiteral("cmdNew"));
    if (newButton && !newButton->isEnabled())
        if (auto* cancel = screen->findChild<QAbstractButton*>(QStringLiteral("cmdCancel")))
            cancel->click();

    if (auto* nameBox = screen->findChild<QLineEdit*>(QStringLiteral("txtActName"))) {
        nameBox->setText(name.toUpper());
        nameBox->setReadOnly(true);
    }
    const QString groupName = TextVal(GetScalar(
        platform::db::cnMst, QStringLiteral("Select ActGrpName from ActGrpMst where ActGrpId = ?"),
        {actGrpId}));
    chooseGroup(screen->findChild<QComboBox*>(QStringLiteral("cmbGrp")), groupName);
    // The master's own "&New" puts it in new-record mode with the next id.
    if (newButton) newButton->click();
    showNonModal(screen);
    return true;
}

}  // namespace core
