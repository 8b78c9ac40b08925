#pragma once
// File modes that hold for the test as for a shop's user. A test run by root
// writes any file whatever its mode; while a FileModesHold lives, this
// thread gives up root's right to override a file's mode (the capability
// stays permitted, so it is taken back at the end), and a file made
// read-only with chmod is read-only to it. Run as another user, the modes
// hold anyway and it changes nothing.

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace testing_support {

class FileModesHold {
  public:
    FileModesHold() { overridden_ = setOverride(false); }
    ~FileModesHold() {
        if (overridden_) setOverride(true);
    }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

  private:
    // Sets whether this thread overrides file modes; whether it did before.
    static bool setOverride(bool on) {
#ifdef Q_OS_LINUX
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) != 0) return false;
        const __u32 bit = 1u << CAP_DAC_OVERRIDE;
        const bool was = (data[0].effective & bit) != 0;
        if (on)
            data[0].effective |= bit & data[0].permitted;
        else
            data[0].effective &= ~bit;
        syscall(SYS_capset, &header, data);
        return was;
#else
        Q_UNUSED(on);
        return false;
#endif
    }

    bool overridden_ = false;
};

}  // namespace testing_support
