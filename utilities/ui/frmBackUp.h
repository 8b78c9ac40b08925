#pragma once
// "BackUp Data": every database file of the program folder copied into the
// chosen folder (utilities/backup_restore.h).

#include "utilities/ui/DatabaseFolderScreen.h"

namespace utilities::ui {

class frmBackUp : public DatabaseFolderScreen {
    Q_OBJECT

  public:
    explicit frmBackUp(QWidget* parent = nullptr);

  private:
    void run(const QString& folder) override;
};

}  // namespace utilities::ui
