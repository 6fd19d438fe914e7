#pragma once

#include <string>
#include <vector>

namespace folimor::testing {

// The text of the box that reports the pages a run created, listing `pages` as given.
inline std::string ReportOf(const std::vector<std::string>& pages) {
  std::string report = "以下 " + std::to_string(pages.size()) + " 個のﾌｧｲﾙを作成しました。";
  for (const std::string& page : pages) report += "\r\n" + page;
  return report;
}

}  // namespace folimor::testing
