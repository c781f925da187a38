// No input may crash the reader: documents cut off at every byte, stray NUL and high bytes, and nesting a million
// levels deep each load or fail with ECatalogXMLError, and freeing any tree does not recurse per level.
#include "CatalogXML.h"
#include "memory_stream.h"
#include "tree_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The message Load fails with, or nothing when it loads; any other exception ends the test.
std::optional<std::string> Failure(std::string_view text, TCatalogXML& document) {
    TMemoryStream stream(text);
    try {
        document.Load(stream);
    } catch (const ECatalogXMLError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// A small document in the catalogs' own layout, with the offsets the expected outcome of a cut depends on.
struct TCatalogText {
    struct TSpan {
        std::string name;
        std::size_t open;  // just after the start tag's ">"
        std::size_t close; // just after the end tag's ">"
    };
    std::string text;
    std::size_t headerEnd = 0;
    std::vector<TSpan> spans; // in document order, so a later open span lies deeper
    std::vector<std::size_t> listCloses;
    std::vector<std::string> listTrees;
    std::vector<std::pair<std::size_t, std::size_t>> titles;
};

TCatalogText MakeCatalog() {
    struct TEntry {
        const char* title;
        const char* address;
        const char* trailing;
    };
    struct TList {
        const char* name;
        std::vector<TEntry> entries;
        const char* trailing;
    };
    const TList lists[] = {
        {"Graphics",
         {{"Backgrounds", "https://graphicriver.net/category/graphics/backgrounds?ref=marlowdene", ""},
          {"Product Mock-Ups", "https://graphicriver.net/category/graphics/product-mock-ups?ref=marlowdene", "    "}},
         ""},
        {".NET", {{"Calendars", "https://codecanyon.net/category/net/calendars?ref=marlowdene", ""}}, ""},
        {"PSDTemplates",
         {{"Creative", "https://themeforest.net/category/psd-templates/creative?ref=marlowdene", ""}},
         "  "},
        {"Templates",
         {{"Simpla Admin - Flexible &amp; User Friendly", "https://themeforest.net/item/simpla-admin/46073?ref=m", ""},
          {"Let&apos;s have FUN", "https://audiojungle.net/item/lets-have-fun/29548?ref=marlowdene", ""}},
         ""},
    };
    TCatalogText catalog;
    std::string& text = catalog.text;
    text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
    catalog.headerEnd = text.size();
    text += "\r\n<VelmoraItems>";
    catalog.spans.push_back({"VelmoraItems", text.size(), 0});
    text += "\r\n";
    for (const TList& list : lists) {
        text += "  <" + std::string(list.name) + ">";
        const std::size_t listSpan = catalog.spans.size();
        catalog.spans.push_back({list.name, text.size(), 0});
        text += "\r\n";
        std::string tree = std::string(list.name) + "{";
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            const TEntry& entry = list.entries[i];
            const std::string name = "Item" + std::to_string(i);
            text += "    <" + name + " URL=\"" + entry.address + "\">";
            catalog.spans.push_back({name, text.size(), 0});
            catalog.titles.emplace_back(text.size(), text.size() + std::string_view(entry.title).size());
            text += std::string(entry.title) + "</" + name + ">";
            catalog.spans.back().close = text.size();
            text += std::string(entry.trailing) + "\r\n";
            TCatalogXML decoder;
            tree += (i > 0 ? " " : "") + name + "[URL=\"" + entry.address + "\"]=\"" +
                    decoder.DecodeValue(entry.title) + "\"";
        }
        text += "  </" + std::string(list.name) + ">";
        catalog.spans[listSpan].close = text.size();
        catalog.listCloses.push_back(text.size());
        catalog.listTrees.push_back(tree + "}");
        text += std::string(list.trailing) + "\r\n";
    }
    text += "</VelmoraItems>";
    catalog.spans.front().close = text.size();
    text += "\r\n";
    return catalog;
}

std::string Joined(const std::vector<std::string>& trees, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i > 0 ? " " : "") + trees[i];
    return count > 0 ? "{" + out + "}" : out;
}

TEST(CatalogXMLRobustness, EveryPrefixOfACatalogLoadsOrFailsAsExpected) {
    const TCatalogText catalog = MakeCatalog();
    const std::string header = "?xml(1.0,iso-8859-1,no) ";
    const std::size_t rootOpen = catalog.spans.front().open;
    const std::size_t rootClose = catalog.spans.front().close;
    for (std::size_t cut = 0; cut <= catalog.text.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + ": " + Escaped(catalog.text.substr(0, cut)));
        TCatalogXML document;
        const std::optional<std::string> failure = Failure(std::string_view(catalog.text).substr(0, cut), document);
        if (cut < std::string_view("<?xml ").size()) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(Dump(document), "");
        } else if (cut < catalog.headerEnd) {
            EXPECT_EQ(failure, "Invalid Header: Unexpected end of data");
        } else if (cut < rootOpen) {
            EXPECT_EQ(failure, std::nullopt); // cut before or inside the root's start tag
            EXPECT_EQ(Dump(document), header);
        } else if (cut < rootClose) {
            // The innermost element whose start tag was complete reports the missing end tag; the root keeps
            // the lists completed before the cut.
            std::string innermost;
            for (const auto& span : catalog.spans)
                if (span.open <= cut && cut < span.close)
                    innermost = span.name;
            EXPECT_EQ(failure,
                      "Invalid XML Element: Erroneous end of tag, expecting </" + innermost + "> but </> found");
            std::size_t completed = 0;
            while (completed < catalog.listCloses.size() && catalog.listCloses[completed] <= cut)
                ++completed;
            EXPECT_EQ(Dump(document), header + Joined(catalog.listTrees, completed));
        } else {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(Dump(document), header + "VelmoraItems" + Joined(catalog.listTrees, catalog.listTrees.size()));
        }
    }
}

// Every prefix of the text above is checked exactly; of the built-in catalogs every 13th prefix (lines are about
// a hundred bytes, so the cuts fall at every kind of place) keeps the sanitized run short.
TEST(CatalogXMLRobustness, PrefixesOfTheBuiltInCatalogsLoadOrFailCleanly) {
    for (const char* name : {"Items.xml", "Extra.xml"}) {
        std::ifstream file(std::string(TROVELLA_RESOURCES_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(file.is_open()) << name;
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        for (std::size_t cut = 0; cut <= text.size(); cut += 13) {
            TCatalogXML document;
            const std::optional<std::string> failure = Failure(std::string_view(text).substr(0, cut), document);
            if (!failure || *failure == "Invalid Header: Unexpected end of data")
                continue;
            ASSERT_TRUE(failure->starts_with("Invalid XML Element: Erroneous end of tag, expecting </") &&
                        failure->ends_with("> but </> found"))
                << name << " cut at " << cut << ": " << *failure;
        }
        TCatalogXML document;
        EXPECT_EQ(Failure(text, document), std::nullopt) << name;
    }
}

TEST(CatalogXMLRobustness, NulAndHighBytesAnywhereLoadOrFailCleanly) {
    const TCatalogText catalog = MakeCatalog();
    for (const char stray : {'\0', '\xFF', '\x80'}) {
        for (std::size_t at = 0; at < catalog.text.size(); ++at) {
            std::string text = catalog.text;
            text[at] = stray;
            TCatalogXML document;
            const std::optional<std::string> failure = Failure(text, document);
            // Inside a title the byte is just another byte of the value.
            for (const auto& [begin, end] : catalog.titles)
                if (begin <= at && at < end) {
                    EXPECT_EQ(failure, std::nullopt) << "byte " << at;
                    EXPECT_NE(Dump(document).find(Escaped(std::string(1, stray))), std::string::npos);
                }
        }
    }
}

TEST(CatalogXMLRobustness, AMillionLevelsDeepLoadAndFreeWithoutRecursion) {
    constexpr int kDepth = 1'000'000;
    std::string text;
    text.reserve(7 * kDepth + 1);
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    const std::size_t opened = text.size();
    text += 'x';
    for (int i = 0; i < kDepth; ++i)
        text += "</a>";

    {
        TCatalogXML document;
        ASSERT_EQ(Failure(text, document), std::nullopt);
        const TCatalogXMLElem* element = document.Root();
        int levels = 1;
        while (element->Items()->Count() == 1) {
            element = element->Items()->Item(0);
            ++levels;
        }
        EXPECT_EQ(levels, kDepth);
        EXPECT_EQ(element->Value(), "x");
    } // the document frees the whole depth

    // Cut off before any end tag: every open level is discarded, the root keeps nothing.
    TCatalogXML document;
    EXPECT_EQ(Failure(std::string_view(text).substr(0, opened), document),
              "Invalid XML Element: Erroneous end of tag, expecting </a> but </> found");
    EXPECT_EQ(Dump(document), "");
}

} // namespace
