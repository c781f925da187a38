// Registers the built-in catalogs from a static initialiser, before main, the way the program does.
#include "catalogs.h"
#include "platform/resource_table.h"

namespace {

[[maybe_unused]] const bool kCatalogsRegistered = [] {
    RegisterResource("Items", "XML", {ItemsCatalogText()});
    RegisterResource("Extra", "XML", {ExtraCatalogText()});
    return true;
}();

} // namespace
