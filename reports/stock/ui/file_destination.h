#pragma once
// The destination of the template report windows: "Screen", "Printer" or
// "File" with a file name box that only "File" enables, the destination the
// options name, and the check that refuses "File" without a name.

#include <QString>

#include "platform/reports/report_run.h"
#include "reports/stock/ui/option_frames.h"

class QLineEdit;
class QWidget;

namespace reports::stock {

struct FileDestination {
    DestinationFrame options;
    QLineEdit* fileName = nullptr;
};

// The frame (named frameName, captioned caption) with its options and the
// file name box (named boxName), enabled or shown only while "File" is
// chosen (hideBox: shown and hidden rather than enabled).
FileDestination AddFileDestination(QWidget* owner, const char* frameName, const QString& caption,
                                   const QStringList& optionCaptions, const char* boxName,
                                   bool hideBox = false);

platform::reports::Destination ChosenDestination(const DestinationFrame& options);

// "File" chosen with an empty name: "Please enter correct file name.", the
// focus to the box, false.
bool HasFileName(const FileDestination& destination);

}  // namespace reports::stock
