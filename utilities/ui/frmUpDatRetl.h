#pragma once
// "Update Database": brings every open file of the company and year up to
// the structure the program uses, repairs the retail codes and fills the
// rows' locations and product groups (utilities/database_update.h).

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace utilities::ui {

class frmUpDatRetl : public QWidget {
    Q_OBJECT

  public:
    explicit frmUpDatRetl(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* pg = nullptr;

  private:
    void buildControls();
    void cmdUpdate_Click();
    void closeScreen();
};

}  // namespace utilities::ui
