#pragma once
// What a value typed into a cell of a return line does to the line: the
// checks that refuse it, the question a rate below the purchase rate asks,
// and the cells that follow from it (rate, discount, tax and amount by the
// counter's line rules). The window shows the boxes and the cells.

#include <QString>

#include "sales/bill_document.h"

namespace sales::returns {

// A refused value; an empty prompt refuses without a word.
struct Refusal {
    bool refused = false;
    QString prompt;
    QString title;
};

// Whether the value typed into the grid column may be taken on the line.
Refusal CheckTypedCell(int rfsCol, const BillLine& line, double typed, bool typedEmpty);

// The question asked before a rate below the landing rate is taken; empty
// when the rate is not below it.
QString RateBelowLandingQuestion(const BillLine& line, double typed);

// What taking a value leaves to say afterwards (the value is kept).
struct Taken {
    bool byZero = false;  // a quotient had no divisor: its cell kept its text
    QString warning;      // an MRP below the selling rate
};

// Writes the typed value and the cells that follow from it. mrpShown: the
// MRP column is on screen, so rate and MRP are compared.
Taken TakeTypedCell(int rfsCol, BillLine& line, double typed, int taxSys, bool mrpShown);

// Whether the grid column has a commit step of its own (else the value is
// taken as typed and nothing else follows).
bool HasCommitStep(int rfsCol);

}  // namespace sales::returns
