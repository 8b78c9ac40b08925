/*
 * Offers a box for each document kind and turns the ticks into the code lists of the working
 * context. The constructor builds the boxes in two columns and connects the buttons. "&Ok" goes
 * through TransactionTypeLists and then accepts the dialog, while "&Cancel" rejects it without
 * touching the lists.
 */
#include "reports/stock/ui/FrmTransOpt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/context.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "reports/stock/transaction_types.h"

namespace reports::stock {

using platform::Named;

FrmTransOpt::FrmTransOpt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTransOpt"));
    setWindowTitle(QStringLiteral("Transaction option"));
    platform::SetTwipsGeometry(this, 2000, 1500, 4230, 2850);
    auto* layout = new QGridLayout(this);
    // The name passed in becomes the object name of the box, and the dialog as parent owns and
    // deletes it.
    auto box = [this](const char* name, const char* caption) {
        return Named(new QCheckBox(QString::fromLatin1(caption), this), name);
    };
    ChGRN = box("ChGRN", "GRN");
    ChPur = box("ChPur", "Purchase Voucher");
    ChSalRet = box("ChSalRet", "Sales Return");
    ChExcStk = box("ChExcStk", "Excess of Stock");
    ChDelCh = box("ChDelCh", "Delivery Challan");
    ChSale = box("ChSale", "Sales Invoice");
    ChPurRet = box("ChPurRet", "Purchase Return");
    ChShStk = box("ChShStk", "Shortage of Stock");
    ChOpStk = box("ChOpStk", "Opening Stock");
    // Each column counts its own rows: the left fills rows 0 to 4 and the right rows 0 to 3, so
    // row 5 is free for the buttons.
    int row = 0;
    for (QCheckBox* receipt : {ChGRN, ChPur, ChSalRet, ChExcStk, ChOpStk})
        layout->addWidget(receipt, row++, 0);
    row = 0;
    for (QCheckBox* issue : {ChDelCh, ChSale, ChPurRet, ChShStk})
        layout->addWidget(issue, row++, 1);
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    layout->addWidget(cmdOk, 5, 0);
    layout->addWidget(CmdCancel, 5, 1);
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &FrmTransOpt::cmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmTransOpt::cmdOk_Click() {
    // The flags fill TransactionBoxes by position, four receipts and then four issues. All are
    // bool, so a changed order would compile and put a tick under another code.
    const TransactionBoxes boxes{ChGRN->isChecked(),    ChPur->isChecked(),   ChSalRet->isChecked(),
                                 ChExcStk->isChecked(), ChDelCh->isChecked(), ChSale->isChecked(),
                                 ChPurRet->isChecked(), ChShStk->isChecked()};
    // Both lists are replaced whole. Ticking GRN and sales invoice gives 'MRNS' and 'SALE';
    // ticking nothing empties both, and the next call of DefaultTransactionTypes then fills in the
    // defaults.
    TransactionTypeLists(boxes, &core::ctx().strRecTypes, &core::ctx().strIssTypes);
    accept();
}

}  // namespace reports::stock
