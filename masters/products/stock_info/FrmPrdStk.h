#pragma once
// "Product Stock": how much of a product is in stock at the end of a date,
// with its levels and its latest rates (quick_stock.h).

#include <QWidget>

#include "platform/recordset.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stock_info {

class FrmPrdStk : public QWidget {
    Q_OBJECT

  public:
    explicit FrmPrdStk(QWidget* parent = nullptr);

    // False when the company has no product: the screen has told so and is
    // not to be shown.
    bool isLoaded() const { return loaded_; }

    QLineEdit* TxtPrdCode = nullptr;  // its tag holds the chosen PrdId
    QComboBox* CboPrd = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* LblStk = nullptr;
    QLabel* LblMaxLvl = nullptr;
    QLabel* LblMinLvl = nullptr;
    QLabel* lblPurRate = nullptr;
    QLabel* lblSalRate = nullptr;
    QLabel* lblMRP = nullptr;
    QPushButton* CmdShow = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool TxtPrdCode_Validate();
    bool CboPrd_Validate();
    void refuse(const QString& message, QWidget* box);
    void clearStock();
    qint32 chosenPrdId() const;
    void CmdShow_Click();
    void closeScreen();

    platform::db::Recordset products_;
    bool loaded_ = false;
    bool checking_ = false;
};

}  // namespace stock_info
