// The program's table of named built-in resources.
#include "platform/resource_table.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace {

std::string AsciiUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

struct TResourceTable {
    // Texts are only ever appended: a stream handed out earlier stays valid when its entry is replaced.
    std::deque<std::string> texts;
    // (upper-cased name, upper-cased type) -> text
    std::map<std::pair<std::string, std::string>, std::string_view> entries;
};

// Built on first use, so that registrations from static initialisers of other units find it ready.
TResourceTable& Table() {
    static TResourceTable table;
    return table;
}

} // namespace

void RegisterResource(std::string_view name, std::string_view type, std::initializer_list<std::string_view> pieces) {
    std::string text;
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    text.reserve(size);
    for (std::string_view piece : pieces)
        text.append(piece);

    TResourceTable& table = Table();
    const std::string& stored = table.texts.emplace_back(std::move(text));
    table.entries[{AsciiUpper(name), AsciiUpper(type)}] = stored;
}

std::unique_ptr<TMemoryStream> OpenResource(std::string_view name, std::string_view type) {
    const TResourceTable& table = Table();
    // The stored type is upper case, so a type given in any other case finds nothing, as it should.
    const auto found = table.entries.find({AsciiUpper(name), std::string(type)});
    if (found == table.entries.end())
        throw EResNotFound("Resource \"" + std::string(name) + "\" not found");
    return std::make_unique<TMemoryStream>(found->second);
}
