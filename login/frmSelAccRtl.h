#pragma once
// "Select Company": picks one financial year of one company from a tree and
// makes it the working context (login/company_selection.h).

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace login {

class frmSelAccRtl : public QWidget {
    Q_OBJECT

  public:
    explicit frmSelAccRtl(QWidget* parent = nullptr);

    QTreeWidget* TvwNewOld = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

  private:
    void Form_Load();
    void cmdOk_Click();
    void showYearInStatusBar(QTreeWidgetItem* yearNode);
    void closeScreen();

    QString key_;  // the node last clicked or collapsed
};

}  // namespace login
