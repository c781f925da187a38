// The two built-in catalogs, embedded in the program byte for byte when it is built.
#include "catalogs.h"

#include <cstddef>

#include "platform/resource_table.h"

// Defined in the sources that the build generates from Items.xml and Extra.xml.
extern const unsigned char kItemsXml[];
extern const std::size_t kItemsXmlSize;
extern const unsigned char kExtraXml[];
extern const std::size_t kExtraXmlSize;

std::string_view ItemsCatalogText() {
    return {reinterpret_cast<const char*>(kItemsXml), kItemsXmlSize};
}

std::string_view ExtraCatalogText() {
    return {reinterpret_cast<const char*>(kExtraXml), kExtraXmlSize};
}

void RegisterCatalogs() {
    RegisterResource("Items", "XML", {ItemsCatalogText()});
    RegisterResource("Extra", "XML", {ExtraCatalogText()});
}
