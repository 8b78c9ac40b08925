#pragma once
// "About": the program's name and version, and its maker.

#include <QWidget>

class QLabel;
class QPushButton;

namespace login {

class frmAbout : public QWidget {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblAbout = nullptr;
    QPushButton* Command1 = nullptr;  // "&Ok": closes the window
};

}  // namespace login
