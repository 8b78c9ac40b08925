#include "support/drill_lists.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/screen_registry.h"

namespace testing_support {

QStringList RowTexts(const QTreeWidget* list, int row, int columns) {
    QStringList cells;
    for (int c = 0; c < columns; ++c) cells << list->topLevelItem(row)->text(c);
    return cells;
}

void PressOnRow(QTreeWidget* list, Qt::Key key, int row) {
    if (row < list->topLevelItemCount()) list->setCurrentItem(list->topLevelItem(row));
    QTest::keyClick(list, key);
}

QTreeWidget* OnlyShownList(const QList<QTreeWidget*>& lists) {
    QTreeWidget* visible = nullptr;
    for (QTreeWidget* list : lists)
        if (!list->isHidden()) {
            EXPECT_EQ(visible, nullptr) << "two lists are shown";
            visible = list;
        }
    return visible;
}

QList<QPair<QString, qint32>>& OpenedDocuments() {
    static QList<QPair<QString, qint32>> screens;
    return screens;
}

void RegisterDocumentStandIn(const QString& name, bool newInstanceEachTime) {
    core::RegisterScreen(
        name,
        [name](const core::ScreenRequest&) {
            OpenedDocuments().append({name, core::ctx().lngShowTrnId});
            core::ctx().lngShowTrnId = 0;
            return new QWidget;
        },
        newInstanceEachTime);
}

namespace {

QList<QPointer<QWidget>>& DrillDowns() {
    static QList<QPointer<QWidget>> opened;
    return opened;
}

}  // namespace

void RegisterDrillDownStandIn() {
    DrillDowns().clear();
    core::RegisterScreen(QStringLiteral("frmActTally"), [](const core::ScreenRequest&) {
        auto* screen = new QWidget;
        for (const char* name : {"txtAct(0)", "txtActGrp", "txtAct(1)"})
            (new QLineEdit(screen))->setObjectName(QLatin1String(name));
        DrillDowns() << screen;
        return screen;
    });
}

int DrillDownsOpened() {
    return DrillDowns().size();
}

QString NewestDrillDownBoxes() {
    QStringList boxes;
    if (!DrillDowns().isEmpty() && DrillDowns().last())
        for (const char* name : {"txtAct(0)", "txtActGrp", "txtAct(1)"})
            boxes << DrillDowns().last()->findChild<QLineEdit*>(QLatin1String(name))->text();
    return boxes.join(QLatin1Char('|'));
}

void OpenScreensInto(std::vector<std::unique_ptr<QWidget>>* kept) {
    core::SetScreenOpener(
        {[kept](const QString& name, const core::ScreenRequest& request, bool) -> QWidget* {
             const core::ScreenEntry* entry = core::FindScreen(name);
             if (!entry) return nullptr;
             kept->emplace_back(entry->factory(request));
             return kept->back().get();
         },
         {}});
}

}  // namespace testing_support
