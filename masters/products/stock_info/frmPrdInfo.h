#pragma once
// "Products Drill Down": the year's stock from the main groups down to the
// stock documents of one day, one list at a time, with the path chosen so
// far above the lists, a chart of the months of a product, and the print
// of the visible list. What the lists hold comes from stock_drill_down.h.

#include <QWidget>
#include <memory>

#include "core/row_progress.h"
#include "masters/products/stock_info/stock_drill_down.h"

class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::db {
class PrivateConnection;
}

namespace stock_info {

class frmPrdInfo : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdInfo(QWidget* parent = nullptr);
    ~frmPrdInfo() override;

    // Builds the level that txtAct(0) names: "MGRP" the main groups, "YER"
    // the months of the product in txtAct(1); the codes of the other levels
    // leave the screen as it is, and any other code closes it.
    Q_INVOKABLE void DecideDisp();

    QLineEdit* txtAct[2] = {};
    QLineEdit* txtPrdGrpMn = nullptr;
    QLineEdit* txtActGrp = nullptr;
    QLineEdit* txtMonthName = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtDay = nullptr;

    QTreeWidget* lwPrdGrpMn = nullptr;
    QTreeWidget* lwPrdGrp = nullptr;
    QTreeWidget* lwPrd = nullptr;
    QTreeWidget* lwYear = nullptr;
    QTreeWidget* lwMonth = nullptr;
    QTreeWidget* lwDay = nullptr;

    QProgressBar* pg = nullptr;
    QLabel* PicMsg = nullptr;
    QLabel* lblGrpMn = nullptr;
    QLabel* lblGrp = nullptr;
    QLabel* lblPrd = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblDay = nullptr;
    QChartView* chrt = nullptr;
    QGroupBox* framePrintMode = nullptr;
    QRadioButton* optWin = nullptr;
    QRadioButton* optText = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildLists();
    QLayout* buildPathLabels();
    void connectLists();

    void ShowMainGroups();
    void ShowSubGroups();
    void ShowProducts();
    void ShowMonths();
    void ShowDays();
    void ShowDocuments();

    void showOnly(QTreeWidget* list);
    void startProgress(int maximum);
    void moveProgress(int done);
    void tellProgress(const QString& text);
    void setMonthChart(const QList<double>& closings);
    void addFiguresRow(QTreeWidget* list, const QString& name, const Figures& f,
                       const QStringList& hidden);

    void onEnter(QTreeWidget* list);
    void onClick(QTreeWidget* list);
    void onEscape(QTreeWidget* list);
    void openSelectedDocument();
    QTreeWidget* visibleList() const;
    void cmdPrint_Click();
    void closeScreen();

    std::unique_ptr<platform::db::PrivateConnection> yearCn_;
    core::RowProgress progress_;  // the bar of the level being filled
    int progressTotal_ = 0;
    bool dayListEmpty_ = true;
};

}  // namespace stock_info
