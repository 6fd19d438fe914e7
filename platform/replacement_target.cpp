#include "platform/replacement_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/symbolic_link.h"

namespace folimor {

namespace {

WriteResult CannotCreate(int posixErrno) { return {WriteFailure::Create, posixErrno}; }

}  // namespace

WriteResult ResolveReplacementTarget(const std::string& path, ReplacementTarget& target) {
  if (path.empty()) return CannotCreate(ENOENT);
  const Expected<LinkTarget> followed = FinalLinkTarget(path);
  if (!followed) return CannotCreate(followed.error());
  target.path = followed->path;
  const std::size_t nameStart = target.path.rfind('/') + 1;  // 0 when there is no "/"
  target.folder = target.path.substr(0, nameStart);
  target.name = target.path.substr(nameStart);
  if (target.name.empty()) return CannotCreate(EISDIR);

  // The final path is no link, so what it names is what the system found there.
  target.old = followed->status;
  if (!target.old) {
    return followed->lookupErrno == ENOENT ? WriteResult{} : CannotCreate(followed->lookupErrno);
  }
  const struct stat& status = *target.old;
  if (S_ISDIR(status.st_mode)) return CannotCreate(EISDIR);
  // A pipe or a device would block or swallow the page; renaming over it would replace the node.
  if (!S_ISREG(status.st_mode)) return CannotCreate(EACCES);
  // A file that its permissions keep from being written is not replaced either.
  if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return CannotCreate(errno);
  return {};
}

void TakeOverOwnerAndMode(int fd, const struct stat& old) {
  // Owner first: changing it may clear the set-user-ID and set-group-ID bits that fchmod sets.
  // Only the superuser may give a file away; otherwise the new file stays the user's own.
  [[maybe_unused]] const bool ownerTaken = fchown(fd, old.st_uid, old.st_gid) == 0;
  fchmod(fd, old.st_mode & 07777);
}

}  // namespace folimor
