#pragma once
// The contract between a bill under way and the window in which the goods a
// customer brings back are entered: what the bill hands over when it opens
// the window, and the few members of the bill the window may read and write
// while it is open. The bill implements ReturnOpener; the window is shown
// through the function its folder installs, so that neither folder links the
// other.

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace sales {

// The bill that opened the return window (frmParant): the only way back to it.
class ReturnOpener {
  public:
    virtual ~ReturnOpener() = default;
    // The bill's prefix (TxtDocPrefix), which a new return takes.
    virtual QString returnPrefix() const = 0;
    // The bill's scratch return (lngRFSId), 0 for none.
    virtual qint32 returnScratchId() const = 0;
    // The goods returned were recorded: lngRFSId, IsVisitedChild and the
    // caption of labReturn (the returned amount).
    virtual void setReturnedGoods(qint32 rfsId, const QString& amount) = 0;
    // The goods were saved as a return of their own: the bill keeps no
    // returned goods (lngRFSId 0, IsVisitedChild False, labReturn "0.0").
    virtual void clearReturnedGoods() = 0;
    // The customer the window found or added (lngCNTId).
    virtual void setReturnCustomer(qint32 cntId) = 0;
    // After the customer master closed: intNewCust (1 when one was added) and
    // strNewCust, its name.
    virtual qint16 newCustomerAdded() const = 0;
    virtual QString newCustomerName() const = 0;
    // Opens the customer master for the bill, the name given as its first
    // name and the name boxes locked; a customer saved there is reported
    // through newCustomerAdded(). A bill without a master adds nothing.
    virtual void showCustomerMaster(const QString& name) { Q_UNUSED(name); }
};

// What the bill sets before the window loads.
struct ReturnOpening {
    int intDecide = 10;
    qint32 lngRFSId = 0;  // the bill's scratch return, 0 for none
    qint32 lngTrnId = 0;  // the return posted with a saved bill, 0 for none
    QString party;        // the bill's party, salesman and salesman code texts
    QString salesmen;
    QString salescode;
    QDate date1;  // the bill's date
    bool blnNew = false;
    bool blnEdit = false;
    bool blnDisplayed = false;
    bool blnNoActivate = false;
    ReturnOpener* frmParant = nullptr;
};

// Shows the return window modally for the opening; false when no window is
// installed (the program wires one at start).
using ReturnWindowShower = std::function<void(const ReturnOpening&)>;
void SetReturnWindowShower(ReturnWindowShower shower);
bool ShowReturnWindow(const ReturnOpening& opening);

}  // namespace sales
