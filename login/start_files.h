#pragma once
// The working files the program makes from their templates at start (the
// settings list, Files rows of module 16), and whether any company exists.

#include <QList>
#include <QString>

namespace login {

struct StartFile {
    QString from, to, ext1;
};

// The rows of the settings list; empty when the list cannot be read.
QList<StartFile> ReadStartFiles(const QString& filesDb);

// Copies each listed file (Ext1 "0") that is missing in the program folder
// from its template: a database consistently, any other file as it is.
void CopyMissingStartFiles(const QList<StartFile>& files);

// True when the system database holds no company (or is not open).
bool NoCompanyExists();

}  // namespace login
