// The two built-in catalogs, embedded in the program byte for byte when it is built.
#pragma once

#include <string_view>

// Both texts are constant-initialised arrays that live as long as the program: they can be read from static
// initialisers of any unit, which is where the catalogs are registered as built-in resources.
std::string_view ItemsCatalogText();
std::string_view ExtraCatalogText();
