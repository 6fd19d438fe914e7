#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace folimor::testing {

// Sets the process's umask while the object lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

// Lowers this process's file size limit while the object lives, so that writing past `bytes`
// fails with EFBIG (SIGXFSZ is ignored meanwhile).  Unlike permissions, the limit binds a process
// running as root too, which makes it an honest way to have a write fail half-way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedHandler_)(int);
};

// Keeps new entries out of a folder while the object lives, while its files stay writable: by
// taking away write permission, or for root, whom permissions do not stop, by the immutable
// flag.  active() is false where neither can be had.
class NoNewFilesIn {
 public:
  explicit NoNewFilesIn(const std::string& folder) : folder_(folder) {
    if (geteuid() != 0) {
      active_ = chmod(folder_.c_str(), 0555) == 0;
    } else {
      active_ = setImmutable(true);
    }
  }
  ~NoNewFilesIn() {
    if (!active_) return;
    if (geteuid() != 0) {
      chmod(folder_.c_str(), 0755);
    } else {
      setImmutable(false);
    }
  }
  NoNewFilesIn(const NoNewFilesIn&) = delete;
  NoNewFilesIn& operator=(const NoNewFilesIn&) = delete;

  bool active() const { return active_; }

 private:
  bool setImmutable(bool on) {
    const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  std::string folder_;
  bool active_ = false;
};

}  // namespace folimor::testing
