#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/message_boxes.h"

namespace folimor::testsupport {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` into the file `name` inside the folder and gives its path.
  std::string write(const std::string& name, std::string_view bytes) const;

 private:
  std::string path_;
};

std::string readBytes(const std::string& path);

// Message boxes that record what they were asked to show and answer OK.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageKind kind;
    int buttons;
  };
  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override;

  std::vector<Shown> shown;
};

}  // namespace folimor::testsupport
