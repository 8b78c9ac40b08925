#pragma once
// The form the single-document print dialogs share: the output frame with
// the choice of screen, printer or file, the optional "Print Mode" frame
// (enabled only while the printer is chosen), the file name, "&Ok" and
// "&Close". Each dialog builds its own print on "&Ok".

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include "platform/reports/report_run.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reports {

class DocPrintDialog : public QDialog {
    Q_OBJECT

  public:
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QGroupBox* frPrMode = nullptr;  // only with print modes
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    virtual void cmdOk_Click() = 0;

  protected:
    // printModes: the options of "Print Mode" as (name, caption), the first
    // chosen; none for a dialog without print modes, whose file name box is
    // always enabled.
    DocPrintDialog(const QString& name, const QString& caption, const QString& frameCaption,
                   const QList<QPair<QString, QString>>& printModes, QWidget* parent);

    QRadioButton* printMode(const QString& name) const;
    bool printerWith(const QString& modeName) const;

    // The destination of the chosen output in the run; false, after the
    // box and with the focus in the box, when "&File" has no name.
    bool chooseDestination(platform::reports::ReportRun* run);

    // Called when the dialog is shown and each time it comes to the front
    // from another window.
    virtual void Form_Activate() {}
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls(const QString& frameCaption,
                       const QList<QPair<QString, QString>>& printModes);
    void enableForOutput();
};

}  // namespace reports
