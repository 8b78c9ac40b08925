/*
 * Gives the ledger lists their common frame. The constructor turns a table of columns into the
 * list, the windows built on it add their lines through AddLine, and a click or Enter reads the
 * two ids back from the current line's cells to open its document. The cell texts are the only
 * link between a line and its document, so the two column numbers given to the constructor must
 * match the columns that are filled.
 */
#include "accounts/ledgers/LedgerListWindow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/ledgers/account_lookup.h"
#include "core/ui/drill_down.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts::ledgers {

using platform::Named;

LedgerListWindow::LedgerListWindow(const QString& name, const QString& caption,
                                   const QList<ListColumn>& columns, int trnIdColumn,
                                   int docIdColumn, QWidget* parent)
    : QWidget(parent), trnIdColumn_(trnIdColumn), docIdColumn_(docIdColumn) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    platform::SetTwipsGeometry(this, 10, 10, 11880, 7200);
    auto* layout = new QVBoxLayout(this);
    lblHdng = Named(new QLabel(this), "lblHdng");
    lvwLedger = Named(new QTreeWidget(this), "lvwLedger");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lblHdng);
    layout->addWidget(lvwLedger, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    lvwLedger->setColumnCount(columns.size());
    QStringList headings;
    for (const ListColumn& column : columns) headings << QLatin1String(column.heading);
    lvwLedger->setHeaderLabels(headings);
    for (int c = 0; c < columns.size(); ++c) {
        lvwLedger->setColumnWidth(c, platform::TwipsToPixels(columns[c].widthTwips));
        // A hidden column still holds its text, which is how the ids travel with a line unseen.
        lvwLedger->setColumnHidden(c, columns[c].widthTwips == 0);
        // This aligns the heading alone; the cells of a line need their own alignment.
        if (columns[c].right)
            lvwLedger->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    lvwLedger->setRootIsDecorated(false);
    lvwLedger->setAllColumnsShowFocus(true);
    lvwLedger->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwLedger->installEventFilter(this);
    connect(lvwLedger, &QTreeWidget::itemClicked, this, [this] { lvwLedger_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here so that the ShowShared template does not draw the screen registry into the header.
// On a null result ShowShared creates the window itself.
QWidget* LedgerListWindow::OpenByName(const QString& name) {
    return core::OpenScreenByName(name);
}

void LedgerListWindow::SetHeading(const LedgerSource& source, const QString& dateFormat) {
    lblHdng->setText(QStringLiteral("  Ledger of ") + AccountName(source.actId) +
                     QStringLiteral("  From : ") + source.fromDate.toString(dateFormat) +
                     QStringLiteral("  To : ") + source.toDate.toString(dateFormat) +
                     QStringLiteral("  "));
}

QTreeWidgetItem* LedgerListWindow::AddLine() {
    auto* item = new QTreeWidgetItem(lvwLedger);
    // Starts at 1 because column 0 is the date. A blank id cell reads as 0 in lvwLedger_Click.
    for (int c = 1; c < lvwLedger->columnCount(); ++c) item->setText(c, QStringLiteral(" "));
    return item;
}

void LedgerListWindow::SetBold(QTreeWidgetItem* item, std::initializer_list<int> columns) {
    for (int c : columns) {
        // Starts from the cell's present font, so that its other properties stay.
        QFont bold = item->font(c);
        bold.setBold(true);
        item->setFont(c, bold);
    }
}

void LedgerListWindow::lvwLedger_Click() {
    const QTreeWidgetItem* item = lvwLedger->currentItem();
    if (!item) return;
    const qint32 trnId = item->text(trnIdColumn_).trimmed().toInt();
    // Text that is no number gives 0. The document id is narrowed to 16 bits, so it has to stay
    // within 32767.
    const qint16 docId = static_cast<qint16>(item->text(docIdColumn_).trimmed().toInt());
    core::ShowActSrcDoc(trnId, docId, QLatin1String(platform::db::cnYear),
                        QLatin1String(platform::db::cnMst));
}

bool LedgerListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwLedger && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt; returning true ends the key press
        // here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lvwLedger_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString BlankOr(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString PlainDrCr(double value) {
    return BlankOr(DrCrText(value, PlainAmt));
}

QString PlainOrBlank(double value) {
    // Only an exact 0 becomes a blank; 0.001 still goes through PlainAmt.
    return value == 0 ? QStringLiteral(" ") : PlainAmt(value);
}

}  // namespace accounts::ledgers
