#include "platform/symbolic_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace folimor {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaximumLinkHops = 40;

std::string FolderPartOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// In a sticky folder that everyone may write to (/tmp, a shared class folder), anyone can plant a
// link where this user's file will be written: such a link is followed only when this user or
// the folder's owner owns it, as the kernel's protected_symlinks rule has it, whether or not
// the kernel applies that rule itself.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
  if (linkStatus.st_uid == geteuid()) return true;
  const std::string folder = FolderPartOf(link);
  struct stat folderStatus;
  if (stat(folder.empty() ? "." : folder.c_str(), &folderStatus) != 0) return false;
  const bool shared = (folderStatus.st_mode & S_ISVTX) && (folderStatus.st_mode & S_IWOTH);
  return !shared || linkStatus.st_uid == folderStatus.st_uid;
}

}  // namespace

std::optional<std::string> SymbolicLinkText(const std::string& path) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    // readlink cuts without telling: only a result shorter than the buffer is whole.
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

Expected<LinkTarget> FinalLinkTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaximumLinkHops; ++hop) {
    struct stat status;
    if (lstat(current.c_str(), &status) != 0) return LinkTarget{current, std::nullopt, errno};
    if (!S_ISLNK(status.st_mode)) return LinkTarget{current, status, 0};
    if (!MayFollow(current, status)) return SystemError{EACCES};
    const std::optional<std::string> link = SymbolicLinkText(current);
    if (!link) return SystemError{errno};
    // A relative link is relative to the folder that holds it.
    current = link->starts_with('/') ? *link : FolderPartOf(current) + *link;
  }
  return SystemError{ELOOP};
}

}  // namespace folimor
