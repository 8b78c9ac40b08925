#pragma once
// "Delete Company / Year": removes a whole company or one of its financial
// years from the register with the year databases concerned; afterwards no
// company is selected and, when no other window is open, nobody is logged in.

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace login {

class frmDelCmpYr : public QWidget {
    Q_OBJECT

  public:
    explicit frmDelCmpYr(QWidget* parent = nullptr);

    QTreeWidget* TvwNewOld = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

    // Fills the tree anew from the system database (at every activation).
    void Form_Activate();
    void cmdDelete_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void rememberNode(QTreeWidgetItem* node);
    void afterRemoval();
    void closeScreen();

    // The node last clicked or collapsed, and its company's key for a year.
    QString key_;
    QString parentKey_;
};

}  // namespace login
