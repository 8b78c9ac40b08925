#pragma once
// The refusal of a utility while another program holds the program folder.

namespace utilities::ui {

void ShowFolderHeldBox();

}  // namespace utilities::ui
