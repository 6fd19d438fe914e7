#pragma once

#include <memory>
#include <string>
#include <vector>

#include "conversion/pattern.h"
#include "platform/collation.h"

namespace folimor {

// Told about every change of a rule list, so that a view can show the list index for index.
class TPatternListObserver {
 public:
  virtual ~TPatternListObserver() = default;
  virtual void patternInserted(int index) = 0;
  virtual void patternRemoved(int index) = 0;
  // Any entry may have changed: the list was emptied or filled anew.
  virtual void patternsReset() = 0;
};

// The rule list: labels with the rules they own, always sorted by label in the collator's
// order (letter case ignored).  Equal labels may stand side by side.
class TPatternList {
 public:
  explicit TPatternList(const Collator& collator);

  // Creates a rule with the low 8 bits of kind and line and inserts it at its sorted place.
  void AddPattern(const std::string& label, int kind, int line, const std::string& text);
  struct NewPattern {
    std::string label;
    int kind;
    int line;
    std::string text;
  };
  // Adds every rule where AddPattern, called for each in turn, would put it, in O(n log n)
  // whatever the order they come in.
  void AddPatterns(std::vector<NewPattern> patterns);
  // Index of the first entry whose label equals `label` in the collator's order; -1 if none.
  int IndexOfLabel(const std::string& label) const;
  void Delete(int index);
  void Clear();
  int Count() const;
  const std::string& LabelAt(int index) const;
  const TPattern& PatternAt(int index) const;

  // At most one observer; nullptr removes it.
  void setObserver(TPatternListObserver* observer);

 private:
  struct Entry {
    std::string label;
    std::unique_ptr<TPattern> pattern;
  };
  bool before(const Entry& a, const Entry& b) const;
  void notifyReset();

  const Collator& collator_;
  std::vector<Entry> entries_;
  TPatternListObserver* observer_ = nullptr;
};

}  // namespace folimor
