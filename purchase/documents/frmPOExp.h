#pragma once
// The purchase order explorer ("P.O. Explorer"): the buyer picks a product
// source (or all), an as-on date and product groups, and from here proposes
// an order from the minimum stock levels, opens the order screen, prints
// orders or opens the order reports.

#include <QWidget>

#include "purchase/documents/po_generation.h"

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace purchase::documents {

class frmPOExp : public QWidget {
    Q_OBJECT
  public:
    explicit frmPOExp(QWidget* parent = nullptr);

    // The choices the order generation works from: the as-on date, the
    // chosen source (0 for all) and the ticked groups in tree order.
    po::GenChoice Choice() const;

    // The source typed or picked, checked when the combo is left: false
    // (and the box) when it is no product's source.
    bool cmbSource_Validate();
    // The date checked against the working year: false (and the box) when
    // outside it.
    bool DTPDate_Validate();
    void cmdGenPO_Click();
    void cmdAddEd_Click();
    void cmdPrint_Click();
    QWidget* OpenReport(const QString& screen);

    QComboBox* cmbSource = nullptr;
    QDateEdit* DTPDate = nullptr;
    QTreeWidget* TvwPrd = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdGenPO = nullptr;
    QPushButton* cmdAddEd = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSrcRpt = nullptr;
    QPushButton* cmdPrdRpt = nullptr;
    QPushButton* cmdDtRpt = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void placeControls();
    void connectControls();
    void fillSources();
    void fillTree();
    void tickGroupsOf(QTreeWidgetItem* main);
    qint32 sourceId_ = 0;
    qint32 finalised_ = 0;  // the order this explorer's generation wrote
};

}  // namespace purchase::documents
