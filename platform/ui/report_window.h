#pragma once
// The report windows' common form: the frame "Out Put" with the choice of
// screen, printer or file, the file name, "&Ok" and "&Close". Ok checks the
// file name, takes the run the window builds and sends it to the chosen
// destination; a failure is shown as "(Printing) ..." and the window stays.

#include <QWidget>
#include <functional>

#include "platform/reports/report_run.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {

class ReportWindow : public QWidget {
    Q_OBJECT

  public:
    // build: the run of this window (template, data files, selection,
    // formulas); the destination and file name are added from the controls.
    ReportWindow(const QString& name, const QString& caption,
                 std::function<reports::ReportRun()> build, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;  // "Out Put"
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();

    // The window's own checks before the run (its dates, its choices); a
    // false answer stops Ok before the file name is looked at.
    std::function<bool()> beforeRun;

  private:
    void buildControls();
    std::function<reports::ReportRun()> build_;
};

}  // namespace platform::ui
