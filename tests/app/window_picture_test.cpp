/*
 * Checks the size and format of the window's picture and that its pixels use at least five
 * colours.
 */
#include "app/window_picture.h"

#include <gtest/gtest.h>

#include <set>

namespace folimor {
namespace {

TEST(WindowPictureTest, IsA200By185PictureOfSixteenColours) {
  const QImage picture = WindowPicture();
  EXPECT_EQ(picture.size(), QSize(200, 185));
  EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
  EXPECT_LE(picture.colorCount(), 16);
  std::set<int> used;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) used.insert(picture.pixelIndex(x, y));
  }
  EXPECT_GT(used.size(), 4u) << "a picture, not a plain fill";
  // The set is sorted, so its last element is the highest index used and must lie inside the
  // colour table.
  EXPECT_LT(*used.rbegin(), picture.colorCount());
}

}  // namespace
}  // namespace folimor
