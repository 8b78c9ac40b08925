#pragma once
// "Select Company": picks one financial year of one company from a tree and
// makes it the working context (ids, dates, paths, company record, location,
// fonts), reopening the company's and year's connections and shared lists.

#include <QString>
#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace login {

class frmSelAccRtl : public QWidget {
    Q_OBJECT

  public:
    explicit frmSelAccRtl(QWidget* parent = nullptr);

    QTreeWidget* TvwNewOld = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Opens every per-company and per-year connection and the shared lists
    // for the working context of the moment.
    static void OpenPubRec();
    // Reads a company's row into the company record and intCommonWin.
    static void ReadCompDet(qint16 VX_NewId, const QString& VX_Con);

    // The steps of OK, each on the working context of the moment.
    // Keeps NewRes1 of the company at least 14 characters; false (with its
    // message, both ids 0) when the company has no row.
    static bool PadNewRes1();
    // intLocId from the company's own location row; a message when it is not
    // registered.
    static void ReadLocation();
    // Numbers the year once within its company (character 2 of OldRes1).
    static void SetYearSerial();
    // Writes the company into every FormDef1 row of the settings file.
    static void UpFormDef1Comp();

  private:
    void Form_Load();
    void rememberKey(QTreeWidgetItem* node);
    void cmdOk_Click();
    void SetYearDates(QTreeWidgetItem* yearNode);
    static void SetPaths();
    void closeScreen();

    QString key_;  // the node last clicked or collapsed
};

}  // namespace login
