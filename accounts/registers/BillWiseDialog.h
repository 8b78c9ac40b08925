#pragma once
// What the bill-wise report dialogs share on top of the report frame: the
// code and name boxes of the party or group (an apostrophe is not typed into
// them; leaving one looks it up, and a failed look-up keeps the focus), the
// print-mode frame enabled with the printer, the progress bar, and the
// course of Ok after the build: the rows written as a new run of TmpBW, and
// the template run over it.
#include <QStringList>
#include <QVector>

#include "accounts/registers/bill_wise_rows.h"
#include "reports/common/ReportDialogFrame.h"

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace accounts::registers {

class BillWiseDialog : public reports::common::ReportDialogFrame {
    Q_OBJECT

  public:
    BillWiseDialog(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr;
    QProgressBar* pg = nullptr;

    // The look-ups run when the code or the name box is left; false keeps
    // the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();

  protected:
    // An option button with its name.
    static QRadioButton* Option(const char* name, const QString& caption, QWidget* parent);

    // The code and name boxes with their label, and the names of the list.
    void AddChooser(const QString& label);
    void FillNames(const QList<QPair<qint32, QString>>& entries);
    // The print-mode frame and the progress bar, below the dialog's options.
    void AddPrintModeAndProgress();

    // What the boxes choose: found by code or name (0 for none), its code
    // and name, and the tags it leaves (0 clears them).
    virtual qint32 FindByCode(const QString& code) const = 0;
    virtual qint32 FindByName(const QString& name) const = 0;
    virtual QString CodeOf(qint32 id) const = 0;
    virtual QString NameOf(qint32 id) const = 0;
    virtual void Choose(qint32 id) = 0;

    // The rows as a new run and the template over it; a failed build or
    // write shows its number and description and runs nothing.
    void RunRows(const QVector<BillWiseRow>& rows, platform::db::Result result,
                 const QString& templateName, const QStringList& formulas);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DestinationChanged();
};

// A bill-wise dialog of one party: the boxes choose an account of the
// company by its code or name.
class PartyBillWiseDialog : public BillWiseDialog {
    Q_OBJECT

  public:
    using BillWiseDialog::BillWiseDialog;

  protected:
    // The code and name boxes under the label, with the company's accounts.
    void AddAccountChooser();

    qint32 FindByCode(const QString& code) const override;
    qint32 FindByName(const QString& name) const override;
    QString CodeOf(qint32 id) const override;
    QString NameOf(qint32 id) const override;
    void Choose(qint32 id) override;
};

}  // namespace accounts::registers
