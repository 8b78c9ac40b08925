#include "accounts/ledgers/frmLedger.h"

#include <QBoxLayout>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/ledgers/account_lookup.h"
#include "core/ui/drill_down.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

using platform::Named;

namespace {

enum Column {
    ColDate,
    ColDocNo,
    ColType,
    ColParticulars,
    ColInner,
    ColDr,
    ColCr,
    ColBal,
    ColTrnId,
    ColDocId,
    ColMdlId,
    ColumnCount
};

QPointer<frmLedger>& SharedInstance() {
    static QPointer<frmLedger> instance;
    return instance;
}

// The source of the window being opened through the screen opener.
LedgerSource& PendingSource() {
    static LedgerSource source;
    return source;
}

QString BlankOr(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString PlainDrCr(double value) {
    return BlankOr(DrCrText(value, PlainAmt));
}

QString PlainOrBlank(double value) {
    return value == 0 ? QStringLiteral(" ") : PlainAmt(value);
}

}  // namespace

frmLedger::frmLedger(const LedgerSource& source, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLedger"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    fill(source);
}

QWidget* frmLedger::Create() {
    return new frmLedger(PendingSource());
}

frmLedger* frmLedger::Instance() {
    return SharedInstance();
}

frmLedger* frmLedger::ShowFor(const LedgerSource& source) {
    QPointer<frmLedger>& instance = SharedInstance();
    if (!instance) {
        PendingSource() = source;
        instance = qobject_cast<frmLedger*>(core::OpenScreenByName(QStringLiteral("frmLedger")));
    }
    if (!instance) {
        instance = new frmLedger(source);
        instance->show();
    }
    instance->raise();
    instance->activateWindow();
    return instance;
}

void frmLedger::buildControls() {
    setWindowTitle(QStringLiteral("Ledger"));
    platform::SetTwipsGeometry(this, 10, 10, 11880, 7200);
    auto* layout = new QVBoxLayout(this);
    lblHdng = Named(new QLabel(this), "lblHdng");
    lvwLedger = Named(new QTreeWidget(this), "lvwLedger");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lblHdng);
    layout->addWidget(lvwLedger, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    lvwLedger->setColumnCount(ColumnCount);
    lvwLedger->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Doc No"), QStringLiteral("Type"),
         QStringLiteral("Particulars"), QStringLiteral("Inner Col"), QStringLiteral("Debit Amt"),
         QStringLiteral("Credit Amt"), QStringLiteral("Balance Amt"), QStringLiteral("TrnId"),
         QStringLiteral("DocId"), QStringLiteral("MdlId")});
    const int widths[] = {1100, 900, 750, 2500, 1300, 1400, 1400, 1600, 0, 0, 0};
    for (int c = 0; c < ColumnCount; ++c) {
        lvwLedger->setColumnWidth(c, platform::TwipsToPixels(widths[c]));
        lvwLedger->setColumnHidden(c, widths[c] == 0);
    }
    lvwLedger->setRootIsDecorated(false);
    lvwLedger->setAllColumnsShowFocus(true);
    lvwLedger->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwLedger->installEventFilter(this);
    connect(lvwLedger, &QTreeWidget::itemClicked, this, [this] { lvwLedger_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmLedger::fill(const LedgerSource& source) {
    const QString format = QStringLiteral("dd-MM-yyyy");
    lblHdng->setText(QStringLiteral("  Ledger of ") + AccountName(source.actId) +
                     QStringLiteral("  From : ") + source.fromDate.toString(format) +
                     QStringLiteral("  To : ") + source.toDate.toString(format) +
                     QStringLiteral("  "));
    LedgerTotals totals;
    for (const LedgerRow& row :
         ReadLedgerRun(QLatin1String(platform::db::cnWork), source.runId, nullptr, source.table)) {
        addRow(row);
        if (!row.narration.isEmpty()) {
            QString narration = row.narration;
            addDetailLine(printing::CrLfToSpace(narration));
        }
        if (!row.chNo.isEmpty()) addDetailLine(row.chBank + QStringLiteral("  Ch.No. ") + row.chNo);
        totals.add(row);
    }
    addTotalLine(QStringLiteral("Period Total"), totals.periodDr, totals.periodCr);
    addTotalLine(QStringLiteral("Grand Total"), totals.grandDr, totals.grandCr);
}

void frmLedger::addRow(const LedgerRow& row) {
    auto* item = new QTreeWidgetItem(lvwLedger);
    item->setText(ColDate, row.docDate.isValid()
                               ? row.docDate.toString(QStringLiteral("dd/MM/yyyy"))
                               : QString());
    item->setText(ColDocNo, row.docNo);
    item->setText(ColType, row.docType);
    item->setText(ColParticulars, row.particulars);
    item->setText(ColInner, PlainDrCr(row.innerCol));
    item->setText(ColDr, PlainOrBlank(row.drAmt));
    item->setText(ColCr, PlainOrBlank(row.crAmt));
    item->setText(ColBal, PlainDrCr(row.balAmt));
    if (row.balAmt < 0) item->setForeground(ColBal, QBrush(Qt::red));
    item->setText(ColTrnId, QString::number(row.trnId));
    item->setText(ColDocId, QString::number(row.docId));
    for (int c : {ColInner, ColDr, ColCr, ColBal})
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void frmLedger::addDetailLine(const QString& particulars) {
    auto* item = new QTreeWidgetItem(lvwLedger);
    for (int c = ColDocNo; c <= ColDocId; ++c) item->setText(c, QStringLiteral(" "));
    item->setText(ColParticulars, particulars);
}

void frmLedger::addTotalLine(const QString& caption, double dr, double cr) {
    auto* item = new QTreeWidgetItem(lvwLedger);
    for (int c = ColDocNo; c <= ColDocId; ++c) item->setText(c, QStringLiteral(" "));
    item->setText(ColInner, caption);
    item->setText(ColDr, PlainAmt(dr));
    item->setText(ColCr, PlainAmt(cr));
    QFont bold = item->font(ColInner);
    bold.setBold(true);
    for (int c : {ColInner, ColDr, ColCr}) {
        item->setFont(c, bold);
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmLedger::lvwLedger_Click() {
    const QTreeWidgetItem* item = lvwLedger->currentItem();
    if (!item) return;
    const qint32 trnId = item->text(ColTrnId).trimmed().toInt();
    const qint16 docId = static_cast<qint16>(item->text(ColDocId).trimmed().toInt());
    core::ShowActSrcDoc(trnId, docId, QLatin1String(platform::db::cnYear),
                        QLatin1String(platform::db::cnMst));
}

bool frmLedger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwLedger && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lvwLedger_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace accounts::ledgers
