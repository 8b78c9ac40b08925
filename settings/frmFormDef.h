#pragma once
// "Entry form customisation": which header and footer fields and which
// product-grid columns of the purchase and counter billing screens are shown
// for the working company (FormDef1 and FormDef2 of cnSet), and the reset of
// both definitions to the defaults of the settings template.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}

namespace settings {

class frmFormDef : public QWidget {
    Q_OBJECT

  public:
    explicit frmFormDef(QWidget* parent = nullptr);

    QComboBox* cboDoc = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;
    QTabWidget* SSTab1 = nullptr;
    platform::FlexGrid* FG = nullptr;   // header and footer fields
    platform::FlexGrid* FGP = nullptr;  // product-grid columns

    // Event handlers, public so that tests can run them.
    void cmdShow_Click();
    void cmdSave_Click();
    void cmdReset_Click();
    void FG_KeyPress(QChar key) { gridKeyPress(FG, key); }
    void FGP_KeyPress(QChar key) { gridKeyPress(FGP, key); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void setUpGrid(platform::FlexGrid* grid, const QString& firstHeading);
    void restingState();

    // Fills a grid with the definition's header fields or grid columns;
    // *empty tells whether there were none. False when the table is missing
    // (the warning has been shown and the Show ends).
    bool fillGrid(platform::FlexGrid* grid, qint32 formDef1Id, bool gridColumns, bool* empty);

    void gridKeyPress(platform::FlexGrid* grid, QChar key);
    // The flags of a grid's rows: the row's key and 1 (Y) or 0.
    static QList<QPair<qint32, int>> flagsOf(const platform::FlexGrid* grid);
    void closeScreen();

    // Whether each list was empty at the last Show: Save leaves it alone.
    bool headerEmpty_ = true;
    bool columnsEmpty_ = true;
};

}  // namespace settings
