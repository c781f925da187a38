// Hands an address to the desktop, which opens it in the user's default web browser.
#pragma once

#include <cstddef>
#include <string_view>

// Every address the program opens leaves through here. Nothing waits for the browser; the result says whether the
// desktop took the address. It is false when the desktop has no way to open addresses (no opener installed, or one
// that cannot be started) and for an empty address, which opens nothing.
bool OpenURL(std::string_view address);

// The longest address, in bytes, that the desktop can take in one piece.
std::size_t LongestURL();
