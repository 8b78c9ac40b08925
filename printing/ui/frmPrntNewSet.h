#pragma once
// " Printing Options": asked just before a saved bill prints, how to print
// it: in window mode through a report template or in text mode through a
// text format, which format, how many copies and which copy type. The
// answers are written into the calling screen, which reads them when the
// dialog has closed; a mode of 0 means that nothing is to be printed.

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace printing::ui {

// The members of a calling screen that the dialog answers in. The caller
// sets them to 0, "0", 0 and 0 before it opens the dialog.
struct PrintOptionsCaller {
    qint16 intPubPrnMod = 0;                     // 2 window mode, 1 text mode, 0 nothing to print
    QString strPubFrmtId = QStringLiteral("0");  // template file or text format number
    qint16 intPubNoCopies = 0;
    qint16 intPubCopyType = 0;  // 1 original, 2 duplicate, 3 triplicate
};

class frmPrntNewSet : public QDialog {
    Q_OBJECT

  public:
    explicit frmPrntNewSet(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    PrintOptionsCaller* frmParent = nullptr;
    qint16 intParDocId = 0;
    qint16 intParMod = 0;  // non-zero presets window mode
    qint16 intParNoPrn = 0;

    QGroupBox* fraMode = nullptr;
    QRadioButton* optWindow = nullptr;
    QRadioButton* optText = nullptr;
    QLabel* lblPrnt = nullptr;
    QComboBox* cboPrnt = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblText = nullptr;
    QComboBox* cboText = nullptr;
    QLineEdit* txtNoCopy = nullptr;
    QGroupBox* fraCopyType = nullptr;
    QRadioButton* optOriginal = nullptr;
    QRadioButton* optDuplicate = nullptr;
    QRadioButton* optTriplicate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdclose = nullptr;

    // Fills the boxes and presets the mode from the members above; exec()
    // does it when the caller has not.
    void Form_Load();
    int exec() override;
    // Shows the dialog modally, or hands it, loaded, to the installed
    // responder, which plays the user (tests); the answer is in frmParent.
    int ShowModal();
    using Responder = std::function<void(frmPrntNewSet&)>;
    static void setResponder(Responder responder);

    void cmdPrint_Click();
    void cmdclose_Click();
    void optWindow_Click();
    void optText_Click();
    void cboPrnt_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void populate();
    void presetMode();
    void showWindowControls(bool window);
    bool loaded_ = false;
};

// Asks the options for a document kind: the dialog preset with the
// company's mode (non-zero: window mode) and copies, shown modally; the
// answer, with a mode of 0 when it was closed without printing. The answer
// starts as `start`, which the dialog changes only where the user chose.
PrintOptionsCaller AskPrintOptions(QWidget* parent, qint16 docId, qint16 mode, qint16 copies,
                                   PrintOptionsCaller start = {});

}  // namespace printing::ui
