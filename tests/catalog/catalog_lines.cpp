// A strict line-by-line reading of a built-in catalog, independent of the program's reader.
#include "catalog_lines.h"

#include <regex>

namespace {

// Used with regex_match, so the whole line must fit: a list tag is indented by exactly two blanks,
// an entry by four.
const std::regex kListStart(R"(  <([^<>/ ]+)>)");
const std::regex kListEnd(R"(  </([^<>/ ]+)>( *))");
// The backreference makes the end tag repeat the start tag's number, and leading zeros do not
// match, so Item07 is no entry. The pattern itself holds a parenthesis followed by a quote, which
// would end a plain raw string; hence the lit delimiter.
const std::regex kEntry(R"lit(    <Item(0|[1-9][0-9]*) URL="([^"]*)">([^<>]*)</Item\1>( *))lit");

} // namespace

TRawCatalog ReadCatalogLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        // A last piece without CR LF still counts as a line, while a final CR LF adds no empty
        // line after it.
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }

    TRawCatalog result;
    auto fault = [&](std::size_t index, const std::string& what) {
        result.faults.push_back("line " + std::to_string(index + 1) + ": " + what + ": [" + lines[index] + "]");
    };

    // Returning here keeps lines[1] below within bounds.
    if (lines.size() < 3) {
        result.faults.push_back("fewer than three lines");
        return result;
    }
    if (lines[0] != R"(<?xml version="1.0" encoding="iso-8859-1"?>)")
        fault(0, "not the prolog");
    if (lines[1] != "<VelmoraItems>")
        fault(1, "not the root start tag");
    if (lines.back() != "</VelmoraItems>")
        fault(lines.size() - 1, "not the root end tag");

    // Points into result.lists. It stays valid because a list is appended only while no list is
    // open.
    TRawList* open = nullptr;
    std::smatch m;
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (open == nullptr) {
            if (std::regex_match(line, m, kListStart)) {
                result.lists.push_back({m[1].str(), {}, {}});
                open = &result.lists.back();
            } else {
                fault(i, "expected a list start tag");
            }
        } else if (std::regex_match(line, m, kEntry)) {
            // Numbers restart at 0 in each list, so the third entry must be Item2.
            if (std::stoul(m[1].str()) != open->entries.size())
                fault(i, "entry out of sequence");
            open->entries.push_back({static_cast<int>(i + 1), m[2].str(), m[3].str(), m[4].str()});
        } else if (std::regex_match(line, m, kListEnd)) {
            if (m[1].str() != open->name)
                fault(i, "end tag of another list");
            open->trailing = m[2].str();
            open = nullptr;
        } else {
            fault(i, "neither an entry nor the end of the list");
        }
    }
    if (open != nullptr)
        result.faults.push_back("list " + open->name + " is not closed");
    return result;
}
