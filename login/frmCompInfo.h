#pragma once
// "Company Information": creates a company with its first financial year. The
// save writes the NewMst and OldMst rows, copies the template databases that
// the settings list names into the company's own files and the year's file,
// and stamps the copied master (and settings) rows with the new ids. The rows
// are committed only when every copy and stamp succeeded; otherwise they are
// undone and the files already copied removed.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/db.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace login {

class frmCompInfo : public QWidget {
    Q_OBJECT

  public:
    explicit frmCompInfo(QWidget* parent = nullptr);
    ~frmCompInfo() override;

    QLineEdit *TxtName = nullptr, *txtSName = nullptr, *txtaddr = nullptr, *txtAddr2 = nullptr,
              *TxtCity = nullptr, *TxtPin = nullptr, *TxtState = nullptr, *TxtPhone = nullptr,
              *TxtFax = nullptr, *TxtEmail = nullptr, *txturl = nullptr, *txtregadd = nullptr,
              *txtRegAdd2 = nullptr, *txtregcity = nullptr, *txtregpin = nullptr,
              *TxtEccNo = nullptr, *txtexrgno = nullptr, *txtexrange = nullptr, *TxtExDiv = nullptr,
              *txtexcomm = nullptr, *TxtCSTNo = nullptr, *txtmstno = nullptr;
    QDateEdit* dtpFinDate = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

    // The check made on leaving the "To" picker: false, after its message,
    // when the period is longer than one year.
    bool ValidateToDate();

    // What ends the program after the settings list proved unusable; tests
    // put their own. An empty function restores the real end.
    static void setEndProgram(std::function<void()> endProgram);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void CmdSave_Click();
    bool SaveCompany(bool* noTemplates);
    bool AddCompanyRows(qint16* newId, qint16* oldId, QString* yearFile);
    bool ReadTemplateList(QStringList* templates);
    bool CopyTemplates(const QStringList& templates, qint16 newId, const QString& yearFile);
    bool CopyFile(const QString& from, const QString& to);
    bool StampCopies(qint16 newId, qint16 oldId);
    bool StampSettings(qint16 newId, qint16 oldId);
    void UndoSave();
    void ReportSettingsError();
    void closeScreen();

    std::unique_ptr<platform::db::PrivateConnection> settingsList_;  // Settings.mdb
    QString listPath_;
    QStringList copied_;  // files made by the save in progress
    bool validating_ = false;
};

}  // namespace login
