#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace folimor::testing {

// A case-insensitive folder for one test: a small ext4 file system with case folding, made in
// an image file and mounted through a loop device, with one folder in it that folds letter
// case.  Making it takes root, a kernel that folds case on ext4, and mkfs.ext4 and chattr
// (Debian e2fsprogs); where any of them is missing, made() is false and whyNotMade() says which
// step failed, so that the tests that need it can skip.
class CasefoldDisk {
 public:
  CasefoldDisk() {
    const std::string image = imageFolder_.file("disk.img");
    const std::string mountPoint = mountFolder_.path();
    if (!step("truncate -s 16M " + image, "making the image file") ||
        !step("mkfs.ext4 -q -F -O casefold " + image, "mkfs.ext4 -O casefold") ||
        !step("mount -o loop " + image + " " + mountPoint, "mounting an ext4 with case folding")) {
      return;
    }
    mounted_ = true;
    if (!step("mkdir " + folder() + " && chattr +F " + folder(), "chattr +F on a new folder")) {
      return;
    }
    made_ = true;
  }
  ~CasefoldDisk() {
    if (mounted_) step("umount -l " + mountFolder_.path(), "unmounting");
  }
  CasefoldDisk(const CasefoldDisk&) = delete;
  CasefoldDisk& operator=(const CasefoldDisk&) = delete;

  bool made() const { return made_; }
  const std::string& whyNotMade() const { return whyNotMade_; }
  // The folder that folds letter case, without a final "/".
  std::string folder() const { return mountFolder_.file("folded"); }

 private:
  bool step(const std::string& command, const char* what) {
    if (system((command + " >/dev/null 2>&1").c_str()) == 0) return true;
    whyNotMade_ = std::string(what) + " failed";
    return false;
  }

  // The image lies outside the mount point, so that unmounting leaves both folders removable.
  TempFolder imageFolder_;
  TempFolder mountFolder_;
  bool mounted_ = false;
  bool made_ = false;
  std::string whyNotMade_;
};

}  // namespace folimor::testing
