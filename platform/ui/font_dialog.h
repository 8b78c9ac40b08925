#pragma once
// The common font dialog. The program installs the real dialog at start; a
// test installs a chooser that answers instead of the user. With none
// installed the dialog counts as cancelled, so nothing ever waits on a
// window nobody sees.

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// A font as the dialog offers and returns it.
struct FontChoice {
    QString name;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

// Gets the font shown at first; returns true with the choice in *chosen, or
// false when the dialog was cancelled (*chosen left as it was).
using FontChooser = std::function<bool(const FontChoice& initial, FontChoice* chosen)>;
void setFontChooser(FontChooser chooser);

bool ChooseFont(const FontChoice& initial, FontChoice* chosen);

// The chooser that shows QFontDialog over the active window.
void InstallFontDialog();

}  // namespace platform
