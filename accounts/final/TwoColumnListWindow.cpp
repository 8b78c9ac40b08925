/*
 * Shows a two-column account as a four-cell list and lets the user drill down from a line. Enter
 * or a double click on a line makes FillActList offer the account or group of each filled side in
 * lstAct; Enter or a press there makes OpenActTally open it. A line is found by its position, so
 * the tree's rows and lines_ must keep the same order. ShowSharedList keeps one window per
 * instance pointer and hands the source to the registry's argument-free factory through pending.
 */
#include "accounts/final/TwoColumnListWindow.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/final/drill_down_open.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts::final_accounts {

namespace db = platform::db;
using platform::Named;

namespace {

constexpr int kKindRole = Qt::UserRole + 1;  // 'A' an account, 'G' a group

// An account id wins over a group id: a half with actId 12 and grpId 3 is named from ActMst, one
// with actId 0 and grpId 3 from ActGrpMst. addEntry makes the same test, so name, id and kind
// agree.
QString NameOf(const TwoColumnHalf& half) {
    const bool account = half.actId > 0;
    return core::TextVal(core::GetScalar(
        QLatin1String(db::cnMst),
        account ? QStringLiteral("Select ActName from ActMst where ActId = ?")
                : QStringLiteral("Select ActGrpName from ActGrpMst where ActGrpId = ?"),
        {account ? half.actId : half.grpId}));
}

// The default is an invalid colour; fill does not ask for one when a cell is Plain.
QColor ColourOf(CellColour colour) {
    switch (colour) {
        case CellColour::Red:
            return Qt::red;
        case CellColour::Blue:
            return Qt::blue;
        case CellColour::Magenta:
            return Qt::magenta;
        default:
            return {};
    }
}

// The cast is unchecked, so the caller must first make sure that this is a key event. Both the
// main Enter key and the keypad's count.
bool IsEnter(const QEvent* event) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QWidget* ShowSharedList(QPointer<QWidget>& instance, TwoColumnSource* pending,
                        const TwoColumnSource& source, const QString& name,
                        const std::function<QWidget*()>& make) {
    // A window already open ignores the new source and is only raised. The pointer turns null when
    // its window is deleted, which happens on closing, so the next call opens a new one.
    if (!instance) {
        *pending = source;
        // The source has to be in pending before this call, because the factory behind the name
        // has no other way to get it.
        instance = core::OpenScreenByName(name);
    }
    // When the registry gives no window, it is made directly and must be shown here.
    if (!instance) {
        instance = make();
        instance->show();
    }
    instance->raise();
    instance->activateWindow();
    return instance;
}

TwoColumnListWindow::TwoColumnListWindow(const QString& name, const QString& leftHeader,
                                         const QString& rightHeader, bool emptyLeftEntry,
                                         QWidget* parent)
    : QWidget(parent), emptyLeftEntry_(emptyLeftEntry) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::SetTwipsGeometry(this, 10, 10, 11880, 7110);
    auto* layout = new QVBoxLayout(this);
    lblHdng = Named(new QLabel(this), "lblHdng");
    LvwPNL = Named(new QTreeWidget(this), "LvwPNL");
    lstAct = Named(new QListWidget(this), "lstAct");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lblHdng);
    layout->addWidget(LvwPNL, 1);
    layout->addWidget(lstAct);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    // The cap keeps the drill-down list small, at 60 pixels or its minimum hint if that is larger,
    // and leaves the rest to the tree.
    lstAct->setMaximumHeight(qMax(60, lstAct->minimumSizeHint().height()));
    lstAct->hide();

    const QStringList headers = {leftHeader, QStringLiteral("Amount"), rightHeader,
                                 QStringLiteral("Amount")};
    LvwPNL->setColumnCount(TwoColumnCellCount);
    LvwPNL->setHeaderLabels(headers);
    // Widths are in twips, one for each cell; the loop indexes this array up to
    // TwoColumnCellCount, so the two must stay equal in number.
    const int widths[] = {4000, 1500, 4000, 1500};
    for (int c = 0; c < TwoColumnCellCount; ++c)
        LvwPNL->setColumnWidth(c, platform::TwipsToPixels(widths[c]));
    LvwPNL->setRootIsDecorated(false);
    LvwPNL->setAllColumnsShowFocus(true);
    LvwPNL->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwPNL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting would move rows away from their index in lines_, and a line would then open another
    // line's account.
    LvwPNL->setSortingEnabled(false);
    LvwPNL->installEventFilter(this);
    lstAct->installEventFilter(this);
    connect(LvwPNL, &QTreeWidget::itemDoubleClicked, this, [this] { FillActList(); });
    connect(lstAct, &QListWidget::itemPressed, this, [this] { OpenActTally(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void TwoColumnListWindow::fill(const QVector<TwoColumnListLine>& lines) {
    // The lines are kept because FillActList needs their ids later. Rows are appended while lines_
    // is replaced, so call this once, on an empty list.
    lines_ = lines;
    for (const TwoColumnListLine& line : lines) {
        auto* item = new QTreeWidgetItem(LvwPNL);
        for (int c = 0; c < TwoColumnCellCount; ++c) {
            const ListCell& cell = line.cells[c];
            item->setText(c, cell.text);
            QFont font = item->font(c);
            font.setBold(cell.bold);
            item->setFont(c, font);
            if (cell.colour != CellColour::Plain)
                item->setForeground(c, QBrush(ColourOf(cell.colour)));
        }
        item->setTextAlignment(CellAmt1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(CellAmt2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TwoColumnListWindow::addEntry(const TwoColumnHalf& half) {
    auto* entry = new QListWidgetItem(NameOf(half), lstAct);
    entry->setData(Qt::UserRole, half.actId > 0 ? half.actId : half.grpId);
    entry->setData(kKindRole, half.actId > 0 ? QStringLiteral("A") : QStringLiteral("G"));
}

void TwoColumnListWindow::FillActList() {
    const int index = LvwPNL->indexOfTopLevelItem(LvwPNL->currentItem());
    // With no current item the index is -1. Lines not made from a row of the run, such as those
    // added for layout, have nothing to open.
    if (index < 0 || index >= lines_.size() || !lines_[index].fromRow) return;
    const TwoColumnListLine& line = lines_[index];
    lstAct->clear();
    const bool left = line.left.isFilled(), right = line.right.isFilled();
    if (!left && !right) return;
    if (left) addEntry(line.left);
    if (right) {
        // The blank entry holds the left side's place when only the right is filled. It carries no
        // id, so OpenActTally ignores it.
        if (!left && emptyLeftEntry_) new QListWidgetItem(QString(), lstAct);
        addEntry(line.right);
    }
    lstAct->show();
    lstAct->setFocus();
    // Selecting the first entry lets the user press Enter at once.
    lstAct->setCurrentRow(0);
}

void TwoColumnListWindow::OpenActTally() {
    const QListWidgetItem* entry = lstAct->currentItem();
    // A missing id reads as 0, which covers the blank entry.
    if (!entry || entry->data(Qt::UserRole).toInt() == 0) return;
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    final_accounts::OpenActTally(entry->data(kKindRole).toString() == QLatin1String("A")
                                     ? DrillTarget::Account
                                     : DrillTarget::Group,
                                 entry->data(Qt::UserRole).toInt());
}

// Sees the keys of the tree and the drill-down list before they do; returning true stops the
// widget from also acting on the key.
bool TwoColumnListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escapePressed();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsEnter(event)) {
        if (watched == LvwPNL) {
            FillActList();
            return true;
        }
        if (watched == lstAct) {
            OpenActTally();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Handles Escape when the focus is elsewhere, for example on the Close button, where the event
// filter is not installed.
void TwoColumnListWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        escapePressed();
    else
        QWidget::keyPressEvent(event);
}

// Escape goes back one step at a time: the first press hides an open drill-down list, the next
// closes the window.
void TwoColumnListWindow::escapePressed() {
    if (lstAct->isVisible())
        lstAct->hide();
    else
        close();
}

}  // namespace accounts::final_accounts
