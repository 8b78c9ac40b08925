/*
 * Runs a list window with New, Edit, Delete, Print and Close, shaped by a MasterListLayout. The
 * work on the records themselves is left to readRows, openEntry, mayEdit, mayDelete and
 * deleteRecord. The chosen record is known by the id in the last, hidden column, which chosenId
 * reads for editing and deleting. After an entry dialog or a confirmed deletion reload reads
 * everything again, and it also sets whether Edit and Delete can be used.
 */
#include "core/ui/master_list_frame.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace core {

using platform::MsgBox;

namespace {
// Positions in Command1 and in the captions of buildButtons, so the three orders must agree:
// kDelete is 2, and Command1(2) shows "&Delete".
enum Button { kNew, kEdit, kDelete, kPrint, kClose };
}  // namespace

MasterListFrame::MasterListFrame(const MasterListLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
    setObjectName(QString::fromLatin1(layout_.objectName));
    setWindowTitle(QString::fromLatin1(layout_.title));
    // The list comes before the buttons because buildButtons also lays out the window and puts
    // list_ into it.
    buildList();
    idLabel_ = new QLabel(this);
    idLabel_->setObjectName(QString::fromLatin1(layout_.idLabelName));
    idLabel_->hide();
    buildButtons();
    platform::InstallEnterAsTab(this);
    const QRect& at = layout_.geometry;
    platform::SetTwipsGeometry(this, at.x(), at.y(), at.width(), at.height());
}

void MasterListFrame::buildList() {
    list_ = new QTreeWidget(this);
    list_->setObjectName(QString::fromLatin1(layout_.listName));
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(layout_.allColumnsShowFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHeaderLabels(layout_.headers);
    for (int i = 0; i < layout_.widths.size(); ++i)
        list_->setColumnWidth(i, platform::TwipsToPixels(layout_.widths[i]));
    for (int column : layout_.hiddenColumns) list_->setColumnHidden(column, true);
    // The last heading is the id's by convention: with four headings, column 3 is hidden here and
    // read by chosenId.
    list_->setColumnHidden(layout_.headers.size() - 1, true);
    if (layout_.headerSort != MasterListLayout::HeaderSort::None) {
        list_->header()->setSectionsClickable(true);
        connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
            if (layout_.headerSort == MasterListLayout::HeaderSort::Kept)
                list_->setSortingEnabled(true);
            list_->sortItems(column, Qt::AscendingOrder);
        });
    }
    // The list gets key presses before this window does, so the Delete key is caught by a filter
    // on it.
    list_->installEventFilter(this);
}

void MasterListFrame::buildButtons() {
    const char* captions[] = {"&New", "&Edit", "&Delete", "&Print", layout_.closeCaption};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    connect(Command1[kNew], &QPushButton::clicked, this, [this] { runEntry(QString()); });
    connect(Command1[kEdit], &QPushButton::clicked, this, &MasterListFrame::editChosen);
    connect(Command1[kDelete], &QPushButton::clicked, this, &MasterListFrame::deleteChosen);
    connect(Command1[kPrint], &QPushButton::clicked, this, &MasterListFrame::print);
    connect(Command1[kClose], &QPushButton::clicked, this, &MasterListFrame::closeWindow);
    if (!layout_.escapeCloses) return;
    // Close is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape counts only while the focus is in this window or its children, so that it does not
    // close this list from another screen.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, Command1[kClose], &QPushButton::click);
}

// With plainBoxes the tag is left out and the window's title heads the box.
void MasterListFrame::showFailure(const QString& tag, const platform::db::DbError& error) {
    if (layout_.plainBoxes)
        platform::ErrorBox(error.description, platform::vbCritical, windowTitle());
    else
        ShowInfoError(tag, error);
}

void MasterListFrame::reload(bool tellEmpty) {
    // With sorting on, each added row would be moved to its sorted place; off, the rows stand in
    // the order readRows gives them.
    list_->setSortingEnabled(false);
    list_->clear();
    QList<QStringList> rows;
    // A failed read is reported as a failure and not also as an empty list.
    if (const auto read = readRows(&rows); !read) {
        showFailure(QStringLiteral("(Listing) "), read.error());
    } else if (rows.isEmpty() && tellEmpty) {
        MsgBox(QString::fromLatin1(layout_.emptyText),
               layout_.plainBoxes ? platform::vbOKOnly : platform::vbInformation);
    }
    for (const QStringList& row : rows) new QTreeWidgetItem(list_, row);
    const bool any = list_->topLevelItemCount() > 0;
    if (any) list_->setCurrentItem(list_->topLevelItem(0));
    Command1[kEdit]->setEnabled(any);
    Command1[kDelete]->setEnabled(any);
}

QString MasterListFrame::chosenId() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return item ? item->text(layout_.headers.size() - 1) : QString();
}

void MasterListFrame::runEntry(const QString& id) {
    // The hidden label holds the id of the record being entered; it is empty for a new one.
    idLabel_->setText(id);
    openEntry(idLabel_->text());
    reload();
    list_->setFocus();
}

void MasterListFrame::editChosen() {
    const QString id = chosenId();
    // An empty list gives an empty id, which is stopped here before it could open the dialog as a
    // new entry.
    if (!id.isEmpty() && mayEdit(id.toInt())) runEntry(id);
}

void MasterListFrame::deleteChosen() {
    const QString id = chosenId();
    if (id.isEmpty() || !mayDelete(id.toInt())) return;
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) == platform::vbYes) {
        if (const auto deleted = deleteRecord(id.toInt()); !deleted)
            showFailure(QStringLiteral("(Deleting) "), deleted.error());
        // Done after a failed deletion too, so that the list shows what is stored.
        reload();
    }
    list_->setFocus();
}

// Tells why a deletion is refused: the entry is in use, or the use could not be checked, which
// refuses as well. `what` fills both %2 places, so "group" gives "group's use" and "The group is
// not deleted".
void MasterListFrame::tellInUse(bool yearUnreadable, const QString& dbName, const QString& what) {
    if (!yearUnreadable)
        MsgBox(QStringLiteral("Can't Delete. Some Tranactions are using this entry."),
               platform::vbCritical, QStringLiteral("Validation Message"));
    else
        platform::ErrorBox(QStringLiteral("(Deleting) The year's file %1 could not be read, so the "
                                          "%2's use cannot be checked. The %2 is not deleted.")
                               .arg(dbName, what),
                           platform::vbCritical, QStringLiteral("Informative message"));
    // A refusal by mayDelete makes deleteChosen return before its own setFocus, so the focus is
    // given back here when the message comes from there.
    list_->setFocus();
}

void MasterListFrame::print() {
    // Without a report screen in the layout the Print button does nothing; otherwise the opened
    // screen is remembered for closeWindow.
    if (layout_.reportScreen) report_ = OpenScreenByName(QString::fromLatin1(layout_.reportScreen));
}

void MasterListFrame::closeWindow() {
    // The report opened from this list is closed along with it.
    if (report_) report_->close();
    close();
}

bool MasterListFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // A disabled Delete button means that the list is empty. The key is taken in either case,
        // so the list itself does not act on it.
        if (Command1[kDelete]->isEnabled()) deleteChosen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace core
