/*
 * Builds the sales history dialog and fills its weekly list for one product and month. The product
 * id travels in the tag of lblPrdName and the month in DTPDate, so both must be set before
 * PopListView runs. The Display button runs that same method again for a changed month. Showing
 * the dialog doesn't fill the list; exec only chooses between the modal window and an installed
 * responder.
 */
#include "purchase/documents/FrmSalHstry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/context.h"
#include "core/formatting.h"
#include "core/product_lookups.h"
#include "core/ui/form_helpers.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "purchase/documents/po_history.h"

namespace purchase::documents {

namespace {

// One responder is shared by all instances of the dialog; it is created empty on first use, and
// empty means that the real window is shown.
FrmSalHstry::Responder& historyResponder() {
    static FrmSalHstry::Responder answer;
    return answer;
}

}  // namespace

FrmSalHstry::FrmSalHstry(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSalHstry"));
    setWindowTitle(QStringLiteral("Sales History"));
    setGeometry(platform::TwipsToPixels(2000), platform::TwipsToPixels(1500),
                platform::TwipsToPixels(8055), platform::TwipsToPixels(4965));
    lblPrdName = new QLabel(this);
    lblPrdName->setObjectName(QStringLiteral("lblPrdName"));
    DTPDate = new QDateEdit(this);
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    // Only month and year are shown, but the date keeps its day, and the full date is passed on to
    // SalesHistoryWeeks.
    DTPDate->setDisplayFormat(QStringLiteral("MMM/yyyy"));
    LVWPrdInfo = new QTreeWidget(this);
    LVWPrdInfo->setObjectName(QStringLiteral("LVWPrdInfo"));
    LVWPrdInfo->setRootIsDecorated(false);
    LVWPrdInfo->setHeaderLabels(
        {QStringLiteral("Week"), QStringLiteral("Qty Rec"), QStringLiteral("Qty Sold")});
    const int widths[] = {5000, 1200, 1200};
    for (int col = 0; col < 3; ++col)
        LVWPrdInfo->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    LVWPrdInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdShow = new QPushButton(QStringLiteral("&Display"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Product :"), this), 0, 0);
    grid->addWidget(lblPrdName, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Month && Year :"), this), 1, 0);
    grid->addWidget(DTPDate, 1, 1);
    grid->addWidget(cmdShow, 1, 2);
    grid->addWidget(LVWPrdInfo, 2, 0, 1, 4);
    grid->addWidget(cmdClose, 3, 3);
    platform::InstallEnterAsTab(this);
    connect(cmdShow, &QPushButton::clicked, this, &FrmSalHstry::PopListView);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] { core::FitDateBox(DTPDate); });
}

void FrmSalHstry::PopListView() {
    // The id comes from the tag and not from the label's text, so replacing the text with the name
    // below leaves a later refresh working.
    const auto prdId = static_cast<qint32>(platform::vb::Val(platform::Tag(lblPrdName)));
    lblPrdName->setText(core::ProductName(prdId));
    LVWPrdInfo->clear();
    for (const po::WeekRow& w : po::SalesHistoryWeeks(prdId, DTPDate->date())) {
        auto* item =
            new QTreeWidgetItem({w.text, core::FmtAmt(w.received, 0), core::FmtAmt(w.issued, 0)});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
        // The totals row is known only by its text, so a change of that word in SalesHistoryWeeks
        // would lose the bold blue style here.
        if (w.text == QLatin1String("Total")) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int col = 0; col < 3; ++col) {
                item->setFont(col, bold);
                item->setForeground(col, Qt::blue);
            }
        }
        // The tree takes ownership of the item, and the clear() at the next fill deletes it.
        LVWPrdInfo->addTopLevelItem(item);
    }
}

int FrmSalHstry::exec() {
    // No event loop runs in this case. The return value is what accept() or reject() last left in
    // the dialog, 0 on a fresh one.
    if (historyResponder()) {
        historyResponder()(*this);
        return result();
    }
    return QDialog::exec();
}

// Stays installed for later dialogs until it is replaced; passing an empty function brings the
// modal window back.
void FrmSalHstry::setResponder(Responder answer) {
    historyResponder() = std::move(answer);
}

}  // namespace purchase::documents
