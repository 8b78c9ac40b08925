#pragma once
// The purchase order (DocId 143): what a shop orders from its suppliers,
// with suggested quantities, rates, rate types and charges. It moves no
// stock and posts nothing. A member of the purchase document frame; its
// lines, totals and rows are the plain modules po_lines.h, po_totals.h,
// po_fill.h and po_store.h.

#include <QList>
#include <QPair>

#include "purchase/documents/PurDocScreen.h"
#include "purchase/documents/po_lines.h"
#include "purchase/documents/po_store.h"

class QCheckBox;
class QProgressBar;

namespace purchase::documents {

class frmPONew : public PurDocScreen {
    Q_OBJECT
  public:
    explicit frmPONew(QWidget* parent = nullptr);

    // The screen's single instance, opened (or raised) through the screen
    // registry; null when it cannot be opened.
    static frmPONew* Open();

    // Products and quantities handed in by the order generation: the lines
    // get only their code, name and quantity.
    void ShowPrdQty(const QList<QPair<qint32, double>>& ArrPrdQty);

    void chPrdSrc_Click();
    void cmdGenPO_Click();
    void CmdSalHistory_Click();
    bool TxtParty_Validate() override;
    bool CmbParty_Validate() override;

    // The save the buttons run; tests hand in their own.
    std::function<po::PoSaveOutcome(const po::PoSaveRequest&)> saveOrder = po::SaveOrder;

    QCheckBox* chPrdSrc = nullptr;
    QPushButton* cmdGenPO = nullptr;
    QPushButton* CmdSalHistory = nullptr;
    QLabel* lblTotQty = nullptr;
    QProgressBar* PrgBar = nullptr;
    platform::GridComboEditor* CboRateType = nullptr;
    platform::GridComboEditor* CboTaxType = nullptr;

  protected:
    bool commitCell(int row, int col, const QString& text) override;
    void productPut(int row) override;
    void typingStarted() override;
    bool loadDoc(qint32 spId) override;
    void CalcTotals() override;
    bool ChkDoc() override;
    bool SaveDoc() override;
    platform::db::Result deleteRows(QString* failureText) override;
    void openEditor(QKeyEvent* key) override;
    void ResetDoc() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildOrderControls();
    void connectOrder();
    po::PoLine lineAt(int row) const;
    void putLine(int row, const po::PoLine& line);
    void showGeneratedLines(const QList<po::PoLine>& lines);
    po::PurOrder collectOrder() const;
    bool sourceRuleRefuses(qint32 actId);
    void partyChosen(qint32 actId);
    void CboRateType_Enter();
    void CboTaxType_Enter();
    qint32 partyId() const;
};

}  // namespace purchase::documents
