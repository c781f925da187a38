// The catalogs are registered from a static initialiser, before main, with the program's own registration.
#include "catalogs.h"

namespace {

[[maybe_unused]] const bool kCatalogsRegistered = (RegisterCatalogs(), true);

} // namespace
