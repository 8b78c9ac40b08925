#pragma once
// The sales with product source: the counter cash bills of a period with
// each product's sources, all of them (RptSalPrdSource) or by the product
// main groups, sub groups or source accounts ticked (RptSalPrdSourceGrp),
// whose run the grouped dialog keeps until it closes.
#include <array>

#include "reports/sales/SalesReportDialog.h"
#include "reports/sales/product_source.h"

class QCheckBox;
class QProgressBar;

namespace reports::sales {

class CheckedNameList;

class RptSalPrdSource : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSalPrdSource(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> optMode{};  // 0 "Text Mode", 1 "Graphics Mode"

    void cmdOk_Click();
};

class RptSalPrdSourceGrp : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSalPrdSourceGrp(QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> optGroup{};  // main group, sub group, source
    CheckedNameList* lvwGroup = nullptr;
    QCheckBox* chSelAll = nullptr;
    QProgressBar* PrgBarGrp = nullptr;       // the list filling; hidden when idle
    QProgressBar* PrgBarRpt = nullptr;       // the run's rows written; hidden when idle
    std::array<QRadioButton*, 2> optMode{};  // 0 "&Text Mode", 1 "&Graphics Mode"

    void cmdOk_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildGrouping();
    void FillList(SourceGrouping shown);
    SourceGrouping grouping() const;

    // The run written at Ok and the table it went into.
    qint32 runId_ = 0;
    SourceGrouping runGrouping_ = SourceGrouping::MainGroup;
};

}  // namespace reports::sales
