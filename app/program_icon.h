#pragma once

#include <QIcon>
#include <QImage>

namespace folimor {

// The program's icon at `size` x `size` pixels, drawn from the window's picture: the picture on
// a transparent square, scaled down to fit or, where the square is larger, at its own size and
// centred, so that its pixels stay sharp.  Small sizes leave the program's name out.
QImage ProgramIconImage(int size);

// The program's icon in the sizes a desktop shows in title bars and task lists: the window's,
// and every box's and dialog's once it is the application's window icon.
QIcon ProgramIcon();

}  // namespace folimor
