/*
 * Shows the extra product fields in a tree and runs their adding, editing and deleting. New, Edit
 * and a confirmed Delete end in FillList, which reads the fields again, sorts them by the column
 * last clicked and makes the first row current, so the earlier selection is not kept. A row's id
 * sits in a hidden column that SelectedId reads; an empty id tells Edit and Delete there is no
 * row, but tells OpenEntry to start a new field. OpenEntry runs the dialog itself or hands it to a
 * responder shared by all windows of this class.
 */
#include "masters/products/frmPrdExtFldMst.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "masters/products/PrdExtFldMstEntry.h"
#include "masters/products/extra_fields.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;

namespace {

// A function's static is built on first use and shared by every window. It starts empty, which
// OpenEntry takes as the order to run the real dialog.
frmPrdExtFldMst::EntryResponder& entryResponder() {
    static frmPrdExtFldMst::EntryResponder answer;
    return answer;
}

constexpr int kIdColumn = 1;

QPushButton* newButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmPrdExtFldMst::frmPrdExtFldMst(QWidget* parent) : QWidget(parent) {
    buildControls();
    FillList();
}

void frmPrdExtFldMst::setEntryResponder(EntryResponder responder) {
    entryResponder() = std::move(responder);
}

void frmPrdExtFldMst::buildControls() {
    setObjectName(QStringLiteral("frmPrdExtFldMst"));
    setWindowTitle(QStringLiteral("Product Extra Field Master"));
    lvwPrdExtFldMst = new QTreeWidget(this);
    lvwPrdExtFldMst->setObjectName(QStringLiteral("lvwPrdExtFldMst"));
    lvwPrdExtFldMst->setRootIsDecorated(false);
    lvwPrdExtFldMst->setAllColumnsShowFocus(true);
    lvwPrdExtFldMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwPrdExtFldMst->setHeaderLabels({QStringLiteral("Product Field Name"), QStringLiteral("Id")});
    lvwPrdExtFldMst->setColumnWidth(0, platform::TwipsToPixels(5000));
    lvwPrdExtFldMst->setColumnHidden(kIdColumn, true);
    // The header sends sectionClicked only for clickable sections, so the sorting connected next
    // depends on this.
    lvwPrdExtFldMst->header()->setSectionsClickable(true);
    // The order is ascending however often the heading is clicked. The column is kept because
    // FillList sorts by it again after reloading.
    connect(lvwPrdExtFldMst->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortColumn_ = column;
        lvwPrdExtFldMst->sortItems(column, Qt::AscendingOrder);
    });
    lvwPrdExtFldMst->installEventFilter(this);
    lblextmstid = new QLabel(this);
    lblextmstid->setObjectName(QStringLiteral("lblextmstid"));
    lblextmstid->hide();
    cmdnew = newButton(this, "cmdnew", "&New");
    cmdedit = newButton(this, "cmdedit", "&Edit");
    cmddelete = newButton(this, "cmddelete", "&Delete");
    cmdclose = newButton(this, "cmdclose", "&Close");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdnew, cmdedit, cmddelete, cmdclose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwPrdExtFldMst, 1);
    layout->addLayout(buttons);
    connect(cmdnew, &QPushButton::clicked, this, &frmPrdExtFldMst::cmdnew_Click);
    connect(cmdedit, &QPushButton::clicked, this, &frmPrdExtFldMst::cmdedit_Click);
    connect(cmddelete, &QPushButton::clicked, this, &frmPrdExtFldMst::cmddelete_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3500, 1500, 5685, 6135);
}

void frmPrdExtFldMst::FillList() {
    // Sorting stays off while rows are added, so none moves during the fill; sortItems below
    // orders them once.
    lvwPrdExtFldMst->setSortingEnabled(false);
    lvwPrdExtFldMst->clear();
    QList<ExtraField> fields;
    if (const auto read = ListExtraFields(&fields); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    for (const ExtraField& field : fields)
        new QTreeWidgetItem(lvwPrdExtFldMst, {field.name, QString::number(field.id)});
    cmdnew->setEnabled(true);
    const bool any = !fields.isEmpty();
    cmdedit->setEnabled(any);
    // With no rows there is no current item, SelectedId gives an empty id, and Delete, which stays
    // enabled, does nothing.
    if (!any) return;
    lvwPrdExtFldMst->sortItems(sortColumn_, Qt::AscendingOrder);
    lvwPrdExtFldMst->setCurrentItem(lvwPrdExtFldMst->topLevelItem(0));
}

QString frmPrdExtFldMst::SelectedId() const {
    const QTreeWidgetItem* item = lvwPrdExtFldMst->currentItem();
    return item ? item->text(kIdColumn) : QString();
}

// An empty id opens a new field, another id that field. The list is reloaded however the dialog
// was left, since its result is not looked at here.
void frmPrdExtFldMst::OpenEntry(const QString& id) {
    lblextmstid->setText(id);
    {
        PrdExtFldMstEntry entry(lblextmstid->text(), this);
        if (entryResponder())
            entryResponder()(entry);
        else
            entry.exec();
    }
    FillList();
    lvwPrdExtFldMst->setFocus();
}

void frmPrdExtFldMst::cmdnew_Click() {
    OpenEntry(QString());
}

void frmPrdExtFldMst::cmdedit_Click() {
    const QString id = SelectedId();
    // Without this test, Edit with no current row would pass an empty id and open the dialog as
    // New does.
    if (!id.isEmpty()) OpenEntry(id);
}

void frmPrdExtFldMst::cmddelete_Click() {
    const QString id = SelectedId();
    if (id.isEmpty()) return;
    lblextmstid->setText(id);
    // No is the default button, so a hasty Enter keeps the field.
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion,
               QStringLiteral("Confirmation Message")) == platform::vbYes) {
        if (const auto deleted = DeleteExtraField(id.toInt()); !deleted)
            core::ShowInfoError(QStringLiteral("(Deleting) "), deleted.error());
        FillList();
    }
    lvwPrdExtFldMst->setFocus();
}

// The Delete key in the list takes the same path as the button, question included. Returning true
// keeps the key from the tree itself.
bool frmPrdExtFldMst::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwPrdExtFldMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmddelete_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace products
