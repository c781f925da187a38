// The program's table of named built-in resources: texts registered by name and type, opened as read-only
// streams over the registered bytes.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "memory_stream.h"

// Raised when no resource matches a name and type; the message reads: Resource "<name>" not found
class EResNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores the pieces joined in order, with nothing between them, under the name and the upper-cased type.
// Registering a name and type that are already present replaces the earlier text.
// Safe to call from static initialisers of any unit.
void RegisterResource(std::string_view name, std::string_view type, std::initializer_list<std::string_view> pieces);

// A read-only stream over the bytes of the resource, positioned at the first byte. The name is found without
// regard to ASCII letter case; the type must equal the stored upper-case type exactly. The bytes outlive the
// stream: registered texts are kept until the program ends, even when a later registration replaces them.
std::unique_ptr<TMemoryStream> OpenResource(std::string_view name, std::string_view type);
