#pragma once
// A master list whose entry dialog is Entry, made from the id being edited
// (empty for a new record) and the list: the dialog runs through its test
// responder or modally. The members' sources define it through
// master_list_entry.h, where Entry is known, and instantiate it there.

#include <functional>

#include "core/ui/master_list_frame.h"

namespace core {

template <class Entry>
class MasterListOf : public MasterListFrame {
  public:
    // Whoever handles the entry dialog instead of the user (tests).
    using EntryResponder = std::function<void(Entry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    using MasterListFrame::MasterListFrame;
    void openEntry(const QString& id) override;
};

}  // namespace core
