#pragma once
// "Transaction option": which kinds of documents the stock movement counts
// as receipts and issues. "&Ok" writes the working context's two lists from
// the ticked boxes (all unticked at load, whatever the lists hold);
// "&Cancel" leaves them as they were.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace reports::stock {

class FrmTransOpt : public QDialog {
    Q_OBJECT

  public:
    explicit FrmTransOpt(QWidget* parent = nullptr);

    QCheckBox* ChGRN = nullptr;
    QCheckBox* ChPur = nullptr;
    QCheckBox* ChSalRet = nullptr;
    QCheckBox* ChExcStk = nullptr;
    QCheckBox* ChDelCh = nullptr;
    QCheckBox* ChSale = nullptr;
    QCheckBox* ChPurRet = nullptr;
    QCheckBox* ChShStk = nullptr;
    QCheckBox* ChOpStk = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    void cmdOk_Click();
};

}  // namespace reports::stock
