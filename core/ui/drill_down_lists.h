#pragma once
// The pieces the drill-down windows share: level lists in report view, one
// shown at a time in the same place, whose hidden columns carry the keys of
// the next level; the hidden boxes and path labels around them; the
// "Printing mode" frame; and the chart of a year's month-end figures.

#include <QList>
#include <QString>
#include <QStringList>

class QChartView;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace core {

struct DrillColumn {
    const char* caption;
    int twips;  // 0: a hidden column holding a key
    bool right;
};

// A hidden list of the columns, tagged "NOENTER": the list takes Enter
// itself, to go one level down.
QTreeWidget* MakeDrillList(QWidget* parent, const char* name, const QList<DrillColumn>& columns);
// A row, the cells of right-aligned columns aligned right.
QTreeWidgetItem* AddDrillRow(QTreeWidget* list, const QStringList& cells);
// The row a drill acts on: the selected one, else the first; none when the
// list is empty.
QTreeWidgetItem* ChosenRow(QTreeWidget* list);

QLineEdit* HiddenBox(QWidget* parent, const QString& name);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text = {});

// A step of the path walked so far: a fixed caption (its label named when
// the name is not empty) above the label that shows the step, made here.
struct PathStep {
    const char* fixedName;
    const char* caption;
    const char* name;
    QLabel** label;
};
// The steps side by side, captions above.
QLayout* PathLabelGrid(QWidget* screen, const QList<PathStep>& steps);

// The frame "Printing mode" with optWin and optText, neither chosen.
QGroupBox* PrintModeFrame(QWidget* parent, QRadioButton** optWin, QRadioButton** optText);

// The window of a drill-down: the path labels on top, the lists in one
// place with the chart below them, the progress text and bar, and the
// printing mode with the print and close buttons at the bottom.
void LayOutDrillDown(QWidget* screen, QLayout* pathLabels, const QList<QTreeWidget*>& lists,
                     QWidget* chart, QWidget* progressText, QWidget* progressBar,
                     QWidget* printMode, QWidget* print, QWidget* close);

// A chart view without legend, hidden.
QChartView* MakeMonthChart(QWidget* parent);
// One bar per month, labelled by the month's first three letters, on an axis
// titled "Months".
void SetMonthChart(QChartView* view, const QString& seriesName, const QStringList& monthNames,
                   const QList<double>& values);
// The bars the chart shows, in order.
QList<double> MonthChartValues(const QChartView* view);

}  // namespace core
