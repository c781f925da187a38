// The addresses that the buttons of the main window and the about box open.
#include "addresses.h"

#include <QByteArray>

#include "settings.h"

// The three parts are joined as they stand, with no separator or encoding added, so the path has
// to bring its own slash and be encoded already.
std::string MarketplaceAddress(std::string_view marketplace, std::string_view path) {
    std::string address;
    address.reserve(marketplace.size() + path.size() + Settings::ReferralQuery.size());
    address.append(marketplace).append(path).append(Settings::ReferralQuery);
    return address;
}

std::string SearchAddress(std::string_view marketplace, std::string_view text) {
    // Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX.
    const QByteArray term =
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding();
    std::string address(marketplace);
    address.append("/searches?term=")
        .append(term.constData(), static_cast<std::size_t>(term.size()))
        .append("&type=files&ref=")
        .append(Settings::ReferralValue);
    return address;
}

// Unlike the search text, the target goes in unencoded, so it must already be fit for a query
// value.
std::string ShareAddress(std::string_view target) {
    std::string address(Settings::BlogServiceURL);
    address.append("/share-post.g?blogID=")
        .append(Settings::BlogID)
        .append("&postID=")
        .append(Settings::PostID)
        .append("&target=")
        .append(target);
    return address;
}
