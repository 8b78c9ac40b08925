#pragma once
// The shops-visited window: the two headings and the list of the shops of
// the group with their bills and first bill dates, the total and the number
// of shops visited; printed as text or graphics through the list-view
// print.
#include <QWidget>

#include "reports/sales/shops_visited.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace reports::sales {

class frmShopsVisited : public QWidget {
    Q_OBJECT

  public:
    // Fills the list at once; progress shows the fill when given.
    frmShopsVisited(const ShopsVisitedChoice& choice, const QString& groupHeading,
                    QProgressBar* progress, QWidget* parent = nullptr);

    QLabel* lblHead1 = nullptr;
    QLabel* lblHead2 = nullptr;
    QTreeWidget* lvwName = nullptr;
    QRadioButton* OptTxtMode = nullptr;
    QRadioButton* OptGrphMode = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdPrint_Click();

  private:
    void Fill(const ShopsVisitedChoice& choice, QProgressBar* progress);
};

}  // namespace reports::sales
