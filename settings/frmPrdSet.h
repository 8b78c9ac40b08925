#pragma once
// "Rounding, Printing & Other Settings": the company's general options (the
// option strings) on eight tabs, with the printer and print folder, the fixed
// report headings, the purchase code, the product-number captions and the
// menu-hiding switch.

#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

#include "core/company_options.h"
#include "settings/company_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace settings {

class frmPrdSet : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdSet(QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    // General
    QCheckBox *ChPrdCode, *ChEnbNoCtrl, *ChRound, *ChDupPrd, *chkPrdRange;
    QComboBox *CboRound, *CboRndStyle;
    QLabel* Label1;
    QGroupBox *frameCash, *frameStk, *Frame1, *Frame2;
    QRadioButton *optCashDont, *optCashYes, *optCashAsk;
    QRadioButton *optStkNo, *optStkYes, *optStkAsk;
    QRadioButton *OptOrdDont, *OptOrdYes, *OptOrdAsk;
    QRadioButton *optPrdCode7, *optPrdCode8, *optPrdCodeNo;
    QCheckBox *chkStoreQty, *chkSubDlr, *chkPickDisc, *chkRateProtect, *chkCW, *chkDtProtection;

    // Printer
    QLabel *Label2, *Label3, *lblPrintCopies;
    QComboBox* CboPrinter;
    QCheckBox* ChkPrn;
    QLineEdit* TxtFldr;
    QComboBox* Drive1;  // the drives (roots) of the system
    QListWidget* Dir1;  // the folders of the folder shown, ".." first
    QGroupBox *Frame9, *Frame11, *Frame12, *Frame13, *Frame15;
    QRadioButton *optPurPrdSelAll, *optPurPrdSelSup, *optMU, *optDOMRP;
    QRadioButton *optTextMode, *optWinMode, *optWinModeScr, *optPrintOptions;
    QRadioButton *optBillFrmtDiff, *optBilFrmtSame;
    QLineEdit* txtPrintCopies;
    QRadioButton *optTextModeCr, *optWinModeCr, *optWinModeScrCr, *optPrintOptionsCr;

    // Fixed Heading
    QLabel* lblDoc;
    QComboBox* CboDoc;
    QList<QLineEdit*> TxtLine;  // TxtLine1 to TxtLine5

    // Sales Rate System
    QGroupBox *Frame3, *Frame5, *Frame6;
    QList<QRadioButton*> optRateSys;  // optRateSys1 to optRateSys8
    QRadioButton *optPur1, *optPur2, *optPur3, *optDC1, *optDC2, *optDC3;

    // Product Number Control System
    QGroupBox* Frame4;
    QRadioButton *optPrdNo1, *optPrdNo2, *optPrdNo3;
    QLabel *Label4, *Label5;
    QLineEdit *txtCap1, *txtCap2;

    // Tax system
    QGroupBox *Frame7, *Frame8;
    QRadioButton *optTaxUpdat, *optNoUpdate, *optTaxMst, *optTaxPur, *optTaxIncl;

    // Systems-1
    QCheckBox *chkSalRateValid, *chkEditBill, *chkDelBill, *chkRetlCodeMulti, *chkShowMenu;
    QGroupBox *Frame16, *Frame10, *Frame14;
    QCheckBox *ChkPurRate, *chkUpRateGen, *chkUpRatePrty, *chkUpMethod;
    QLabel *Label6, *Label7;
    QLineEdit *txtSuppCode, *txtRateCode;
    QCheckBox* chkPrefBC;
    QLineEdit* txtPrefBC;
    QCheckBox *chkUpRtlrate, *chkSalV, *chkShowLabel, *chkStkVal, *chkSuffBarCode;

    // System-2
    QGroupBox *Frame17, *Frame18, *Frame19;
    QRadioButton *optLimitNo, *optLimitAllow, *optLimitAsk;
    QCheckBox* chkPWCrdLimit;
    QRadioButton *optNoIncQty, *optIncQty, *optStdCurMnt, *optAdvCurMnt;

    // Event handlers, public so that the menu and tests can run them.
    void cmdSave_Click();
    void cmdCancel_Click();
    void ChRound_Click();
    void ChkPrn_Click();
    void CboPrinter_Validate();
    void CboDoc_Validate();
    void Drive1_Change();
    // Opens the folder of Dir1's current entry and shows it in TxtFldr.
    void Dir1_Change();

    void FillSetLists();
    void LoadSettings();
    bool CheckSettings();
    // True when every part of the settings was stored.
    bool SaveSettings();

  protected:
    // Focus arriving on a heading line selects its text; on the tab bar it
    // goes on to the first control of the General, Printer and Fixed
    // Heading tabs.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How a check box reads its stored character.
    enum class LoadRule {
        UnlessUnticked,  // ticked unless the character is the unticked one
        OnlyTicked,      // ticked when it is the ticked one, else unticked
        Exact,           // ticked / unticked by those two, others leave it
        Numeric          // ticked when the numeric value is not 0
    };
    struct CheckOption {
        QCheckBox* box;
        core::OptionString string;
        int position;
        QChar ticked;
        QChar unticked;
        LoadRule rule;
    };
    struct GroupOption {
        core::OptionString string;
        int position;
        QList<std::pair<QRadioButton*, QChar>> buttons;
    };

    void buildControls();
    QWidget* buildGeneralTab();
    QWidget* buildPrinterTab();
    QWidget* buildHeadingTab();
    QWidget* buildRateTab();
    QWidget* buildNumberTab();
    QWidget* buildTaxTab();
    QWidget* buildSystems1Tab();
    QWidget* buildSystems2Tab();
    void describeOptions();
    void Form_Load();

    void loadStrings(const QString& newRes1, const QString& newRes2);
    void loadRounding(const QString& newRes1);
    void loadPrefix(const QString& newRes2);
    OptionChars chosenChars(core::OptionString string) const;
    bool saveOptionStrings();
    void refuse(const QString& text, int tab, QWidget* focus);
    void closeScreen();
    void showFolder(const QString& path);

    QString dirPath_;  // the folder Dir1 shows

    QList<CheckOption> checks_;
    QList<GroupOption> groups_;
};

}  // namespace settings
