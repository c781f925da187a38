// Opening an address from a window: in the browser, or, where the desktop cannot, a message that says so.
#pragma once

#include <string_view>

class QWidget;

// Hands the address to the desktop. When the desktop cannot open it, a message box over `owner` names the address
// and offers to copy it; the program goes on as before either way.
void OpenAddress(QWidget* owner, std::string_view address);
