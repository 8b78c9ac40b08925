#include "sales/trade/frmMsgMaster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "sales/trade/frmMsgEntry.h"
#include "sales/trade/message_records.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

frmMsgMaster::EntryResponder& entryResponder() {
    static frmMsgMaster::EntryResponder answer;
    return answer;
}

enum Button { kNew, kEdit, kDelete, kPrint, kClose };
constexpr int kIdColumn = 3;

}  // namespace

frmMsgMaster::frmMsgMaster(QWidget* parent) : QWidget(parent) {
    buildControls();
    PopMsgList();
}

void frmMsgMaster::setEntryResponder(EntryResponder responder) {
    entryResponder() = std::move(responder);
}

void frmMsgMaster::buildControls() {
    setObjectName(QStringLiteral("frmMsgMaster"));
    setWindowTitle(QStringLiteral("Message Master"));
    lvwCrdMst = new QTreeWidget(this);
    lvwCrdMst->setObjectName(QStringLiteral("lvwCrdMst"));
    lvwCrdMst->setRootIsDecorated(false);
    lvwCrdMst->setAllColumnsShowFocus(true);
    lvwCrdMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwCrdMst->setHeaderLabels({QStringLiteral("SrNo"), QStringLiteral("Message."),
                                QStringLiteral("Document Name"), QStringLiteral("Card Id")});
    lvwCrdMst->setColumnWidth(0, platform::TwipsToPixels(1000));
    lvwCrdMst->setColumnWidth(1, platform::TwipsToPixels(4500));
    lvwCrdMst->setColumnHidden(2, true);
    lvwCrdMst->setColumnHidden(kIdColumn, true);
    lvwCrdMst->installEventFilter(this);
    lblCrdId = new QLabel(this);
    lblCrdId->setObjectName(QStringLiteral("lblCrdId"));
    lblCrdId->hide();
    const char* captions[] = {"&New", "&Edit", "&Delete", "&Print", "C&lose"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwCrdMst, 1);
    layout->addLayout(buttons);
    connect(Command1[kNew], &QPushButton::clicked, this, [this] { OpenEntry(QString()); });
    connect(Command1[kEdit], &QPushButton::clicked, this, &frmMsgMaster::Edit_Click);
    connect(Command1[kDelete], &QPushButton::clicked, this, &frmMsgMaster::DelMsg);
    // Print is there and prints nothing: the list has no report.
    connect(Command1[kClose], &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, Command1[kClose], &QPushButton::click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 1000, 6405, 6135);
}

void frmMsgMaster::PopMsgList() {
    lvwCrdMst->setSortingEnabled(false);
    lvwCrdMst->clear();
    QList<MessageRow> rows;
    if (const auto read = ListMessages(core::ctx().intNewId, &rows); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    else if (rows.isEmpty())
        MsgBox(QStringLiteral("There is no record in the Card Master"), platform::vbInformation);
    int serial = 0;
    for (const MessageRow& row : rows)
        new QTreeWidgetItem(lvwCrdMst,
                            {QString::number(++serial), row.msg, MessageDocumentName(row.docId),
                             QString::number(row.msgMstId)});
    const bool any = lvwCrdMst->topLevelItemCount() > 0;
    if (any) lvwCrdMst->setCurrentItem(lvwCrdMst->topLevelItem(0));
    Command1[kEdit]->setEnabled(any);
    Command1[kDelete]->setEnabled(any);
}

QString frmMsgMaster::SelectedMsgId() const {
    const QTreeWidgetItem* item = lvwCrdMst->currentItem();
    return item ? item->text(kIdColumn) : QString();
}

void frmMsgMaster::OpenEntry(const QString& msgId) {
    lblCrdId->setText(msgId);
    {
        frmMsgEntry entry(lblCrdId->text(), this);
        if (entryResponder())
            entryResponder()(entry);
        else
            entry.exec();
    }
    PopMsgList();
    lvwCrdMst->setFocus();
}

void frmMsgMaster::Edit_Click() {
    const QString id = SelectedMsgId();
    if (id.isEmpty()) return;
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    OpenEntry(id);
}

void frmMsgMaster::DelMsg() {
    const QString id = SelectedMsgId();
    if (id.isEmpty()) return;
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    const qint32 msgId = id.toInt();
    if (IsReservedMessage(msgId)) {
        MsgBox(QStringLiteral("Can't delete. First 10 messages are reserved."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) == platform::vbYes) {
        if (const auto deleted = DeleteMessage(msgId); !deleted)
            core::ShowInfoError(QStringLiteral("(Deleting) "), deleted.error());
        PopMsgList();
    }
    lvwCrdMst->setFocus();
}

bool frmMsgMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwCrdMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (Command1[kDelete]->isEnabled()) DelMsg();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sales::trade
