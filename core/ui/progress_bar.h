#pragma once
// A progress bar that follows a routine's progress while the routine runs
// inside a click: the bar shows itself, runs from 0 to the total (at least
// 1) and moves with every step (a run of more than a hundred steps, with the
// latest step each time the window paints), and the window paints what has
// changed at most every 50 ms. Only paint events are handled meanwhile: no
// key, click or timer of the screen can run inside the routine.

#include "core/row_progress.h"

class QProgressBar;

namespace core::ui {

core::RowProgress BarProgress(QProgressBar* bar);

}  // namespace core::ui
