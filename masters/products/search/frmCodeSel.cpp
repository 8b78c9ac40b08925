/*
 * Lets one stock entry of a typed bar code be chosen and hands its id to the calling bill.
 * ShowModal drives it: LoadEntries fills lvwCode from the caller's text through ListCodeEntries,
 * the row count decides whether the dialog opens at all, and Select_Click reads the id back from a
 * hidden column. The bill learns the choice only through setTmpSPDetId, so frmCalling must be set
 * first.
 */
#include "masters/products/search/frmCodeSel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "masters/products/search/code_entries.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"

namespace products::search {

namespace {

// The order matches the header labels and the texts LoadEntries builds a row from; a change here
// must be made in both.
enum Column { kCode, kName, kMrp, kSalRate, kCdId, kPrdId };

frmCodeSel::Responder& heldResponder() {
    // One answer serves all dialogs of this class and stays until it is replaced; with an empty
    // function ShowModal runs exec() again.
    static frmCodeSel::Responder answer;
    return answer;
}

}  // namespace

frmCodeSel::frmCodeSel(QWidget* parent) : QDialog(parent) {
    buildControls();
}

void frmCodeSel::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmCodeSel::buildControls() {
    setObjectName(QStringLiteral("frmCodeSel"));
    setWindowTitle(QStringLiteral("Select Product"));
    setModal(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);  // Enter anywhere selects
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Otherwise this button would become the default while it has the focus, and Enter there would
    // close instead of select.
    cmdClose->setAutoDefault(false);
    lvwCode = new QTreeWidget(this);
    lvwCode->setObjectName(QStringLiteral("lvwCode"));
    lvwCode->setRootIsDecorated(false);
    lvwCode->setAllColumnsShowFocus(true);
    lvwCode->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwCode->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwCode->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Product Name"),
                              QStringLiteral("MRP"), QStringLiteral("Saling rate"),
                              QStringLiteral("SpDetId"), QStringLiteral("PrdId")});
    const int widths[] = {1000, 3700, 1000, 10000};
    for (int col = kCode; col <= kSalRate; ++col)
        lvwCode->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    lvwCode->setColumnHidden(kCdId, true);
    lvwCode->setColumnHidden(kPrdId, true);
    connect(cmdSelect, &QPushButton::clicked, this, &frmCodeSel::Select_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(lvwCode, 1);
    setTabOrder(cmdSelect, cmdClose);
    setTabOrder(cmdClose, lvwCode);
    platform::SetTwipsGeometry(this, 3000, 2000, 7680, 4410);
}

void frmCodeSel::LoadEntries() {
    lvwCode->clear();
    if (!frmCalling) return;
    QList<CodeEntry> entries;
    // ListCodeEntries adds rows only after a successful read, so after a failure the list stays
    // empty and ShowModal ends without a choice.
    if (const platform::db::Result read = ListCodeEntries(frmCalling->txtGridText(), &entries);
        !read) {
        const platform::db::DbError& error = read.error();
        platform::ErrorBox(QStringLiteral("(Loading bar codes) ") + error.description +
                               QLatin1Char(' ') + QString::number(error.number) + QLatin1Char(' ') +
                               error.source,
                           platform::vbInformation, QStringLiteral("Information message"));
    }
    for (const CodeEntry& entry : entries)
        new QTreeWidgetItem(lvwCode, {entry.code, entry.prdName, entry.mrp, entry.salRate,
                                      QString::number(entry.cdId), QString::number(entry.prdId)});
}

void frmCodeSel::ShowModal() {
    LoadEntries();
    const int rows = lvwCode->topLevelItemCount();
    // LoadEntries also leaves the list empty when frmCalling is null, so this return keeps the
    // single-row branch from using a null pointer.
    if (rows == 0) return;
    if (rows == 1) {
        frmCalling->setTmpSPDetId(lvwCode->topLevelItem(0)->text(kCdId).toInt());
        return;
    }
    // The first row is the newest entry; with it current, Enter alone takes it.
    lvwCode->setCurrentItem(lvwCode->topLevelItem(0));
    lvwCode->setFocus();
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
}

void frmCodeSel::Select_Click() {
    const QList<QTreeWidgetItem*> selected = lvwCode->selectedItems();
    // With no row selected the dialog still closes as accepted, and nothing is written to the
    // bill.
    if (!selected.isEmpty() && frmCalling)
        frmCalling->setTmpSPDetId(selected.first()->text(kCdId).toInt());
    accept();
}

}  // namespace products::search
