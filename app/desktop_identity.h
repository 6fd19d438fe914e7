#pragma once

namespace folimor {

// Once the application object exists: names the application as the desktop knows it, by its
// desktop entry, and gives every window, box and dialog the program's icon.
void PresentToTheDesktop();

}  // namespace folimor
