#include "platform/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <random>
#include <string_view>

namespace folimor {

namespace {

constexpr int kCreateAttempts = 100;
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

std::string TemporaryName(const std::string& name) {
  static std::mt19937 generator{std::random_device{}()};
  // The program never forks without starting another program, so its process ID stays.
  static const long process = getpid();
  char tail[48];
  std::snprintf(tail, sizeof tail, ".%ld-%08x.tmp", process, static_cast<unsigned>(generator()));
  const std::size_t room = NAME_MAX - 1 - std::char_traits<char>::length(tail);
  std::string fileName = ".";
  fileName.append(name, 0, room).append(tail);
  return fileName;
}

struct ParsedName {
  std::string target;
  pid_t process;
};

// ".<target>.<pid>-<8 hex digits>.tmp" taken apart; nothing for any other name.
std::optional<ParsedName> ParseTemporaryName(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_suffix(kSuffix.size());
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || name.size() - dash - 1 != kRandomDigits) {
    return std::nullopt;
  }
  const std::size_t dot = name.rfind('.', dash);
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  long process = 0;
  const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
  if (error != std::errc() || end != digits.data() + digits.size() || process <= 0) {
    return std::nullopt;
  }
  return ParsedName{std::string(name.substr(1, dot - 1)), static_cast<pid_t>(process)};
}

bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

}  // namespace

std::optional<TemporaryFile> CreateTemporaryFile(const std::string& folder,
                                                 const std::string& name) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    std::string path = folder + TemporaryName(name);
    // 0666: the umask decides, as for any file the user creates.
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return TemporaryFile{fd, std::move(path)};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::unordered_map<std::string, std::vector<std::string>> LeftoverTemporaryFiles(
    const std::string& folder) {
  std::unordered_map<std::string, std::vector<std::string>> leftovers;
  DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return leftovers;
  while (const dirent* entry = readdir(directory)) {
    const std::optional<ParsedName> parsed = ParseTemporaryName(entry->d_name);
    if (parsed && parsed->process != getpid() && !IsRunning(parsed->process)) {
      leftovers[parsed->target].push_back(folder + entry->d_name);
    }
  }
  closedir(directory);
  return leftovers;
}

}  // namespace folimor
