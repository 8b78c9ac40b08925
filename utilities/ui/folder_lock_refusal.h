#pragma once
// The refusal of a utility that rewrites, replaces or deletes data while
// another program works in the program folder.

namespace utilities::ui {

// The refusal's box alone, for a utility that learnt of the other program
// through its own run.
void ShowFolderHeldBox();

// True (after the refusal's box) when another live program holds the folder.
bool RefusedWhileOthersWork();

}  // namespace utilities::ui
