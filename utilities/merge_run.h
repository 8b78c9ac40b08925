#pragma once
// One run of the merge from another company, as the Merge screen's OK starts
// it: the folder lock, the source and destination files, the log's head, the
// master steps when ticked and then the transaction merge, ending with
// "Merging Completed." on the status line.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "utilities/merge_session.h"

namespace utilities {

// The screen's choices at OK.
struct MergeChoices {
    MergeSource source;
    QString sourceCaption;  // the chosen company and its year, as the screen shows them
    MergeKinds kinds;
    bool transactions = false;  // "Transactions" ticked: the masters run too
    bool oldVersion = false;
    ExistingRow existing = ExistingRow::Add;
    QDate fromDate, toDate;
};

enum class MergeOutcome {
    Merged,
    FolderHeld,      // another program holds the program folder: nothing done
    SourceNotFound,  // a source or destination file is missing or does not open
    LogNotWritten,   // "KMerge.log" cannot be made
};

MergeOutcome RunMerge(const MergeChoices& choices, const MergeProgress& progress);

// The caption of a source company and year: the name, two blanks, a line
// feed and " (From dd-MMM-yyyy  To dd-MMM-yyyy)". False when the folder's
// system file or the company's masters file is missing or does not open, or
// the company or year is not in it.
bool ReadSourceCaption(const MergeSource& source, QString* caption);

// The folder's system file, whatever the case of its name; empty when none.
QString SourceSystemFile(const QString& folder);

}  // namespace utilities
