/*
 * Checks the sorted list of replacement rules: where a label is placed, which rule a lookup finds,
 * what is kept of each value, and what an observer is told. Labels are ordered and matched by the
 * collator without regard to letter case. Equal labels are allowed and keep the order in which
 * they were added, which both adding in bulk and the observer's indexes depend on.
 */
#include "conversion/pattern_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace folimor {
namespace {

class PatternListTest : public ::testing::Test {
 protected:
  std::vector<std::string> labels() const {
    std::vector<std::string> result;
    for (int i = 0; i < rules_.Count(); ++i) result.push_back(rules_.LabelAt(i));
    return result;
  }

  // Each of these three is built from the one before it, so their order matters.
  CodePage codePage_{"UTF-8"};
  Collator collator_{codePage_, "en_US.UTF-8"};
  TPatternList rules_{collator_};
};

TEST_F(PatternListTest, KeepsLabelsInLocaleOrderIgnoringCase) {
  rules_.AddPattern("b", 0, 1, "");
  rules_.AddPattern("A", 0, 2, "");
  rules_.AddPattern("a2", 0, 3, "");
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "a2", "b"}));
  EXPECT_EQ(rules_.PatternAt(0).Line, 2);
  EXPECT_EQ(rules_.PatternAt(2).Line, 1);
}

TEST_F(PatternListTest, EqualLabelsStandSideBySideAndTheFirstIsFound) {
  rules_.AddPattern("%TITLE%", 0, 1, "first");
  rules_.AddPattern("%BODY%", 1, 1, "");
  rules_.AddPattern("%title%", 1, 1, "second");
  rules_.AddPattern("%zone%", 1, 1, "");
  ASSERT_EQ(labels(), (std::vector<std::string>{"%BODY%", "%TITLE%", "%title%", "%zone%"}));

  EXPECT_EQ(rules_.IndexOfLabel("%Title%"), 1);
  // The lookup ignores case and takes the first of equal labels, even though the second one
  // matches exactly.
  EXPECT_EQ(rules_.PatternAt(rules_.IndexOfLabel("%title%")).Text, "first");
  EXPECT_EQ(rules_.IndexOfLabel("%TITLE"), -1);
  EXPECT_EQ(rules_.IndexOfLabel("%zzz%"), -1);

  // Removes the first of the two equal labels, so the other moves up to index 1 and is found from
  // now on.
  rules_.Delete(1);
  EXPECT_EQ(rules_.PatternAt(rules_.IndexOfLabel("%TITLE%")).Text, "second");
  rules_.Clear();
  EXPECT_EQ(rules_.Count(), 0);
  EXPECT_EQ(rules_.IndexOfLabel("%BODY%"), -1);
}

// Values wrap modulo 256 instead of being refused: 300 is 256 + 44 and is stored as 44, -1 as 255,
// and a kind of 257 as 1.
TEST_F(PatternListTest, KeepsTheLowEightBitsOfKindAndLine) {
  const struct {
    int kind, line;
    int storedKind, storedLine;
  } cases[] = {{1, 300, 1, 44}, {1, -1, 1, 255}, {257, 0, 1, 0}, {-1, 255, 255, 255}, {2, 1, 2, 1}};
  for (const auto& c : cases) {
    rules_.Clear();
    rules_.AddPattern("x", c.kind, c.line, "t");
    EXPECT_EQ(static_cast<int>(rules_.PatternAt(0).Kind), c.storedKind) << c.kind;
    EXPECT_EQ(rules_.PatternAt(0).Line, c.storedLine) << c.line;
    EXPECT_EQ(rules_.PatternAt(0).Text, "t");
  }
}

// The labels differ only in their last character, so if either were cut short they would compare
// equal and stay in the order added, with "b" first.
TEST_F(PatternListTest, KeepsLongLabelsWhole) {
  const std::string longLabel(10000, 'x');
  rules_.AddPattern(longLabel + "b", 0, 1, "");
  rules_.AddPattern(longLabel + "a", 0, 1, "");
  EXPECT_EQ(rules_.LabelAt(0), longLabel + "a");
  EXPECT_EQ(rules_.IndexOfLabel(longLabel + "B"), 1);
}

// Adding many at once gives the order that adding them one by one gives, equal labels included.
TEST_F(PatternListTest, AddingManyAtOncePlacesEachAsAddingItAloneWould) {
  const std::vector<TPatternList::NewPattern> batch = {
      {"b", 0, 1, "b1"}, {"A", 1, 2, "A1"}, {"a2", 0, 3, ""}, {"a", 0, 4, "a1"},
      {"B", 1, 5, "B1"}, {"", 0, 6, ""},    {"a", 1, 7, "a2"}};
  TPatternList oneByOne(collator_);
  // Both lists start with old entries, so the batch has to be merged with them. The old "a" stays
  // ahead of the batch's A1, a1 and a2 texts, and the full order of labels is "", a, A, a, a, a2,
  // b, B, c.
  for (const auto& existing : {std::string("a"), std::string("c")}) {
    rules_.AddPattern(existing, 2, 0, "old");
    oneByOne.AddPattern(existing, 2, 0, "old");
  }
  for (const auto& pattern : batch) {
    oneByOne.AddPattern(pattern.label, pattern.kind, pattern.line, pattern.text);
  }
  rules_.AddPatterns(batch);
  ASSERT_EQ(rules_.Count(), oneByOne.Count());
  for (int index = 0; index < rules_.Count(); ++index) {
    EXPECT_EQ(rules_.LabelAt(index), oneByOne.LabelAt(index)) << index;
    EXPECT_EQ(rules_.PatternAt(index).Line, oneByOne.PatternAt(index).Line) << index;
    EXPECT_EQ(rules_.PatternAt(index).Text, oneByOne.PatternAt(index).Text) << index;
  }
}

// An index is the place where the rule stands after an insertion, or stood before a removal. "M"
// gives +2 because it goes behind its equal "m" in a, m, z. Clearing the list and adding a batch
// each send a single reset instead of one event per rule.
TEST_F(PatternListTest, TellsTheObserverEveryChangeWithItsIndex) {
  struct Recorder : TPatternListObserver {
    void patternInserted(int index) override { events.push_back("+" + std::to_string(index)); }
    void patternRemoved(int index) override { events.push_back("-" + std::to_string(index)); }
    void patternsReset() override { events.push_back("reset"); }
    std::vector<std::string> events;
  } recorder;
  rules_.setObserver(&recorder);
  rules_.AddPattern("m", 0, 1, "");
  rules_.AddPattern("z", 0, 1, "");
  rules_.AddPattern("a", 0, 1, "");
  rules_.AddPattern("M", 0, 1, "");
  rules_.Delete(0);
  rules_.Clear();
  rules_.AddPatterns({{"b", 0, 1, ""}, {"a", 0, 1, ""}});
  // The recorder is a local and is gone before the fixture's list, so it is detached here. The
  // rule added next must leave no event.
  rules_.setObserver(nullptr);
  rules_.AddPattern("q", 0, 1, "");
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"+0", "+1", "+0", "+2", "-0", "reset", "reset"}));
}

}  // namespace
}  // namespace folimor
