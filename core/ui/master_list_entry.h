#pragma once
// The entry-dialog half of MasterListOf, included by a member's source
// after its entry dialog's header; the source then instantiates
// `template class core::MasterListOf<TheEntry>;`.

#include <utility>

#include "core/ui/dialog_responder.h"
#include "core/ui/master_list_of.h"

namespace core {

template <class Entry>
void MasterListOf<Entry>::setEntryResponder(EntryResponder responder) {
    DialogResponder<Entry>::set(std::move(responder));
}

template <class Entry>
void MasterListOf<Entry>::openEntry(const QString& id) {
    Entry entry(id, this);
    DialogResponder<Entry>::run(entry);
}

}  // namespace core
