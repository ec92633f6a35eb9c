#pragma once

namespace zelvorn {

// The program's name, version and icon on the running QApplication; the dialogs
// show the icon too.
void setUpApplication();

} // namespace zelvorn
