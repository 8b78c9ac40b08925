#pragma once
// "Stock Ledger Report": for a period of the year and the products ticked
// in the product tree, or picked through "Advance ...", each product's
// opening stock and its stock lines with the running balance. "&Ok" writes
// one run into StkLdgr and shows it in the list window or through the
// template, and is then disabled; closing the window deletes its run.

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/db.h"

class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class ProductTreePanel;

// What the window chooses from: the product tree or "Advance ..."; the
// product tree alone; or whole groups of the two-level tree, always printed
// through the template with the products' names as stored. The last two
// show a conversion line under its party.
enum class TreeLedgerKind { Selection, ProductTree, GroupTree };

class RptStkLdgTreeSel : public QWidget {
    Q_OBJECT

  public:
    explicit RptStkLdgTreeSel(QWidget* parent = nullptr);
    RptStkLdgTreeSel(TreeLedgerKind kind, QWidget* parent);
    ~RptStkLdgTreeSel() override;

    qint32 lSLID = 0;
    QString strAdvPrdIds;
    bool blnTreeSel = false;

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    ProductTreePanel* panel = nullptr;
    QPushButton* CmdAdv = nullptr;  // the selection's only
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar1 = nullptr;

    void cmdOk_Click();
    void CmdAdv_Click();
    // The products the next run builds from the tree or "Advance ...", in
    // order.
    std::vector<qint32> ChosenProducts() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void loadDefaults();
    bool IsValidDates();
    void output();
    // The products of the run: those chosen, or for the group tree every
    // product of the ticked groups in key order.
    platform::db::Result ProductsOfRun(std::vector<qint32>* prdIds) const;

    TreeLedgerKind kind_ = TreeLedgerKind::Selection;
};

// "Stock Ledger Report" by the product tree: the ticked products, shown in
// the list window (as source 2) or through the template.
class RptStkLdgrTreePrd : public RptStkLdgTreeSel {
    Q_OBJECT

  public:
    explicit RptStkLdgrTreePrd(QWidget* parent = nullptr)
        : RptStkLdgTreeSel(TreeLedgerKind::ProductTree, parent) {}
};

// "Stock Ledger Report" by the group tree: every product of the ticked
// groups, always through the template.
class RptStkLdgrTree : public RptStkLdgTreeSel {
    Q_OBJECT

  public:
    explicit RptStkLdgrTree(QWidget* parent = nullptr)
        : RptStkLdgTreeSel(TreeLedgerKind::GroupTree, parent) {}
};

}  // namespace reports::stock
