#include "sales/trade/frmTermMaster.h"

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
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "sales/trade/frmTermEntry.h"
#include "sales/trade/term_records.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

frmTermMaster::EntryResponder& entryResponder() {
    static frmTermMaster::EntryResponder answer;
    return answer;
}

enum Button { kNew, kEdit, kDelete, kPrint, kClose };
constexpr int kIdColumn = 2;

}  // namespace

frmTermMaster::frmTermMaster(QWidget* parent) : QWidget(parent) {
    buildControls();
    PopTermList();
}

void frmTermMaster::setEntryResponder(EntryResponder responder) {
    entryResponder() = std::move(responder);
}

void frmTermMaster::buildControls() {
    setObjectName(QStringLiteral("frmTermMaster"));
    setWindowTitle(QStringLiteral("Term Master"));
    lvwTermMst = new QTreeWidget(this);
    lvwTermMst->setObjectName(QStringLiteral("lvwTermMst"));
    lvwTermMst->setRootIsDecorated(false);
    lvwTermMst->setAllColumnsShowFocus(true);
    lvwTermMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwTermMst->setHeaderLabels(
        {QStringLiteral("Sr. No."), QStringLiteral("Term Name"), QStringLiteral("Term Id")});
    lvwTermMst->setColumnWidth(0, platform::TwipsToPixels(1000));
    lvwTermMst->setColumnWidth(1, platform::TwipsToPixels(3900));
    lvwTermMst->setColumnHidden(kIdColumn, true);
    lvwTermMst->header()->setSectionsClickable(true);
    connect(lvwTermMst->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwTermMst->setSortingEnabled(true);
        lvwTermMst->sortItems(column, Qt::AscendingOrder);
    });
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
    connect(Command1[kNew], &QPushButton::clicked, this, [this] { OpenEntry(QString()); });
    connect(Command1[kEdit], &QPushButton::clicked, this, [this] {
        const QString id = SelectedTermId();
        if (!id.isEmpty()) OpenEntry(id);
    });
    connect(Command1[kDelete], &QPushButton::clicked, this, &frmTermMaster::DelTerm);
    connect(Command1[kPrint], &QPushButton::clicked, this, &frmTermMaster::Print_Click);
    connect(Command1[kClose], &QPushButton::clicked, this, &frmTermMaster::Close_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, Command1[kClose], &QPushButton::click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 1000, 5805, 6135);
}

void frmTermMaster::PopTermList() {
    lvwTermMst->setSortingEnabled(false);
    lvwTermMst->clear();
    QList<TermRow> rows;
    if (const auto read = ListTerms(&rows); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    else if (rows.isEmpty())
        MsgBox(QStringLiteral("There is no record in the Term master"), platform::vbInformation);
    int serial = 0;
    for (const TermRow& row : rows)
        new QTreeWidgetItem(lvwTermMst,
                            {QString::number(++serial), row.termName, QString::number(row.termId)});
    const bool any = lvwTermMst->topLevelItemCount() > 0;
    if (any) lvwTermMst->setCurrentItem(lvwTermMst->topLevelItem(0));
    Command1[kEdit]->setEnabled(any);
    Command1[kDelete]->setEnabled(any);
}

QString frmTermMaster::SelectedTermId() const {
    const QTreeWidgetItem* item = lvwTermMst->currentItem();
    return item ? item->text(kIdColumn) : QString();
}

void frmTermMaster::OpenEntry(const QString& termId) {
    lblTermId->setText(termId);
    {
        frmTermEntry entry(lblTermId->text(), this);
        if (entryResponder())
            entryResponder()(entry);
        else
            entry.exec();
    }
    PopTermList();
    lvwTermMst->setFocus();
}

// A term listed by a quotation of any year stays, so that no quotation is
// left naming a term that is gone.
bool frmTermMaster::RefuseUsedTerm(qint32 termId) {
    const TermUsage usage = CheckTermUsage(termId, core::ctx().intNewId);
    if (usage.verdict == TermUsage::Free) return false;
    if (usage.verdict == TermUsage::Used)
        MsgBox(QStringLiteral("Can't Delete. Some Tranactions are using this entry."),
               platform::vbCritical, QStringLiteral("Validation Message"));
    else
        platform::ErrorBox(
            QStringLiteral("(Deleting) The year's file %1 could not be read, so the term's use "
                           "cannot be checked. The term is not deleted.")
                .arg(usage.dbName),
            platform::vbCritical, QStringLiteral("Informative message"));
    lvwTermMst->setFocus();
    return true;
}

void frmTermMaster::DelTerm() {
    const QString id = SelectedTermId();
    if (id.isEmpty()) return;
    const qint32 termId = id.toInt();
    if (RefuseUsedTerm(termId)) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation Message")) == platform::vbYes) {
        if (const auto deleted = DeleteTerm(termId); !deleted)
            core::ShowInfoError(QStringLiteral("(Deleting) "), deleted.error());
        PopTermList();
    }
    lvwTermMst->setFocus();
}

void frmTermMaster::Print_Click() {
    report_ = core::OpenScreenByName(QStringLiteral("RptTermMst"));
}

void frmTermMaster::Close_Click() {
    if (report_) report_->close();
    close();
}

bool frmTermMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwTermMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (Command1[kDelete]->isEnabled()) DelTerm();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sales::trade
