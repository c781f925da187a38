// A strict line-by-line reading of a built-in catalog, independent of the program's reader: every line must have
// exactly the shape the catalogs are written in, or it is reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TRawEntry {
    int line = 0;         // 1-based line number in the document
    std::string url;      // the URL attribute as stored
    std::string title;    // the title as stored, references undecoded
    std::string trailing; // blanks after the end tag
};

struct TRawList {
    std::string name;
    std::vector<TRawEntry> entries;
    std::string trailing; // blanks after the end tag of the list
};

struct TRawCatalog {
    std::vector<TRawList> lists;
    std::vector<std::string> faults; // one line per line that is out of shape; empty for a good document
};

// Splits at CR LF (the byte-level checks look at line ends on their own) and reads the lines.
TRawCatalog ReadCatalogLines(std::string_view text);
