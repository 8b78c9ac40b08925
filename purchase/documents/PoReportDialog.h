#pragma once
// The frame of the purchase order print dialog and the three order reports
// that the purchase order explorer opens: the period pickers (a date
// outside the year pulled into it when left), the destination, and for the
// party-wise and product-wise reports a frame of "All" or one "Selected"
// party or product typed or picked in a combo. The print dialog and the
// date-wise report also show the "Printng Mode" frame and the file
// destination ("Out Put"). A report's Ok checks the dates and runs its
// template over the period's orders of the kind the explorer set.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "platform/db.h"
#include "purchase/documents/po_reports.h"
#include "reports/common/ReportDialogFrame.h"

class QComboBox;

namespace purchase::documents {

struct PoReportSettings {
    const char* name;
    QString caption;
    int left, top, width, height;  // twips
    bool outPut = false;           // the file destination and the print modes
    // The selection frame ("Parties", "Products"); none for a report of all.
    const char* selectFrame = nullptr;
    QString notFound;  // the box of a name the masters do not hold
    std::function<qint32(const QString&, platform::db::Result*)> lookUp;
    std::optional<po::OrderList> list;  // the report Ok runs; none for the print dialog
};

class PoReportDialog : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* frSelect = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QComboBox* CmbSelected = nullptr;
    QGroupBox* frMode = nullptr;
    std::array<QRadioButton*, 2> optMode{};  // 0 "Text Mode", 1 "Window Mode"

    // Leaving the combo: an empty text clears its tag, a name the masters
    // hold puts its id there; false (and the box) for any other name.
    bool CmbSelected_Validate();
    virtual void cmdOk_Click();

  protected:
    PoReportDialog(const PoReportSettings& settings, QWidget* parent = nullptr);

    // Runs the template over the orders the formula selects, to the chosen
    // destination; false when nothing ran.
    bool RunOrders(const QString& templateName, const QString& formula);

  private:
    void buildSelection();
    void buildModes();

    PoReportSettings settings_;
};

// The three order reports, each a setting of the frame.
PoReportSettings PartyWiseReportSettings();
PoReportSettings ProductWiseReportSettings();
PoReportSettings DateWiseReportSettings();

class RptPOPrtyWise : public PoReportDialog {
  public:
    explicit RptPOPrtyWise(QWidget* parent = nullptr)
        : PoReportDialog(PartyWiseReportSettings(), parent) {}
};

class RptPOPrdWise : public PoReportDialog {
  public:
    explicit RptPOPrdWise(QWidget* parent = nullptr)
        : PoReportDialog(ProductWiseReportSettings(), parent) {}
};

class RptPODateWise : public PoReportDialog {
  public:
    explicit RptPODateWise(QWidget* parent = nullptr)
        : PoReportDialog(DateWiseReportSettings(), parent) {}
};

}  // namespace purchase::documents
