#include "platform/long_path_name.h"

#include <string_view>
#include <vector>

namespace folimor {

std::string ExpandLongPathName(const std::string& path, const PathSyntax& syntax,
                               DirectoryLookup& lookup) {
  const std::vector<std::size_t> delimiterEnds = syntax.delimiterEnds(path);
  std::size_t delimiters = delimiterEnds.size();

  // Peel components off the end, from the file name towards the root, down to the part of the
  // path that stays as written: a root, nothing, or a folder part that ends in another delimiter
  // than the separator (the colon of "ab:c" with Windows delimiters).
  std::vector<std::string_view> components;  // the file name first
  std::string_view rest = path;
  std::string expanded;
  bool separatorBeforeNext = false;
  for (;;) {
    while (delimiters > 0 && delimiterEnds[delimiters - 1] > rest.size()) --delimiters;
    const std::string_view folder =
        rest.substr(0, delimiters > 0 ? delimiterEnds[delimiters - 1] : 0);
    const std::string_view name = rest.substr(folder.size());
    if (name.empty()) {
      // The rest ends in a delimiter (or is empty) and stays as written.
      expanded = rest;
      separatorBeforeNext = !components.empty() && rest.back() != syntax.separator();
      break;
    }
    components.push_back(name);
    // A folder part always ends in a delimiter, a whole character of its own.
    if (folder.empty() || syntax.isRoot(folder) || folder.back() != syntax.separator()) {
      expanded = folder;
      break;
    }
    rest = folder.substr(0, folder.size() - 1);
  }

  // Look the components up from the root outwards; each lookup sees the folders above it as the
  // file system stores them.  A component that is not found stays as written.
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (separatorBeforeNext) expanded += syntax.separator();
    const std::optional<std::string> stored = lookup.storedName(expanded, std::string(*component));
    if (stored) {
      expanded += *stored;
    } else {
      expanded += *component;
    }
    // A component holds no delimiter, so it never ends in a separator.
    separatorBeforeNext = true;
  }
  return expanded;
}

}  // namespace folimor
