#pragma once
// Driving the lists of the drill-down windows in tests: the texts of a row,
// a key pressed on a row, the one list on view, and stand-ins for the entry
// screens a drilled line opens, which record the document they were shown.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>
#include <vector>

class QTreeWidget;
class QWidget;

namespace testing_support {

// The texts of the row's first columns.
QStringList RowTexts(const QTreeWidget* list, int row, int columns);
// Makes the row current (when the list has it) and presses the key on the
// list.
void PressOnRow(QTreeWidget* list, Qt::Key key, int row = 0);
// The one visible list of the lists; fails the test when two are.
QTreeWidget* OnlyShownList(const QList<QTreeWidget*>& lists);

// The stand-ins opened, newest last: the screen's name and the document
// (lngShowTrnId) it was opened for.
QList<QPair<QString, qint32>>& OpenedDocuments();
// Registers a stand-in for an entry screen that records its opening in
// OpenedDocuments and clears lngShowTrnId as the screen's load does.
void RegisterDocumentStandIn(const QString& name, bool newInstanceEachTime = false);

// Registers a stand-in for the accounts drill-down window "frmActTally" with
// its three boxes; DrillDownsOpened counts the stand-ins made and
// NewestDrillDownBoxes tells what the newest one's boxes hold: level, group
// and account, joined by "|" (empty when none is open).
void RegisterDrillDownStandIn();
int DrillDownsOpened();
QString NewestDrillDownBoxes();

// Opens registered screens by name, unshown, into the kept list (which owns
// them); undo with core::SetScreenOpener({}).
void OpenScreensInto(std::vector<std::unique_ptr<QWidget>>* kept);

}  // namespace testing_support
