#pragma once
// The renumbering screen: a group of trade documents or of vouchers, one of
// its existing prefixes, a new prefix and a start number; the run itself is
// voucher_renumbering's.

#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace accounts {

class FrmReNumVchr : public QWidget {
    Q_OBJECT
  public:
    explicit FrmReNumVchr(QWidget* parent = nullptr);

    QComboBox* CboDocSP = nullptr;
    QComboBox* CboDocFile1 = nullptr;
    QPushButton* CmdShowSp = nullptr;
    QPushButton* CmdShowFile1 = nullptr;
    QListWidget* LstPref = nullptr;
    QLineEdit* TxtNewPref = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QPushButton* CmdReNum = nullptr;
    QPushButton* CmdClose = nullptr;

    void CmdShowSp_Click();
    void CmdShowFile1_Click();
    void CmdReNum_Click();

  private:
    void buildControls();
    void placeControls();
    void showList(bool documents);

    int family_ = 0;  // 1 documents, 2 vouchers, 0 until a list was shown
    QList<qint16> kinds_;
};

}  // namespace accounts
