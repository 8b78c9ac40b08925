#pragma once
// The eight paired boxes under a document's lines: discount, sales tax, add
// other and less other, each as a rate (per cent) and a value. The box being
// typed in decides which of the pair drives the other; a changed line makes
// every value follow its rate again. The billing and purchase screens keep
// their texts here and recompute them the same way.

#include <QChar>
#include <QString>
#include <array>

namespace core {

// The boxes by their codes, rate before value.
enum FooterBox : int {
    fbDiscRate = 0,
    fbDiscVal = 1,
    fbSTaxRate = 2,
    fbSTaxVal = 3,
    fbAORate = 4,
    fbAOVal = 5,
    fbLORate = 6,
    fbLOVal = 7
};
inline constexpr int kFooterBoxes = 8;
// Codes of the box being typed in that are not a box: a line changed (every
// value from its rate), and a saved document shown (the boxes as loaded).
inline constexpr int kLineChanged = -1;
inline constexpr int kDocumentShown = -2;

// The figure a box shows once left: its text read whole (core/typed_numbers.h)
// and rounded to the two decimals it is shown with; 0 for a text the reader
// refuses. What the totals work from and a save stores.
double ShownFooterFigure(const QString& text);

struct FooterBoxes {
    std::array<QString, kFooterBoxes> text;  // as the boxes show them
    // The number each box last applied; -1 at a new document, so the first
    // entry always counts as a change.
    std::array<double, kFooterBoxes> last{-1, -1, -1, -1, -1, -1, -1, -1};
    int editBox = kLineChanged;

    // The box's figure as it shows once left (ShownFooterFigure); 0 for a
    // text the reader refuses, which typedFiguresTaken() stops before a save.
    double num(int box) const;

    // Before a save: every box read whole, none below zero (the boxes take
    // no sign when typed, so none is taken pasted), and the net they make
    // of the gross within the largest figure. The first box refused shows
    // its box and is named in *refused (-1 for the net); false then.
    bool typedFiguresTaken(double gross, int* refused = nullptr) const;
};

// The text a box shows once left: its figure with two decimals, or a text
// the reader refuses as typed, for the save to refuse.
void FormatLeftBox(FooterBoxes& boxes, int box);

// Recomputes the boxes on the gross by the box being typed in: a value from
// its rate takes the gross (discount) or the gross less the discount value
// (the others) as its base; a rate from its value is left as it is on a base
// of 0, and a typed value drives nothing while the gross is 0.
void CoupleFooter(FooterBoxes& boxes, double gross);

// Gross less discount plus sales tax plus add other less less other, by the
// numbers the boxes show.
double FooterNet(const FooterBoxes& boxes, double gross);

// Whether a typed character may reach a box: the digits, "." and "/",
// Backspace and Enter.
bool FooterTakesKey(QChar key);

// Tab and Shift+Tab (by their key codes): they leave a box and type nothing.
bool LeavesBox(int key);

// Whether a key (its code and text) typed in a figure box (a footer box,
// the amount received) is dropped: a character FooterTakesKey does not
// take. Keys without a text, and Tab and Shift+Tab whatever text they carry,
// always pass: Tab leaves the box.
bool FigureKeyDropped(int key, const QString& typed);

// A key typed in a box (or Delete) makes it the box typed in (Enter and Tab
// do not; Tab passes on to the next box); true when the key is dropped.
bool FooterKeyDropped(FooterBoxes& boxes, int box, int key, const QString& typed);

// A box's text taken: true when the totals must follow it, that is when it
// is the box typed in and its value differs from the one last applied (and,
// while it is being typed, when the gross is not 0); its value is then the
// one applied.
bool FooterBoxApplies(FooterBoxes& boxes, int box, const QString& text, bool whileTyping,
                      double gross);

}  // namespace core
