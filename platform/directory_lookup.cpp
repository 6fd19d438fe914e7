#include "platform/directory_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <unordered_map>

#include "platform/ascii_text.h"

namespace folimor {

namespace {

// The entries of one folder as read once: name to inode, and (built when first needed) inode to
// the names that carry it.
class FolderListing {
 public:
  explicit FolderListing(const std::string& folder) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) inodeByName_.emplace(entry->d_name, entry->d_ino);
    closedir(dir);
  }

  bool contains(const std::string& name) const { return inodeByName_.count(name) != 0; }

  // The entry with this inode; among hard links to it, preferably one that differs from `name`
  // only in ASCII letter case.
  const std::string* entryWithInode(ino_t inode, const std::string& name) {
    if (namesByInode_.empty()) indexByInode();
    const auto [first, last] = namesByInode_.equal_range(inode);
    const std::string* found = nullptr;
    for (auto it = first; it != last; ++it) {
      if (EqualIgnoringAsciiCase(*it->second, name)) return it->second;
      if (!found) found = it->second;
    }
    return found;
  }

 private:
  void indexByInode() {
    namesByInode_.reserve(inodeByName_.size());
    for (const auto& [name, inode] : inodeByName_) namesByInode_.emplace(inode, &name);
  }

  std::unordered_map<std::string, ino_t> inodeByName_;
  std::unordered_multimap<ino_t, const std::string*> namesByInode_;
};

}  // namespace

struct CachingDirectoryLookup::Cache {
  std::unordered_map<std::string, FolderListing> listings;

  FolderListing& listingOf(const std::string& folder) {
    auto it = listings.find(folder);
    if (it == listings.end()) it = listings.try_emplace(folder, folder).first;
    return it->second;
  }

  // Reads the folder again: entries may have come and gone since it was listed.
  FolderListing& rereadListingOf(const std::string& folder) {
    return listings.insert_or_assign(folder, FolderListing(folder)).first->second;
  }
};

namespace {

bool SameEntry(const std::string& path, const struct stat& expected) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && status.st_ino == expected.st_ino &&
         status.st_dev == expected.st_dev;
}

}  // namespace

CachingDirectoryLookup::CachingDirectoryLookup() : cache_(std::make_unique<Cache>()) {}

CachingDirectoryLookup::~CachingDirectoryLookup() = default;

std::optional<std::string> CachingDirectoryLookup::storedName(const std::string& folder,
                                                              const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  if (name == "." || name == "..") return name;
  FolderListing& listing = cache_->listingOf(folder);
  if (listing.contains(name)) return name;
  // The folder answered to a name it does not list as such: a case-insensitive folder, which
  // stores the entry under another spelling.
  struct stat status;
  if (lstat((folder + name).c_str(), &status) != 0) return std::nullopt;
  const std::string* stored = listing.entryWithInode(status.st_ino, name);
  if (!stored || !SameEntry(folder + *stored, status)) {
    // The listing is older than the entry: look again, once.
    FolderListing& fresh = cache_->rereadListingOf(folder);
    if (fresh.contains(name)) return name;
    stored = fresh.entryWithInode(status.st_ino, name);
  }
  return stored ? *stored : name;
}

}  // namespace folimor
