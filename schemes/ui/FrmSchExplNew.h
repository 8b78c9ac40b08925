#pragma once
// "Scheme Explorer": the schemes of the working company and year, listed by
// their dates; a scheme is shown when picked, and created, changed or
// deleted here. Its detail is entered in the frame of its kind: "Products"
// (discounts per main group, sub group or product), "Product Value Slab"
// (bill-amount slabs) or "Document Points" (the points settings, with the
// points definition screen and the points recalculation).

#include <QWidget>

#include "schemes/scheme_records.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace schemes::ui {

class ProductGridEntry;
class SlabGridEntry;

class FrmSchExplNew : public QWidget {
    Q_OBJECT

  public:
    explicit FrmSchExplNew(QWidget* parent = nullptr);

    // The scheme on show or being saved; 0 for a new scheme not saved yet.
    // The points definition screen sets it when it creates the scheme.
    qint32 lngSchmId = 0;

    // Refills the list of schemes.
    void PopSchmList();
    // The scheme's header as the controls hold it, with lngSchmId.
    SchemeHeader EnteredHeader() const;
    // True while a new scheme is entered or a shown one edited.
    bool IsEntering() const;

    // Handlers, public so that tests press what a user presses.
    void LVWSchm_Click();
    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdSave_Click();
    void CmdCancel_Click();
    void CmdDelete_Click();
    void CmdDefPnts_Click();
    void CmdReCalPnts_Click();
    void cmdShow_Click();
    // Leaving the group boxes: false (after the box) when the name is not a
    // group of the company.
    bool CboMnGr_Validate();
    bool CboSubGr_Validate();

    QTreeWidget* LVWSchm = nullptr;
    QLineEdit* TxtName = nullptr;
    QComboBox* CboSchType = nullptr;
    QComboBox* CboSubType = nullptr;
    QLabel* LblSubType = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* OptAct = nullptr;
    QRadioButton* OptDAct = nullptr;
    QDateEdit* DTPDate = nullptr;
    QGroupBox* FrPrd = nullptr;
    QComboBox* CboMnGr = nullptr;
    QComboBox* CboSubGr = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QPushButton* cmdShow = nullptr;
    platform::FlexGrid* FgPrd = nullptr;
    platform::GridComboEditor* CboPrd = nullptr;
    platform::GridCellEditor* TxtPGrid = nullptr;
    QGroupBox* FrSlab = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QGroupBox* FrPnts = nullptr;
    QLineEdit* txtAmt = nullptr;
    QLineEdit* TxtRDVal = nullptr;
    QLineEdit* TxtQty = nullptr;
    QLineEdit* TxtPnts = nullptr;
    QLabel* LblQty = nullptr;
    QLabel* LblPnts = nullptr;
    QPushButton* CmdDefPnts = nullptr;
    QPushButton* CmdReCalPnts = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildProductsFrame();
    QWidget* buildSlabFrame();
    QWidget* buildPointsFrame();
    QWidget* buildButtons();
    void connectControls();
    void Form_Load();
    void FillSchemeLists();
    void ResetSchemeForm();
    void FillSubTypes();
    void CboSubType_Validate();
    void showFrame(QGroupBox* frame);
    void clearGroupBoxes();
    void setStatusOption(SchemeStatus status);
    void ShowScheme();
    void LoadSchemeRows();
    void LoadSchemeSlabs();
    void EnterSchemeMode();
    bool ValidateScheme();
    bool figuresTaken();
    bool validateDiscount();
    bool validateSlabs();
    void SaveScheme();
    DiscountDetail enteredDiscount() const;
    int selectedKind() const;
    int selectedSubKind() const;
    bool filterNumberKey(QLineEdit* box, class QKeyEvent* key);

    ProductGridEntry* productGrid_ = nullptr;
    SlabGridEntry* slabGrid_ = nullptr;
    bool newEntry_ = false;
    bool saved_ = false;
    bool filling_ = false;  // lists refilled by the screen itself
};

}  // namespace schemes::ui
