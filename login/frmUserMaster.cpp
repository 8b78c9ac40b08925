#include "login/frmUserMaster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/main_window.h"
#include "core/ui/screen_registry.h"
#include "login/frmUserEntry.h"
#include "login/user_master.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using platform::ErrorBox;
using platform::MsgBox;

namespace {

frmUserMaster::EntryResponder& entryResponder() {
    static frmUserMaster::EntryResponder answer;
    return answer;
}

enum Button { kNew, kEdit, kDelete, kPrint, kClose };

}  // namespace

frmUserMaster::frmUserMaster(QWidget* parent) : QWidget(parent) {
    buildControls();
    FillList(true);
}

void frmUserMaster::setEntryResponder(EntryResponder responder) {
    entryResponder() = std::move(responder);
}

void frmUserMaster::buildControls() {
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(QStringLiteral("User Master"));
    lvwTermMst = new QTreeWidget(this);
    lvwTermMst->setObjectName(QStringLiteral("lvwTermMst"));
    lvwTermMst->setRootIsDecorated(false);
    lvwTermMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwTermMst->setHeaderLabels({QStringLiteral("Sr. No."), QStringLiteral("User Name"),
                                 QStringLiteral("User Short Name"), QStringLiteral("User Id")});
    const int widths[] = {700, 2500, 2500};
    for (int i = 0; i < 3; ++i) lvwTermMst->setColumnWidth(i, platform::TwipsToPixels(widths[i]));
    lvwTermMst->setColumnHidden(3, true);
    lvwTermMst->header()->setSectionsClickable(true);
    connect(lvwTermMst->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwTermMst->sortItems(column, Qt::AscendingOrder); });
    lvwTermMst->installEventFilter(this);
    lblTermId = new QLabel(this);
    lblTermId->setObjectName(QStringLiteral("lblTermId"));
    lblTermId->hide();
    const char* captions[] = {"&New", "&Edit", "&Delete", "&Print", "&Close"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwTermMst, 1);
    layout->addLayout(buttons);
    connect(Command1[kNew], &QPushButton::clicked, this, &frmUserMaster::New_Click);
    connect(Command1[kEdit], &QPushButton::clicked, this, &frmUserMaster::Edit_Click);
    connect(Command1[kDelete], &QPushButton::clicked, this, &frmUserMaster::Delete_Click);
    connect(Command1[kPrint], &QPushButton::clicked, this, &frmUserMaster::Print_Click);
    connect(Command1[kClose], &QPushButton::clicked, this, &QWidget::close);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2800, 500, 6480, 6135);
}

void frmUserMaster::FillList(bool tellEmpty) {
    lvwTermMst->setSortingEnabled(false);
    lvwTermMst->clear();
    QList<UserRow> rows;
    if (const auto read = ListUsers(core::ctx().intNewId, &rows); !read)
        ErrorBox(read.error().description, platform::vbCritical, windowTitle());
    else if (rows.isEmpty() && tellEmpty)
        MsgBox(QStringLiteral("There is no record in the User master"));
    int serial = 0;
    for (const UserRow& row : rows)
        new QTreeWidgetItem(lvwTermMst, {QString::number(++serial), row.userName, row.userSName,
                                         QString::number(row.userId)});
    if (lvwTermMst->topLevelItemCount() > 0)
        lvwTermMst->setCurrentItem(lvwTermMst->topLevelItem(0));
    const bool any = lvwTermMst->topLevelItemCount() > 0;
    Command1[kEdit]->setEnabled(any);
    Command1[kDelete]->setEnabled(any);
}

QString frmUserMaster::SelectedUserId() const {
    const QTreeWidgetItem* item = lvwTermMst->currentItem();
    return item ? item->text(3) : QString();
}

void frmUserMaster::OpenEntry(const QString& termId) {
    lblTermId->setText(termId);
    {
        frmUserEntry entry(termId, this);
        if (entryResponder())
            entryResponder()(entry);
        else
            entry.exec();
    }
    FillList();
    lvwTermMst->setFocus();
}

void frmUserMaster::New_Click() {
    OpenEntry(QString());
}

void frmUserMaster::Edit_Click() {
    const QString id = SelectedUserId();
    if (!id.isEmpty()) OpenEntry(id);
}

void frmUserMaster::Delete_Click() {
    const QString id = SelectedUserId();
    if (id.isEmpty()) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) == platform::vbYes) {
        if (const auto deleted = DeleteUser(static_cast<qint16>(id.toInt())); !deleted)
            ErrorBox(deleted.error().description, platform::vbCritical, windowTitle());
        FillList();
    }
    lvwTermMst->setFocus();
}

void frmUserMaster::Print_Click() {
    // The master-list report is a screen of its own, opened by name when the
    // program has it.
    const core::ScreenEntry* report = core::FindScreen(QStringLiteral("RptTermMst"));
    if (!report) return;
    core::ctx().intDocId = 3;
    QWidget* screen = report->factory({0, QStringLiteral("User Master Report"), {}});
    if (!screen) return;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowTitle(QStringLiteral("User Master Report"));
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
}

bool frmUserMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwTermMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && Command1[kDelete]->isEnabled()) {
        Delete_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace login
