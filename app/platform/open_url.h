// Hands an address to the desktop, which opens it in the user's default web browser.
#pragma once

#include <string_view>

// Every address the program opens leaves through here. The result is not examined and nothing waits for the
// browser; an empty address opens nothing.
void OpenURL(std::string_view address);
