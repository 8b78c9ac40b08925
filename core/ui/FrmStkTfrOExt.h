#pragma once
// "Export To File": where a stock-transfer exchange file goes. The drive
// and folder lists and the folder box choose the folder, the name box the
// file's name without extension. Export closes it for use; Close asks
// before it quits and leaves blnExpCancel set. The caller reads the two
// boxes and blnExpCancel after ShowModal().

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core {

class FrmStkTfrOExt : public QDialog {
    Q_OBJECT
  public:
    explicit FrmStkTfrOExt(QWidget* parent = nullptr);

    // True when the dialog was quit instead of used.
    bool blnExpCancel = false;

    // Runs modally (or hands the dialog to the installed responder).
    void ShowModal();

    // The folder lists follow a folder; false (lists unchanged) when it does
    // not exist.
    bool SetFolder(const QString& folder);
    // The folder box was left: the lists follow the typed folder, or the box
    // gets the lists' folder back after the error is shown.
    void TxtPatName_LostFocus();
    void CmdExport_Click();
    void CmdClose_Click();

    // Whoever plays the user instead of the modal window (tests).
    using Responder = std::function<void(FrmStkTfrOExt&)>;
    static void setResponder(Responder responder);

    QComboBox* ExtDrive = nullptr;
    QListWidget* ExtDir = nullptr;
    QLineEdit* TxtPatName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* CmdExport = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillFolderList();
    QString listFolder_;
    bool closing_ = false;
};

}  // namespace core
