// The addresses that the buttons of the main window and the about box open.
#include "addresses.h"

#include "settings.h"

// The three parts are joined as they stand, with no separator or encoding added, so the path has
// to bring its own slash and be encoded already.
std::string MarketplaceAddress(std::string_view marketplace, std::string_view path) {
    std::string address;
    address.reserve(marketplace.size() + path.size() + Settings::ReferralQuery.size());
    address.append(marketplace).append(path).append(Settings::ReferralQuery);
    return address;
}

// Only the text is encoded: "a&b" gives "term=a%26b", and an empty text leaves "term=" with no
// value.
std::string SearchAddress(std::string_view marketplace, std::string_view text) {
    std::string address(marketplace);
    address.append("/searches?term=")
        .append(PercentEncode(text))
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

std::string PercentEncode(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // The worst case is three characters for each byte, so the string never grows in the loop.
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative, and its shifted value would
        // index before the start of hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            // High half first: 0xC3 gives hex[12] and hex[3], so "%C3".
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}
