#pragma once
// The quotation's second grid: the terms it is offered on, each with a
// value. A term is picked by name in the list editor cmbTerm over column 1,
// its value typed in the text editor txtValue over column 2; column 3
// holds the TermId. The last row is always the empty entry row, and a row
// with a term cannot be left without a value. The quotation window hosts
// it: it fills the list at its load, clears or shows the grid with its
// document, locks it while a saved quotation is only shown, and hands
// Terms() to the save (quotation_terms.h).

#include <QList>
#include <QWidget>

#include "sales/trade/quotation_terms.h"

class QKeyEvent;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace sales::trade {

class QuotationTermGrid : public QWidget {
    Q_OBJECT

  public:
    explicit QuotationTermGrid(QWidget* parent = nullptr);

    platform::FlexGrid* fgTerm = nullptr;
    platform::GridComboEditor* cmbTerm = nullptr;
    platform::GridCellEditor* txtValue = nullptr;

    // Every term of the master by name, with its id as item data; terms
    // added to the master later appear when the list is filled again.
    void LoadTermList();
    // The empty grid of a new quotation: one entry row, serial 1.
    void ClearTerms();
    // The terms of a shown quotation, then the entry row.
    void ShowTerms(const QList<QuotationTerm>& terms);
    // Rows 1 to the one before the entry row.
    QList<QuotationTerm> Terms() const;

    // A saved quotation only shown takes no keys in the grid.
    void setLocked(bool locked) { locked_ = locked; }

    // The row check of the current row, with its box; false keeps the
    // cursor where it is.
    bool CheckCurrentRow();

  signals:
    // A row was removed; the quotation recomputes its totals.
    void rowRemoved();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool fgTerm_KeyPress(QKeyEvent* key);
    void fgTerm_RowEntered(int row, int previousRow);
    void fgTerm_Leave();
    void OpenTermEditor(QKeyEvent* key);
    void cmbTerm_Enter();
    void cmbTerm_Validate();
    void txtValue_Enter();
    void DeleteCurrentRow();
    void RemoveRow(int row);
    void EmptyTerm(int row);
    bool FindTerm(const QString& text, qint32* termId);
    void PutTerm(int row, const QString& text, qint32 termId, bool writeName);
    void AddRowIfLastHasTerm();
    bool CheckRow(int row);

    bool locked_ = false;
    bool blnKeyEnter = false;  // Enter committed the open editor
    bool restoring_ = false;   // the cursor is being put back or rows moved
    int editRow_ = 0;          // the row the open editor belongs to
};

}  // namespace sales::trade
