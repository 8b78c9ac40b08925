#pragma once
// "Account Master Report": an options window with the output choices
// screen, printer and file; it prints nothing ("&Ok" does nothing) and
// "&Close" closes it.

#include <QWidget>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace account_masters {

class frmActMstRp : public QWidget {
    Q_OBJECT
  public:
    explicit frmActMstRp(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace account_masters
