#pragma once
// "Add/Edit Term Entry": adds a term or renames one (term_records.h).

#include "core/ui/entry_dialog_frame.h"

namespace sales::trade {

class frmTermEntry : public core::EntryDialogFrame {
    Q_OBJECT

  public:
    // termId: the TermId to edit as text, empty for a new term.
    explicit frmTermEntry(const QString& termId, QWidget* parent = nullptr);

    QLineEdit* txtTerm = nullptr;
    QLabel* lblTerm1Id = nullptr;

    void SaveTerm();

  private:
    void save() override { SaveTerm(); }
    void Form_Load(const QString& termId);
    bool CheckTaken();
};

}  // namespace sales::trade
