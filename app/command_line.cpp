#include "app/command_line.h"

#include "app/application_title.h"

namespace folimor {

CommandLineRequest RequestOf(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return CommandLineRequest::Work;
  if (arguments.front() == "--help" || arguments.front() == "-h") return CommandLineRequest::Help;
  if (arguments.front() == "--version") return CommandLineRequest::Version;
  return CommandLineRequest::Work;
}

std::string HelpText(const std::string& preferencesFile, const std::string& filesFolder) {
  const std::string preferences =
      preferencesFile.empty() ? std::string("folimor.ini beside the program") : preferencesFile;
  const std::string settings =
      filesFolder.empty() ? std::string("beside the program") : "in " + filesFolder;
  return std::string(kApplicationTitle) +
         ": turns a book kept as one text file per page (chapter01.txt, ...)\n"
         "into HTML pages linked to each other.\n"
         "\n"
         "Usage:\n"
         "  folimor                 open the window; drop pages or a book's folder on it\n"
         "  folimor FILE|FOLDER...  batch work: convert the named pages (of a folder, the .txt\n"
         "                          files in it), show the report, open the first page, end.\n"
         "                          Without a display the report and errors are printed, and\n"
         "                          no page is opened.\n"
         "  folimor --help, -h      this text\n"
         "  folimor --version       the version\n"
         "\n"
         "Relative names are taken from the current folder by the installed command\n"
         "folimor, and from the program's folder when the program is started itself.\n"
         "Preferences (report, browser, settings file in use): " +
         preferences +
         "\n"
         "The settings file in use at first is default.wqz " +
         settings +
         ".\n"
         "Where the program's folder is shared (you cannot write it, or it holds the file\n"
         "per-user-data, as a system-wide installation does), your folder\n"
         "$XDG_CONFIG_HOME/folimor (~/.config/folimor) takes its place for these files and\n"
         "for relative names; the starter default.wqz and template.html are copied there\n"
         "at the first start and never overwritten.\n"
         "\n"
         "Exit status: 0 when the work finished (also when files were passed over);\n"
         "1 when an error ended it, when no page was made because the template is missing,\n"
         "when SIGTERM, SIGINT or SIGHUP stopped it, or when nothing was named without\n"
         "a display.\n";
}

std::string UsageLine() {
  return "usage: folimor FILE.txt|FOLDER... (no display: name the pages to convert; "
         "folimor --help tells more)";
}

}  // namespace folimor
