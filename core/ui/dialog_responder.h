#pragma once
// Who answers a dialog class instead of the user: tests set a responder that
// gets the dialog, may type and press its buttons; the dialog is then not
// shown. An empty function restores the real dialog. One responder a class.

#include <functional>
#include <utility>

namespace core {

template <class Dialog>
class DialogResponder {
  public:
    using Answer = std::function<void(Dialog&)>;

    static void set(Answer answer) { slot() = std::move(answer); }

    // Runs the dialog: through the responder when one is set, else modally.
    static void run(Dialog& dialog) {
        if (slot())
            slot()(dialog);
        else
            dialog.exec();
    }

  private:
    static Answer& slot() {
        static Answer answer;
        return answer;
    }
};

}  // namespace core
