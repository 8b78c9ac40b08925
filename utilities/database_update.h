#pragma once
// The whole update of the open company's and year's files: each file is
// brought up to its script, filled and seeded in one transaction of its
// connection (whole or not at all), then the retail codes are repaired and
// the rows get their location and product groups.

#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"
#include "utilities/structure_update.h"

namespace utilities {

// A file that was not updated, and why.
struct FileFailure {
    QString file;
    platform::db::DbError error;
};

// Structure, fills and seeds of one open file in one transaction; the
// reference file of its script is made in referenceFolder.
platform::db::Result UpdateFile(const ScriptedFile& file, const QString& referenceFolder);

// The whole update over the working context's open files; the files not
// updated (and steps that failed) come back, in the order met.
QList<FileFailure> RunDatabaseUpdate(const core::RowProgress& progress = {});

// The message the update ends with: complete, or not complete followed by
// each file not updated and its error.
QString UpdateOutcomeText(const QList<FileFailure>& failures);

}  // namespace utilities
