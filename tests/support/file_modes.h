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
    FileModesHold() {
        overridden_ = overrides();
        if (overridden_) setOverride(false);
    }
    ~FileModesHold() {
        if (overridden_) setOverride(true);
    }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

    // Whether they hold: false where the right could not be given up (a
    // test then skips rather than fails).
    bool holds() const { return !overrides(); }

  private:
#ifdef Q_OS_LINUX
    static constexpr __u32 kBit = 1u << CAP_DAC_OVERRIDE;
    static bool read(__user_cap_header_struct* header, __user_cap_data_struct* data) {
        *header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capget, header, data) == 0;
    }
#endif
    // Whether this thread overrides file modes.
    static bool overrides() {
#ifdef Q_OS_LINUX
        __user_cap_header_struct header;
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        return read(&header, data) && (data[0].effective & kBit) != 0;
#else
        return false;
#endif
    }
    static void setOverride(bool on) {
#ifdef Q_OS_LINUX
        __user_cap_header_struct header;
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (!read(&header, data)) return;
        if (on)
            data[0].effective |= kBit & data[0].permitted;
        else
            data[0].effective &= ~kBit;
        syscall(SYS_capset, &header, data);
#else
        Q_UNUSED(on);
#endif
    }

    bool overridden_ = false;
};

}  // namespace testing_support
