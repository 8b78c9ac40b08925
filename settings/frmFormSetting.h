#pragma once
// "Form Setting": which entry form each menu opens for the working company
// and year, and the options of each entry form (the option string and the
// packing and additional-column captions of its FormDef row).

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace settings {

struct FormDefRow;

class frmFormSetting : public QWidget {
    Q_OBJECT

  public:
    explicit frmFormSetting(QWidget* parent = nullptr);

    QListWidget* lstFrmSet = nullptr;
    QComboBox* cboFrmSet = nullptr;
    QPlainTextEdit* txtFrmSet = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdclose = nullptr;

    QLabel* lblEntColOpt = nullptr;
    QComboBox* cboEntColOpt = nullptr;
    QLabel* lblDiscOpt = nullptr;
    QComboBox* cboDiscOpt = nullptr;
    QLabel* lblTaxOpt = nullptr;
    QComboBox* cboTaxOpt = nullptr;
    QLabel* lblTaxWhat = nullptr;
    QComboBox* cboTaxWhat = nullptr;

    QCheckBox* chkFreeQty = nullptr;
    QCheckBox* chkTaxExump = nullptr;
    QCheckBox* chkMRP = nullptr;
    QCheckBox* chkAOBT = nullptr;
    QCheckBox* chkExcise = nullptr;
    QCheckBox* chkIns = nullptr;
    QCheckBox* chkDisc2 = nullptr;
    QCheckBox* chkPrdList = nullptr;
    QCheckBox* chkPack = nullptr;
    QCheckBox* chkSMANPos = nullptr;
    QCheckBox* ChkbSManComp = nullptr;

    QLineEdit* txtCol1 = nullptr;
    QLineEdit* txtPack = nullptr;
    QLabel* lblDecRate = nullptr;
    QLineEdit* txtDecRate = nullptr;

    QGroupBox* Frame2 = nullptr;
    QRadioButton* optOth1 = nullptr;
    QRadioButton* optOth2 = nullptr;
    QRadioButton* optOth3 = nullptr;

    // Event handlers, public so that the menu and tests can run them.
    void lstFrmSet_Click();
    void cboFrmSet_Click();
    void cboTaxOpt_Click();
    void cmdsave_Click();

  private:
    struct ComboItem {
        QString text;
        int id;
    };

    void buildControls();
    void Form_Load();
    void fillMenus();

    // Menu choice and form choice.
    void hideOptions();
    void fillForms(const QString& docType);
    void showOptionsOfForm(const QString& formName);
    void showOptionsOfUserName(const QString& userName, qint16 formListId, const FormDefRow& row);
    void hideOptionsForOtherForms();
    void setComboText(const QString& text);

    // Loading one option each from the row of an entry form.
    void loadCombo(QComboBox* combo, QLabel* label, const QList<ComboItem>& items, int value);
    void loadEntCol(const QString& ext1, int position, bool purchase);
    void loadDisc(const QString& ext1, const QList<ComboItem>& items);
    void loadTaxOpt(const QString& ext1);
    void loadTaxWhat(const QString& ext1);
    void loadTaxWithAddOther(const QString& ext1, const QString& formName);
    void loadFreeGoodsOption(const QString& ext1);
    void loadCheck(QCheckBox* check, const QString& ext1, int position, bool unlessZero = false);
    void loadAOBT(const QString& ext1);
    void loadDecRate(const QString& ext1);
    void loadPack(const FormDefRow& row);
    void loadIns(const FormDefRow& row, bool unlessZero);
    void loadSalesman(const QString& ext1);
    void loadSalBilNew(const FormDefRow& row, const QString& noDiscountText);

    // Saving.
    int othColValue();
    QList<int> hiddenPositions() const;
    void clearOption(QRadioButton* option);
    void closeScreen();

    QString currentForm_;  // the FormName of the chosen menu's row
    int lastOthCol_ = 0;   // the add-other choice last taken
};

}  // namespace settings
