/*
 * Routes each font request through one replaceable function, g_chooser, so callers of ChooseFont()
 * need not know who answers; InstallFontDialog() has to run before the Qt dialog can appear.
 */
#include "platform/ui/font_dialog.h"

#include <QApplication>
#include <QFont>
#include <QFontDialog>

namespace platform {
namespace {

FontChooser g_chooser;

bool showFontDialog(const FontChoice& initial, FontChoice* chosen) {
    QFont font(initial.name.isEmpty() ? QApplication::font().family() : initial.name);
    // QFont rejects sizes of 0 or less, so such a choice keeps the default size.
    if (initial.size > 0) font.setPointSize(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont picked = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (!ok) return false;
    chosen->name = picked.family();
    chosen->size = picked.pointSize();
    chosen->bold = picked.bold();
    chosen->italic = picked.italic();
    return true;
}

}  // namespace

void setFontChooser(FontChooser chooser) {
    g_chooser = std::move(chooser);
}

bool ChooseFont(const FontChoice& initial, FontChoice* chosen) {
    // Calling an empty std::function would throw, hence the test first.
    return g_chooser && g_chooser(initial, chosen);
}

void InstallFontDialog() {
    setFontChooser(showFontDialog);
}

}  // namespace platform
