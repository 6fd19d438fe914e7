// Path syntax and page naming against the plain reference, in Posix and Windows form, in UTF-8,
// CP932 and GBK: the parts of a path, its folder, a new extension, the page names of a source,
// and long-name expansion as the recursive rule states it, with a lookup made up from the names.
// Input: an options byte (bit 0 Windows delimiters, bits 1-2 the code page), then the path.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/page_names.h"
#include "fuzz/support/fuzz_charsets.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/model_paths.h"
#include "platform/error.h"
#include "platform/long_path_name.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

// An entry for about two names in three: some stored as given, some in capitals.  The answers
// depend on the names alone, so the reference sees the same file system.
std::optional<std::string> MadeUpEntry(const std::string& folder, const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : folder + '\0' + name)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  if (hash % 3 == 0) return std::nullopt;
  std::string stored = name;
  if (hash % 3 == 2) {
    for (char& c : stored) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return stored;
}

class MadeUpLookup : public DirectoryLookup {
 public:
  std::optional<std::string> storedName(const std::string& folder,
                                        const std::string& name) override {
    calls_.push_back(folder + '\0' + name);
    return MadeUpEntry(folder, name);
  }
  std::vector<std::string> calls_;
};

// Long-name expansion as the rule states it: the folder part expanded first (without its final
// separator), a separator put back after it, then the file name looked up in it.  A root, an
// empty folder part and one that ends in another delimiter than the separator stay as written.
std::string ModelExpand(std::string_view path, const ModelPathRules& rules,
                        std::vector<std::string>& calls) {
  const std::string_view folder = rules.folderPart(path);
  const std::string name(rules.fileName(path));
  if (name.empty()) return std::string(path);
  std::string expanded(folder);
  if (!folder.empty() && !rules.isRoot(folder) && folder.back() == rules.separator()) {
    expanded = ModelExpand(folder.substr(0, folder.size() - 1), rules, calls);
    if (!expanded.empty() && !rules.endsWithSeparator(expanded)) expanded += rules.separator();
  }
  calls.push_back(expanded + '\0' + name);
  return expanded + MadeUpEntry(expanded, name).value_or(name);
}

std::string ModelFolderOf(std::string_view path, const ModelPathRules& rules) {
  const std::string_view folder = rules.folderPart(path);
  if (!rules.endsWithSeparator(folder)) return std::string(folder);
  const std::string_view above = folder.substr(0, folder.size() - 1);
  const std::vector<std::size_t> ends = rules.delimiterEnds(above);
  const bool rootSeparator = above.empty() || (!ends.empty() && ends.back() == above.size());
  return std::string(rootSeparator ? folder : above);
}

void CheckParts(const PathSyntax& syntax, std::string_view path, const ModelPathRules& rules) {
  const std::string shown = Visible(path);
  Require(syntax.delimiterEnds(path) == rules.delimiterEnds(path), "delimiterEnds " + shown);
  Require(syntax.folderPart(path) == rules.folderPart(path), "folderPart " + shown);
  Require(syntax.fileName(path) == rules.fileName(path), "fileName " + shown);
  const std::string_view name = rules.fileName(path);
  Require(PathSyntax::extension(name) == ModelExtension(name), "extension " + shown);
  Require(PathSyntax::baseName(name) == ModelBaseName(name), "baseName " + shown);
  Require(syntax.isRoot(rules.folderPart(path)) == rules.isRoot(rules.folderPart(path)),
          "isRoot " + shown);
  Require(syntax.endsWithSeparator(path) == rules.endsWithSeparator(path),
          "endsWithSeparator " + shown);
  Require(syntax.folderOf(path) == ModelFolderOf(path, rules), "folderOf " + shown);
  Require(syntax.withExtension(path, ".html") ==
              std::string(rules.folderPart(path)) + std::string(ModelBaseName(name)) + ".html",
          "withExtension " + shown);
}

void CheckPageNames(const PathSyntax& syntax, const std::string& path,
                    const ModelPathRules& rules) {
  const ModelPageNames expected = ModelPageNamesOf(rules.fileName(path), rules.form);
  try {
    const TPageNames names = MakePageNames(path, syntax);
    Require(expected.number == names.Number, "page number of " + Visible(path));
    Require(names.PrevName == expected.prevName && names.NextName == expected.nextName,
            "neighbours of " + Visible(path) + ": " + Visible(names.PrevName) + " " +
                Visible(names.NextName));
    Require(names.OutputPath == syntax.withExtension(path, ".html"), "output path");
  } catch (const Error& error) {
    Require(!expected.number && error.what() == "'" + expected.digits + "' は数値ではありません",
            std::string("unexpected error: ") + error.what() + " for " + Visible(path));
  }
}

void CheckExpansion(const PathSyntax& syntax, const std::string& path,
                    const ModelPathRules& rules) {
  MadeUpLookup lookup;
  std::vector<std::string> expectedCalls;
  const std::string expanded = ExpandLongPathName(path, syntax, lookup);
  const std::string expected = ModelExpand(path, rules, expectedCalls);
  Require(expanded == expected, "expansion of " + Visible(path) + ": " + Visible(expanded) +
                                    " expected " + Visible(expected));
  Require(lookup.calls_ == expectedCalls, "lookups for " + Visible(path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool windows = (data[0] & 1) != 0;
  const FuzzCharset& charset = CommonCharset(data[0] >> 1);
  const std::string path(reinterpret_cast<const char*>(data) + 1, size - 1);
  const PathSyntax syntax(windows ? PathSyntax::Style::Windows : PathSyntax::Style::Posix,
                          charset.codePage);
  const ModelPathRules rules{windows, charset.form};

  CheckParts(syntax, path, rules);
  CheckPageNames(syntax, path, rules);
  CheckExpansion(syntax, path, rules);
  return 0;
}
