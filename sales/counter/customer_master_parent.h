#pragma once
// What a bill window that opens the customer master takes back from it: the
// customer saved there. The counter window and the point-of-sale screens
// answer it; the master knows its parent only through it.

#include <QString>
#include <QtGlobal>

namespace sales {

class CustomerMasterParent {
  public:
    // A customer was saved in the master: its id (lngCNTId), the mark that
    // one was added (intNewCust 1) and its name as the master joins it
    // (strNewCust).
    virtual void customerSaved(qint32 cntId, const QString& name) = 0;

  protected:
    ~CustomerMasterParent() = default;
};

}  // namespace sales
