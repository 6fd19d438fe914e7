#pragma once

#include <memory>
#include <optional>
#include <string>

namespace folimor {

// Resolves one path component to the directory entry the system finds for it.
class DirectoryLookup {
 public:
  virtual ~DirectoryLookup() = default;

  // `folder` is empty (the current folder) or ends with a delimiter; `name` is one component.
  // Gives the entry's name as the file system stores it (on a case-insensitive folder its stored
  // spelling), or nothing when no entry answers to it.
  virtual std::optional<std::string> storedName(const std::string& folder,
                                                const std::string& name) = 0;
};

// The real lookup on this system.  It keeps the listings it has read for its own lifetime, so
// one object serves one run: a batch over a folder of thousands of files reads that folder once.
class CachingDirectoryLookup : public DirectoryLookup {
 public:
  CachingDirectoryLookup();
  ~CachingDirectoryLookup() override;
  std::optional<std::string> storedName(const std::string& folder,
                                        const std::string& name) override;

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace folimor
