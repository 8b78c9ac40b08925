#pragma once
// The result windows a test opened, and the headers and cell texts of
// their lists.

#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTreeWidget>

namespace vat_tests {

inline QStringList Headers(QTreeWidget* list) {
    QStringList headers;
    for (int i = 0; i < list->columnCount(); ++i) headers << list->headerItem()->text(i);
    return headers;
}

inline QStringList Cells(QTreeWidgetItem* item) {
    QStringList cells;
    for (int i = 0; item && i < item->columnCount(); ++i) cells << item->text(i);
    return cells;
}

// The newest top-level window of the class not in seen, added to it.
template <class Window>
Window* NewWindow(QSet<QWidget*>& seen) {
    Window* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && !seen.contains(window))
            found = window;
    seen.insert(found);
    return found;
}

// Closes every result window left open.
inline void DeleteResultWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Rpt"))) delete w;
}

}  // namespace vat_tests
