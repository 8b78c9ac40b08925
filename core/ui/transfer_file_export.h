#pragma once
// The steps every screen's Export takes to send its lines to another
// location: the export dialog names the folder and file, a fresh copy of the
// transfer template is made there, the screen writes its rows into it, and
// the user is told where the file went.

#include <QString>
#include <functional>

class QWidget;

namespace core {

// Writes the screen's rows into the copy at the path; false after a failure
// that it has already shown.
using TransferRowsWriter = std::function<bool(const QString& path)>;

// Quitting the dialog does nothing. A copy that cannot be made shows the
// library's error box. Rows that fail remove the copy, so that no file that
// looks like a transfer is sent. True when the file was written.
bool ExportToTransferFile(QWidget* parent, const TransferRowsWriter& writeRows);

}  // namespace core
