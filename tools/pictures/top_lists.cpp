// Trovella thumbnail maker: the titles of the top lists, read from the top-list catalog.
#include "top_lists.h"

#include "CatalogXML.h"
#include "marketplaces.h"

#include <sstream>
#include <string>

namespace {

// Parses the whole catalog first, then walks the marketplace table and looks up each top list by
// name, turning every byte of a title into one Latin-1 character.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool ReadTopLists(std::string_view catalog, QList<TopList>* lists, QString* error) {
    // Emptied first because the loop only appends, so a reused list would keep its old entries.
    lists->clear();
    TCatalogXML document;
    try {
        std::istringstream stream{std::string(catalog)};
        document.Load(stream);
    } catch (const ECatalogXMLError& failure) {
        *error = QString::fromLatin1(failure.what());
        return false;
    }
    for (const TMarketplace& market : Marketplaces) {
        const TCatalogXMLElem* list = document.Root()->Items()->ItemNamed(market.TopList);
        if (!list) {
            *error = QStringLiteral("no top list %1").arg(Latin1(market.TopList));
            // Top lists of the marketplaces before this one stay in the output, so callers must go
            // by the return value.
            return false;
        }
        TopList read{Latin1(market.ImageList), {}};
        for (int i = 0; i < list->Items()->Count(); ++i)
            read.titles.append(Latin1(list->Items()->Item(i)->Value()));
        lists->append(read);
    }
    return true;
}
