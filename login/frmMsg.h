#pragma once
// "Please wait...": the small window shown while the backup and restore
// screens copy files.

#include <QWidget>

class QLabel;

namespace login {

class frmMsg : public QWidget {
    Q_OBJECT

  public:
    explicit frmMsg(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
};

}  // namespace login
