#pragma once
// The common open and save file dialogs. The program installs the real
// dialogs at start; a test installs a chooser that answers instead of the
// user. With none installed the dialog counts as cancelled, so nothing ever
// waits on a window nobody sees.

#include <QString>
#include <functional>

namespace platform {

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString filter;  // "Excel File (*.xlsx)"
    // Save: asks before replacing a file; the folder must exist.
    bool confirmOverwrite = true;
};

// Returns the chosen file's full path, empty when cancelled.
using FileChooser = std::function<QString(const FileDialogRequest& request)>;
void setFileChooser(FileChooser chooser);

QString ChooseFile(const FileDialogRequest& request);

// The chooser that shows QFileDialog over the active window.
void InstallFileDialog();

}  // namespace platform
