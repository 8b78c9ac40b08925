#pragma once
// The open-file dialog of an exchange-file import. The program installs the
// real dialog at start; a test installs a chooser that answers instead of
// the user. With none installed the dialog counts as cancelled.

#include <QString>
#include <functional>

class QWidget;

namespace purchase {

// Gets the filter; returns the chosen file's full path, empty when cancelled.
using TransferFileChooser = std::function<QString(const QString& filter)>;
void SetTransferFileChooser(TransferFileChooser chooser);

QString ChooseTransferFile(const QString& filter);

// The chooser that shows QFileDialog over the active window.
void InstallTransferFileDialog();

}  // namespace purchase
