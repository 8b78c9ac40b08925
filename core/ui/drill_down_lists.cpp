/*
 * Builds the parts of a drill-down screen and puts them together: the lists, the path labels, the
 * printing mode choice and the month chart. The functions keep no state of their own; what one
 * leaves in a widget the next reads there, as AddDrillRow takes its alignment from the headings
 * MakeDrillList set. Lists and chart start hidden, so a screen shows the one it needs after
 * LayOutDrillDown has placed them. SetMonthChart fills the view from MakeMonthChart and may be
 * called again with new figures.
 */
#include "core/ui/drill_down_lists.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace core {

QTreeWidget* MakeDrillList(QWidget* parent, const char* name, const QList<DrillColumn>& columns) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without a minimum, narrow columns keep the width given below; without stretching, so does
    // the last one.
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    list->setColumnCount(int(columns.size()));
    int i = 0;
    for (const DrillColumn& column : columns) {
        list->headerItem()->setText(i, QLatin1String(column.caption));
        if (column.right) list->headerItem()->setTextAlignment(i, Qt::AlignRight);
        // A width of 0 means a hidden column: its cells still hold their text for code to read.
        if (column.twips == 0)
            list->setColumnHidden(i, true);
        else
            list->header()->resizeSection(i, platform::TwipsToPixels(column.twips));
        ++i;
    }
    platform::SetTag(list, QStringLiteral("NOENTER"));
    list->hide();
    return list;
}

QTreeWidgetItem* AddDrillRow(QTreeWidget* list, const QStringList& cells) {
    auto* item = new QTreeWidgetItem(list, cells);
    // Starts at 1, so the first column keeps its default alignment whatever its heading has.
    // Setting an alignment replaces the default one whole, hence the vertical flag beside the
    // right one.
    for (int i = 1; i < cells.size(); ++i)
        if (list->headerItem()->textAlignment(i) & Qt::AlignRight)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The current row, or the first when none is current; null only for an empty list. The list still
// owns the row.
QTreeWidgetItem* ChosenRow(QTreeWidget* list) {
    if (list->topLevelItemCount() == 0) return nullptr;
    return list->currentItem() ? list->currentItem() : list->topLevelItem(0);
}

QLineEdit* HiddenBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLayout* PathLabelGrid(QWidget* screen, const QList<PathStep>& steps) {
    auto* grid = new QGridLayout;
    int column = 0;
    // Each step takes one column, caption in row 0 and value label in row 1; the second step fills
    // (0,1) and (1,1). The value label is also handed back through step.label, which must point to
    // a variable.
    for (const PathStep& step : steps) {
        *step.label = NamedLabel(screen, QLatin1String(step.name));
        grid->addWidget(
            NamedLabel(screen, QLatin1String(step.fixedName), QLatin1String(step.caption)), 0,
            column);
        grid->addWidget(*step.label, 1, column++);
    }
    return grid;
}

// The two buttons share the frame as parent, so checking one clears the other. Neither is checked
// here.
QGroupBox* PrintModeFrame(QWidget* parent, QRadioButton** optWin, QRadioButton** optText) {
    auto* frame = new QGroupBox(QStringLiteral("Printing mode"), parent);
    frame->setObjectName(QStringLiteral("framePrintMode"));
    *optWin = new QRadioButton(QStringLiteral("Graphics mode (Lasor, Inkjet printer)"), frame);
    (*optWin)->setObjectName(QStringLiteral("optWin"));
    *optText = new QRadioButton(QStringLiteral("Text mode (Dot matrix printer)"), frame);
    (*optText)->setObjectName(QStringLiteral("optText"));
    auto* modes = new QHBoxLayout(frame);
    modes->addWidget(*optWin);
    modes->addWidget(*optText);
    return frame;
}

void LayOutDrillDown(QWidget* screen, QLayout* pathLabels, const QList<QTreeWidget*>& lists,
                     QWidget* chart, QWidget* progressText, QWidget* progressBar,
                     QWidget* printMode, QWidget* print, QWidget* close) {
    auto* stacked = new QVBoxLayout;
    // Lists and chart have equal stretch, and a hidden widget takes no room in a box layout, so a
    // single visible one fills the whole middle.
    for (QTreeWidget* list : lists) stacked->addWidget(list, 1);
    stacked->addWidget(chart, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(printMode);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addWidget(close);
    // Installs itself on the screen, which must not have a layout yet; the layouts added to it,
    // pathLabels included, then belong to it.
    auto* layout = new QVBoxLayout(screen);
    layout->addLayout(pathLabels);
    layout->addLayout(stacked, 1);
    layout->addWidget(progressText);
    layout->addWidget(progressBar);
    layout->addLayout(bottom);
}

QChartView* MakeMonthChart(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(QStringLiteral("chrt"));
    view->chart()->legend()->hide();
    view->hide();
    return view;
}

// Replaces the whole chart content. Values and months are matched by position, the first bar
// standing over the first name.
void SetMonthChart(QChartView* view, const QString& seriesName, const QStringList& monthNames,
                   const QList<double>& values) {
    QChart* chart = view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
    auto* bars = new QBarSet(seriesName);
    for (double value : values) *bars << value;
    QStringList months;
    // "April" becomes "Apr". The names must differ in their first three letters, as a category
    // axis takes each category only once.
    for (const QString& name : monthNames) months << name.left(3);
    auto* series = new QBarSeries;
    series->append(bars);
    // The series and each axis must be in the chart before attachAxis can join them.
    chart->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(months);
    axisX->setTitleText(QStringLiteral("Months"));
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
}

// Reads the bars back in the order SetMonthChart added them: 10, 0, 5 come back as 10, 0, 5. A
// chart not yet filled gives an empty list.
QList<double> MonthChartValues(const QChartView* view) {
    QList<double> values;
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* bars = qobject_cast<QBarSeries*>(s))
            for (QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i) values << set->at(i);
    return values;
}

}  // namespace core
