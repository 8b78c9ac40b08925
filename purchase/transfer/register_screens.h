#pragma once

namespace purchase {

// The list of documents in transit and the import's open-file dialog.
void RegisterTransferScreens();

}  // namespace purchase
