#pragma once
// Who a purchase document is from, kept in one place: the party's account.
// The window's boxes tell it what the user chose (an item of the name list
// at once, however it was chosen; a typed code or name once its check
// accepts it), the boxes show it and the save reads it, so that the party
// saved is always the one shown, whichever box holds the focus at the save.

#include <QtGlobal>

namespace purchase {

class DocParty {
  public:
    // The party's account; 0 for none.
    qint32 id() const { return actId_; }
    // The account chosen; false when the document already holds it, so that
    // a party chosen again changes nothing.
    bool choose(qint32 actId) {
        if (actId == actId_) return false;
        actId_ = actId;
        return true;
    }
    void clear() { actId_ = 0; }

  private:
    qint32 actId_ = 0;
};

}  // namespace purchase
