#pragma once
// "Restore Data": the database files of the chosen folder put in place of
// the program folder's, after a safety copy (utilities/backup_restore.h).
// The program's connections are closed around the swap and opened again on
// the restored files.

#include "utilities/ui/DatabaseFolderScreen.h"

namespace utilities::ui {

class frmRestore : public DatabaseFolderScreen {
    Q_OBJECT

  public:
    explicit frmRestore(QWidget* parent = nullptr);

  private:
    void run(const QString& folder) override;
};

}  // namespace utilities::ui
