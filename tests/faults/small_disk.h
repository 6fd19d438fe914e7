#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tests/support/temp_folder.h"

namespace folimor::testing {

// A disk of its own for one test: a tmpfs of `bytes` mounted on a fresh folder, so that writes
// fail with ENOSPC once it is full.  Where mounting is not allowed, the folder is an ordinary
// temporary one: mounted() is false and whyNotMounted() says why, so that tests which need
// the limit can skip while the others still run.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=1777";
    mounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) whyNotMounted_ = std::string("mounting a tmpfs failed: ") + strerror(errno);
  }
  ~SmallDisk() {
    // The disk goes with everything on it; the folder itself is removed by TempFolder.
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNotMounted() const { return whyNotMounted_; }
  const TempFolder& folder() const { return folder_; }

  // Fills the disk until only `freeBytes` (rounded up to whole blocks) are left, with a file of
  // its own in the disk's top folder.
  void fillLeaving(std::size_t freeBytes) const {
    // Never the disk that holds /tmp.
    if (!mounted_) throw std::logic_error("only a disk of its own may be filled");
    const std::string filler = folder_.file(".filler");
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + filler);
    static const std::string kChunk(64 * 1024, 'f');
    std::size_t chunkSize = kChunk.size();
    while (chunkSize > 0) {
      if (write(fd, kChunk.data(), chunkSize) < 0) chunkSize /= 2;
    }
    struct stat filled;
    fstat(fd, &filled);
    const std::size_t block = blockSize();
    const off_t toFree = static_cast<off_t>((freeBytes + block - 1) / block * block);
    const bool done = toFree <= filled.st_size && ftruncate(fd, filled.st_size - toFree) == 0;
    close(fd);
    if (!done) throw std::runtime_error("cannot leave " + std::to_string(freeBytes) + " bytes");
  }

 private:
  std::size_t blockSize() const {
    struct statvfs disk;
    statvfs(folder_.path().c_str(), &disk);
    return disk.f_frsize;
  }

  TempFolder folder_;
  bool mounted_ = false;
  std::string whyNotMounted_;
};

}  // namespace folimor::testing
