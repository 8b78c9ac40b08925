#include "masters/products/frmUnitMaster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "masters/products/frmUnitEntry.h"
#include "masters/products/unit_records.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;

namespace {

frmUnitMaster::EntryResponder& entryResponder() {
    static frmUnitMaster::EntryResponder answer;
    return answer;
}

enum Button { kNew, kEdit, kDelete, kPrint, kClose };
constexpr int kIdColumn = 2;
const QString kValidation = QStringLiteral("Validation Message");

}  // namespace

frmUnitMaster::frmUnitMaster(QWidget* parent) : QWidget(parent) {
    buildControls();
    FillList();
}

void frmUnitMaster::setEntryResponder(EntryResponder responder) {
    entryResponder() = std::move(responder);
}

void frmUnitMaster::buildControls() {
    setObjectName(QStringLiteral("frmUnitMaster"));
    setWindowTitle(QStringLiteral("Unit Master"));
    lvwUnitMst = new QTreeWidget(this);
    lvwUnitMst->setObjectName(QStringLiteral("lvwUnitMst"));
    lvwUnitMst->setRootIsDecorated(false);
    lvwUnitMst->setAllColumnsShowFocus(true);
    lvwUnitMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwUnitMst->setHeaderLabels({QStringLiteral("Unit Name"), QStringLiteral("Unit's Short Name"),
                                 QStringLiteral("Unit Id")});
    lvwUnitMst->setColumnWidth(0, platform::TwipsToPixels(3400));
    lvwUnitMst->setColumnWidth(1, platform::TwipsToPixels(2000));
    lvwUnitMst->setColumnHidden(kIdColumn, true);
    lvwUnitMst->header()->setSectionsClickable(true);
    connect(lvwUnitMst->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwUnitMst->sortItems(column, Qt::AscendingOrder); });
    lvwUnitMst->installEventFilter(this);
    lblUnitId = new QLabel(this);
    lblUnitId->setObjectName(QStringLiteral("lblUnitId"));
    lblUnitId->hide();
    const char* captions[] = {"&New", "&Edit", "&Delete", "&Print", "&Close"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwUnitMst, 1);
    layout->addLayout(buttons);
    connect(Command1[kNew], &QPushButton::clicked, this, &frmUnitMaster::New_Click);
    connect(Command1[kEdit], &QPushButton::clicked, this, &frmUnitMaster::Edit_Click);
    connect(Command1[kDelete], &QPushButton::clicked, this, &frmUnitMaster::Delete_Click);
    connect(Command1[kPrint], &QPushButton::clicked, this, &frmUnitMaster::Print_Click);
    connect(Command1[kClose], &QPushButton::clicked, this, &frmUnitMaster::Close_Click);
    // Close is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, Command1[kClose], &QPushButton::click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 1000, 6105, 6135);
}

void frmUnitMaster::FillList() {
    lvwUnitMst->setSortingEnabled(false);
    lvwUnitMst->clear();
    QList<UnitRow> rows;
    if (const auto read = ListUnits(&rows); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    else if (rows.isEmpty())
        MsgBox(QStringLiteral("There is no record in the Unit master"), platform::vbInformation);
    for (const UnitRow& row : rows)
        new QTreeWidgetItem(lvwUnitMst, {row.unitName, row.unitSName, QString::number(row.unitId)});
    if (lvwUnitMst->topLevelItemCount() > 0)
        lvwUnitMst->setCurrentItem(lvwUnitMst->topLevelItem(0));
    const bool any = lvwUnitMst->topLevelItemCount() > 0;
    Command1[kEdit]->setEnabled(any);
    Command1[kDelete]->setEnabled(any);
}

QString frmUnitMaster::SelectedUnitId() const {
    const QTreeWidgetItem* item = lvwUnitMst->currentItem();
    return item ? item->text(kIdColumn) : QString();
}

void frmUnitMaster::OpenEntry(const QString& unitId) {
    lblUnitId->setText(unitId);
    {
        frmUnitEntry entry(lblUnitId->text(), this);
        if (entryResponder())
            entryResponder()(entry);
        else
            entry.exec();
    }
    FillList();
    lvwUnitMst->setFocus();
}

void frmUnitMaster::New_Click() {
    OpenEntry(QString());
}

void frmUnitMaster::Edit_Click() {
    const QString id = SelectedUnitId();
    if (!id.isEmpty()) OpenEntry(id);
}

// A unit still named by a product or by a line of any year stays, so that
// no row is left pointing at a unit that is gone.
bool frmUnitMaster::RefuseUsedUnit(qint32 unitId) {
    const UnitUsage usage = CheckUnitUsage(unitId, core::ctx().intNewId);
    if (usage.verdict == UnitUsage::Free) return false;
    if (usage.verdict == UnitUsage::Used)
        MsgBox(QStringLiteral("Can't Delete. Some Tranactions are using this entry."),
               platform::vbCritical, kValidation);
    else
        platform::ErrorBox(
            QStringLiteral("(Deleting) The year's file %1 could not be read, so the unit's use "
                           "cannot be checked. The unit is not deleted.")
                .arg(usage.dbName),
            platform::vbCritical, QStringLiteral("Informative message"));
    lvwUnitMst->setFocus();
    return true;
}

void frmUnitMaster::Delete_Click() {
    const QString id = SelectedUnitId();
    if (id.isEmpty()) return;
    const qint32 unitId = id.toInt();
    if (RefuseUsedUnit(unitId)) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) != platform::vbYes) {
        lvwUnitMst->setFocus();
        return;
    }
    if (const auto deleted = DeleteUnit(unitId); !deleted)
        core::ShowInfoError(QStringLiteral("(Deleting) "), deleted.error());
    FillList();
    lvwUnitMst->setFocus();
}

void frmUnitMaster::Print_Click() {
    report_ = core::OpenScreenByName(QStringLiteral("RptUnitMst"));
}

void frmUnitMaster::Close_Click() {
    if (report_) report_->close();
    close();
}

bool frmUnitMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwUnitMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (Command1[kDelete]->isEnabled()) Delete_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace products
