// The built-in catalogs as the program sees them: opened through the resource table and read by the reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CatalogXML.h"
#include "catalog_lines.h"
#include "catalog_tables.h"
#include "catalogs.h"
#include "marketplaces.h"
#include "platform/resource_table.h"

namespace {

// Compares the two built-in catalogs as the TCatalogXML reader parsed them with two independent
// sources: their raw text, split up by ReadCatalogLines, and tables of list names and counts. Both
// documents are loaded once for the suite and then only read by the tests. Further tests look
// lists up by name, as the window's buttons do, and check that top-list addresses belong to the
// paired marketplace. Raw titles still hold character references, so they pass through the
// function here, which replaces &amp; and &apos;, before they are compared with parsed values.
std::string Decoded(std::string text) {
    // The search goes on one character past the replacement, so a new & is not taken as the start
    // of another reference in the same pass: "&amp;amp;" becomes "&amp;" and stays that way.
    for (const auto& [reference, character] : {std::pair<std::string, std::string>{"&amp;", "&"}, {"&apos;", "'"}})
        for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
            text.replace(at, reference.size(), character);
    return text;
}

// Holds the parsed documents in static members shared by all tests of the suite. A test that
// changed them would affect the tests after it.
class CatalogDocuments : public testing::Test {
protected:
    // Loaded once, as the main window loads them; the resources were registered before main.
    static void SetUpTestSuite() {
        s_items = std::make_unique<TCatalogXML>();
        s_items->Load(*OpenResource("Items", "XML"));
        s_extra = std::make_unique<TCatalogXML>();
        s_extra->Load(*OpenResource("Extra", "XML"));
    }
    // Frees the documents when the suite ends instead of leaving them to static destruction.
    static void TearDownTestSuite() {
        s_items.reset();
        s_extra.reset();
    }

    static inline std::unique_ptr<TCatalogXML> s_items, s_extra;
};

// Matches lists and entries by position, so a list or entry out of order fails even when nothing
// is missing. The sizes are asserted before the loops because the same index is then used on the
// table, the raw lines and the parsed document.
TEST_F(CatalogDocuments, AgreeWithTheirLinesListByListAndEntryByEntry) {
    const struct {
        TCatalogXML* document;
        std::string_view text;
        const std::vector<TListRow>* rows;
    } documents[] = {{s_items.get(), ItemsCatalogText(), &kItemsLists},
                     {s_extra.get(), ExtraCatalogText(), &kExtraLists}};

    for (const auto& d : documents) {
        const TRawCatalog raw = ReadCatalogLines(d.text);
        ASSERT_EQ(raw.lists.size(), d.rows->size());
        auto* lists = d.document->Root()->Items();
        ASSERT_EQ(static_cast<std::size_t>(lists->Count()), d.rows->size());
        for (std::size_t l = 0; l < d.rows->size(); ++l) {
            auto* list = lists->Item(static_cast<int>(l));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Name(), (*d.rows)[l].name);
            // Lists carry no attributes; in these catalogs only the entries do.
            EXPECT_EQ(list->Properties()->Count(), 0);
            ASSERT_EQ(list->Items()->Count(), (*d.rows)[l].count) << (*d.rows)[l].name;
            for (int i = 0; i < list->Items()->Count(); ++i) {
                const TRawEntry& line = raw.lists[l].entries[static_cast<std::size_t>(i)];
                auto* entry = list->Items()->Item(i);
                ASSERT_NE(entry, nullptr);
                // Adds the entry's line in the catalog text to any failure, since a position
                // within a list is hard to find there.
                SCOPED_TRACE("line " + std::to_string(line.line));
                // Numbering starts again at Item0 in each list, so an entry's name is unique only
                // within its own list.
                EXPECT_EQ(entry->Name(), "Item" + std::to_string(i));
                EXPECT_EQ(entry->Value(), Decoded(line.title));
                EXPECT_EQ(entry->Items()->Count(), 0) << "the title became the value, not a child";
                // Exactly one attribute is allowed, so an extra one fails here even when the URL
                // is right.
                ASSERT_EQ(entry->Properties()->Count(), 1);
                auto* url = entry->Properties()->ItemNamed("URL");
                ASSERT_NE(url, nullptr);
                EXPECT_EQ(url->Value(), line.url);
            }
        }
    }
}

// XML does not allow a name to begin with a full stop or a digit, so a strict parser would reject
// these elements. The catalogs depend on the reader accepting them and finding them by their exact
// names.
TEST_F(CatalogDocuments, ListsWithOddNamesAreFound) {
    auto* net = s_items->Root()->Items()->ItemNamed(".NET");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->Items()->Count(), 15);
    auto* models = s_extra->Root()->Items()->ItemNamed("3DModels");
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->Items()->Count(), 18);
}

TEST_F(CatalogDocuments, TitlesReachTheListWithReferencesReplaced) {
    auto* movies = s_extra->Root()->Items()->ItemNamed("Movies");
    auto* music = s_extra->Root()->Items()->ItemNamed("Music");
    ASSERT_NE(movies, nullptr);
    ASSERT_NE(music, nullptr);
    // Positions count from zero, so this is the fourteenth entry. Its title holds two ampersands,
    // which shows that replacement does not stop at the first reference.
    EXPECT_EQ(movies->Items()->Item(13)->Value(), "Light transitions & burns (AE CS4 & footages)");
    // Covers the other reference, &apos;, which must arrive as a plain apostrophe.
    EXPECT_EQ(music->Items()->Item(3)->Value(), "Let's have FUN - Corporate luck and Motivations");
}

TEST_F(CatalogDocuments, EveryListAButtonAsksForIsPresent) {
    // Spelled as the section, sub-category and top-list buttons ask for them.
    const char* categories[] = {"Graphics",
                                "PrintTemplates",
                                "WebElements",
                                "Add-ons",
                                "Vectors",
                                "Icons",
                                "Fonts",
                                "Logos",
                                "More",
                                "AfterEffectsProjectFiles",
                                "MotionGraphics",
                                "StockFootage",
                                "Cinema4DTemplates",
                                "PHPScripts",
                                "Plugins",
                                "JavaScript",
                                "CSS",
                                "Mobile",
                                "HTML5",
                                ".NET",
                                "Apps",
                                "WordPress",
                                "SiteTemplates",
                                "Marketing",
                                "CMS",
                                "eCommerce",
                                "PSDTemplates",
                                "MoreTemplates",
                                "Flash",
                                "FlashSiteTemplates",
                                "VideoPlayers",
                                "ImageViewers",
                                "Flex",
                                "Unity3D",
                                "Misc"};
    const char* topLists[] = {"Flash", "Music", "Templates", "Movies", "Graphics", "3DModels", "Code", "Photos"};

    // A missing list is reported by name and ends the test, because the next line would otherwise
    // read through a null pointer. An empty list counts as a failure too, as its button would show
    // nothing.
    for (const char* name : categories) {
        auto* list = s_items->Root()->Items()->ItemNamed(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_GT(list->Items()->Count(), 0) << name;
    }
    for (const char* name : topLists) {
        auto* list = s_extra->Root()->Items()->ItemNamed(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_GT(list->Items()->Count(), 0) << name;
    }
    // The two documents share two names, yet each finds its own list.
    EXPECT_EQ(s_items->Root()->Items()->ItemNamed("Flash")->Items()->Count(), 9);
    // The different counts, 9 and 21, tell the two lists named "Flash" apart, so a lookup in the
    // wrong document would be noticed.
    EXPECT_EQ(s_extra->Root()->Items()->ItemNamed("Flash")->Items()->Count(), 21);
}

// The marketplace table pairs each top list with its marketplace: every entry of the list must link there, or its
// thumbnails would be drawn in another marketplace's colours and shown under another marketplace's button.
TEST_F(CatalogDocuments, EachMarketplacesTopListLinksToThatMarketplace) {
    for (const TMarketplace& market : Marketplaces) {
        const TCatalogXMLElem* list = s_extra->Root()->Items()->ItemNamed(market.TopList);
        ASSERT_NE(list, nullptr) << market.TopList;
        // An empty list would pass the loop below without a single address being checked.
        ASSERT_GT(list->Items()->Count(), 0) << market.TopList;
        for (int i = 0; i < list->Items()->Count(); ++i) {
            const TCatalogXMLProp* address = list->Items()->Item(i)->Properties()->ItemNamed("URL");
            ASSERT_NE(address, nullptr) << market.TopList << " " << i;
            // The slash marks the end of the marketplace's own address. Without it, an address
            // ending in "a.net" would also match a link that begins with "a.network/".
            EXPECT_TRUE(address->Value().starts_with(std::string(market.Address) + "/"))
                << market.TopList << " " << i << ": " << address->Value();
        }
    }
}

} // namespace
