// The texts of the catalog document reader: the messages it fails with, and the decoding of references in values.
#include "CatalogXMLReader.h"

#include <cstddef>
#include <iterator>

namespace {

// %s and %0:s take the first argument, %1:s the second.
constexpr const char* kMessages[] = {
    "Invalid Document: Unexpected text in file prolog",
    "Invalid Document: Unknown item in file prolog (\"%s\" found)",
    "Invalid XML Element: Expected beginning of tag but \"%s\" found",
    "Invalid XML Element: malformed tag found (no valid name)",
    "Invalid XML Element: Expected end of tag but \"%s\" found",
    "Invalid XML Element: Erroneous end of tag, expecting </%0:s> but </%1:s> found",
    "Invalid XML Element: Unexpected character in property declaration (\"%s\" found)",
    "Invalid XML Element: Unexpected character in property declaration. Expecting \" or ' but \"%s\"  found",
    "Invalid Comment: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Comment: \"--\" not allowed inside comments",
    "Invalid Comment: Unexpected end of data",
    "Invalid CDATA: expected \"%0:s\" but found \"%1:s\"",
    "Invalid CDATA: Unexpected end of data",
    "Invalid Header: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Header: Unexpected end of data",
    "Invalid DocType: expected \"%0:s\" but found \"%1:s\"",
    "Invalid DocType: Unexpected end of data",
    "Invalid Stylesheet: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Stylesheet: Unexpected end of data",
    "Invalid Document: The stream failed before reading",
    "Invalid Document: Read error after %s bytes",
};
// One text for each message, the last message's text last.
static_assert(std::size(kMessages) == static_cast<std::size_t>(TMessage::StreamReadError) + 1);

std::string FormatMessage(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("%s") || rest.starts_with("%0:s")) {
            text += first;
            i += rest[1] == 's' ? 1 : 3;
        } else if (rest.starts_with("%1:s")) {
            text += second;
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

struct TNamedReference {
    std::string_view text;
    char replacement;
};

constexpr TNamedReference kNamedReferences[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'},
};

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte that the numeric reference at the start of rest ("&#...") stands for, with the reference's length; -1
// when it stays as written. The digits may be of any length: only the low eight bits of the number are kept. The
// scan stops at the first byte that is no digit, so that a run of "&#" costs time in proportion to its length.
int NumericReference(std::string_view rest, std::size_t& length) {
    std::size_t i = 2;
    const bool hex = i < rest.size() && (rest[i] == 'x' || rest[i] == 'X');
    i += hex ? 1 : 0;
    const std::size_t digits = i;
    unsigned low = 0;
    bool positive = false;
    for (int value; i < rest.size() && (value = DigitValue(rest[i], hex)) >= 0; ++i) {
        positive = positive || value != 0;
        low = (low * (hex ? 16u : 10u) + static_cast<unsigned>(value)) & 0xFFu;
    }
    if (i == digits || i == rest.size() || rest[i] != ';' || !positive)
        return -1;
    length = i + 1;
    return static_cast<int>(low);
}

// The byte that the reference at the start of rest ("&...") stands for, with the reference's length; the "&"
// itself, length unchanged, when it stays as written.
char Replacement(std::string_view rest, TDecoding decoding, std::size_t& length) {
    if (decoding == TDecoding::Full && rest.starts_with("&#")) {
        const int byte = NumericReference(rest, length);
        return byte >= 0 ? static_cast<char>(byte) : '&';
    }
    for (const TNamedReference& reference : kNamedReferences)
        if (SameIgnoringCase(rest.substr(0, reference.text.size()), reference.text)) {
            length = reference.text.size();
            return reference.replacement;
        }
    return '&';
}

} // namespace

void Fail(TMessage message, std::string_view first, std::string_view second) {
    throw ECatalogXMLError(FormatMessage(kMessages[static_cast<int>(message)], first, second));
}

TDecoding DecodingOf(const TCatalogXML* document) {
    if (!document)
        return TDecoding::None;
    if (document->Options().EscapeValues)
        return TDecoding::Full;
    return document->Options().EscapeEntities ? TDecoding::Named : TDecoding::None;
}

void Decode(std::string_view bytes, std::string& out, TDecoding decoding) {
    std::size_t amp = decoding == TDecoding::None ? std::string_view::npos : bytes.find('&');
    if (amp == std::string_view::npos) {
        out = std::string(bytes); // cheaper than assigning into the string
        return;
    }
    out.assign(bytes.substr(0, amp));
    while (amp != std::string_view::npos) {
        std::size_t length = 1;
        out += Replacement(bytes.substr(amp), decoding, length);
        const std::size_t next = amp + length;
        amp = bytes.find('&', next);
        out.append(bytes.substr(next, amp == std::string_view::npos ? std::string_view::npos : amp - next));
    }
}

std::string TCatalogXML::DecodeValue(std::string_view value) const {
    std::string decoded;
    Decode(value, decoded, DecodingOf(this));
    return decoded;
}
