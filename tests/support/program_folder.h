#pragma once
// A fresh program folder for one test: made in a temporary directory, with
// every shipped database created from the scripts; the shared connections
// and the working context are reset when the test ends.

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class ProgramFolder {
  public:
    explicit ProgramFolder(bool createDatabases = true);
    ~ProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;

  private:
    QTemporaryDir dir_;
};

// The shipped database or report template of that name as the scripts make
// it, made once for every test: copy it rather than change it.
QString ShippedFile(const QString& name);

// Closes every shared connection and resets the working context.
void resetProgramState();

}  // namespace testing_support
