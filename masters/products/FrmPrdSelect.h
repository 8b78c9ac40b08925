#pragma once
// "Product Selection": the popup that lies over the current cell of a bill
// grid while a product name is typed there. Normally it is one product combo
// box the size of the cell; F2 widens it to narrow the products by main
// group and sub group. It is made once, loaded hidden after each login, and
// only shown and hidden afterwards; its caller fills txtPrd, frmMe and fgMe,
// shows it, and reads txtPrdId, txtPrd and TxtUnit1 when it is hidden.

#include <QDialog>
#include <functional>

#include "masters/products/product_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace products {

class FrmPrdSelect : public QDialog {
    Q_OBJECT

  public:
    // The popup of the program, made on the first call, with its lists read
    // afresh for the working company; left hidden.
    static FrmPrdSelect* Load();
    // The popup once loaded, else null.
    static FrmPrdSelect* Instance();

    // Set by the caller before showing.
    QWidget* frmMe = nullptr;
    QTableView* fgMe = nullptr;  // the calling grid

    // Hidden boxes carrying the values in and out.
    QLineEdit* txtPrd = nullptr;
    QLineEdit* txtPrdId = nullptr;
    QLineEdit* TxtUnit1 = nullptr;
    QLineEdit* TxtPrdCode = nullptr;
    QLineEdit* TxtUnit2 = nullptr;
    QLineEdit* TxtUnit3 = nullptr;
    QLineEdit* TxtNoCtl = nullptr;
    QLineEdit* TxtLeft = nullptr;
    QLineEdit* TxtTop = nullptr;
    QComboBox* cmbPrd[5] = {};  // cmbPrd1 .. cmbPrd5, the parts lists (hidden)

    QLabel* lblMnGr = nullptr;
    QComboBox* CmbMGroup = nullptr;
    QLabel* lblSubGr = nullptr;
    QComboBox* CmbGroup = nullptr;
    QLabel* LblPrd = nullptr;
    QComboBox* CmbPrd = nullptr;
    QComboBox* CmbPrdAdv = nullptr;
    QPushButton* CmdF2 = nullptr;
    QPushButton* CmdSelect = nullptr;
    QPushButton* CmdClose = nullptr;

    // Reads the lists of the working company again.
    void FillLists();
    // Placement and resets of each showing (done by ShowModal).
    void Activate();
    // Shows the popup modally (or hands it to the responder), activated.
    void ShowModal();

    // The main group or sub group box being left.
    void CmbMGroup_LostFocus();
    void CmbGroup_LostFocus();

    // Whoever answers the popup instead of the user (tests).
    using Responder = std::function<void(FrmPrdSelect&)>;
    static void setResponder(Responder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    explicit FrmPrdSelect(QWidget* parent);
    void buildControls();
    void placeOverCell();
    void resetAnswer();
    void NormalLayout();
    void AdvancedLayout();
    void CmdF2_Click();
    void CmdSelect_Click();
    void CmdClose_Click();
    void showProductList(bool advanced);
    void fillAdvancedList(const QList<PickItem>& products);

    qint32 mainGroupId_ = 0;
    qint32 subGroupId_ = 0;
    qint32 prdId_ = 0;
    qint32 partIds_[5] = {0, 0, 0, 0, 0};
};

}  // namespace products
