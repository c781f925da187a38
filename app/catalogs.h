// The two built-in catalogs, embedded in the program byte for byte when it is built.
#pragma once

#include <string_view>

// Both texts are constant-initialised arrays that live as long as the program: they can be read from static
// initialisers of any unit.
std::string_view ItemsCatalogText();
std::string_view ExtraCatalogText();

// Puts both catalogs into the table of built-in resources as "Items" and "Extra", of type "XML". Safe to call from
// static initialisers, which is where the program calls it.
void RegisterCatalogs();
