#pragma once

#include <QImage>

namespace folimor {

// The window's picture: a text page turning into a stack of linked pages, 200 x 185 pixels in
// the 16 standard colours, as an indexed image.
QImage WindowPicture();

}  // namespace folimor
