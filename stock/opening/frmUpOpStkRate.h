#pragma once
// "Update Opening Stock Rate": rewrites the rates of the year's opening
// stock with those of a company and year of a chosen data folder.

#include <QWidget>
#include <functional>

#include "stock/opening/opening_rate_update.h"

class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace stock::opening {

class frmUpOpStkRate : public QWidget {
    Q_OBJECT

  public:
    explicit frmUpOpStkRate(QWidget* parent = nullptr);

    // The source folder: the program folder when ChCurrent is ticked, else
    // the folder chosen in Dir1.
    QString SourceFolder() const;
    // Chooses a folder in Dir1 (the tree of drives and folders).
    void SelectFolder(const QString& folder);

    void ChCurrent_Click();
    void CmdSelComp_Click();
    void CmdProced_Click();

    // Shows the company and year picker on a folder; true when a year was
    // chosen (intNewId2 and intOldId2). Tests put a stand-in here.
    std::function<bool(const QString& folder)> pickCompany;

    QTreeView* Dir1 = nullptr;
    QCheckBox* ChCurrent = nullptr;
    QPushButton* CmdSelComp = nullptr;
    QLabel* lblCompName = nullptr;
    QGroupBox* FrVal = nullptr;
    QRadioButton* OptVal[5] = {};
    QPushButton* CmdProced = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar1 = nullptr;

  private:
    void buildControls();
    int chosenOption() const;

    QFileSystemModel* folders_ = nullptr;
    RateSource source_;
};

}  // namespace stock::opening
