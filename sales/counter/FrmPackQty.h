#pragma once
// "Quantity break up": the packs of one cash-bill line, so many packs of so
// much each. The opener sets the line's keys, shows it modally and reads the
// totals afterwards; the rows live in the work database (sales/pack_rows).

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

#include "sales/pack_rows.h"

class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace sales::counter {

class FrmSalCounterTP;

class FrmPackQty : public QDialog {
    Q_OBJECT
  public:
    explicit FrmPackQty(QWidget* parent = nullptr);

    // Set by the opener before Load().
    qint32 lngPrdIdPub = 0;
    qint32 lngSpIdPub = 0;
    qint16 intSrNo = 0;
    qint16 intLocTempId = 0;
    qint16 intLocTempLanId = 0;
    QString strFrmCap;
    QPointer<FrmSalCounterTP> frmParent;
    // Out: the line's packs and quantity.
    double lngTotQty1Pub = 0;
    double lngTotQty2Pub = 0;
    // Asked at OK before anything is written: whether the line takes the
    // packs (its box says why not); the dialog then stays open on them.
    std::function<bool(const QList<sales::PackRow>&)> lineTakes;

    // Fills the grid from the line's rows; the opener calls it before
    // ShowModal().
    void Load();
    // Shows the dialog modally, or hands it to the installed responder.
    int ShowModal();
    // Whoever enters the packs instead of the modal window (tests); an empty
    // function restores the window.
    using Responder = std::function<void(FrmPackQty&)>;
    static void setResponder(Responder responder);
    void CmdSave_Click();

    platform::FlexGrid* fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* lblPrdName = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void DisplayBody();
    QList<sales::PackRow> gridRows() const;
    bool SaveData(const QList<sales::PackRow>& rows);
    void gridEnter();
    bool editorEnter();
    void removeGridRow(int row);
};

}  // namespace sales::counter
