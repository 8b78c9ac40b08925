/*
 * Keeps one choice for the whole program, handed out by reference.
 */
#include "purchase/transfer/transit_choice.h"

namespace purchase {

TransitChoice& transitChoice() {
    static TransitChoice choice;
    return choice;
}

}  // namespace purchase
