// The built-in catalogs as bytes and lines: their layout, their lists and every address in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "catalog_lines.h"
#include "catalog_tables.h"
#include "catalogs.h"
#include "marketplaces.h"
#include "settings.h"

namespace {

// Checks the two embedded catalog texts at three levels. The parameterised CatalogText tests run
// once per document and compare its bytes with the resource file, its line ends with a stated
// count and its parsed lists with the expected tables. The CatalogAddresses fixture parses both
// documents once and joins each entry to its table row, so that its tests can take an address
// apart into marketplace, path and referral query. The remaining tests pin down single oddities
// and the settings that the addresses are built from.
struct TDocumentCase {
    const char* name;
    std::string_view (*text)();
    std::size_t lines;
    const std::vector<TListRow>* lists;
    std::size_t entries;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter by name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const TDocumentCase& c, std::ostream* os) {
    *os << c.name;
}

// The totals fit together: 287 entries and a start and an end line for each of 36 lists make 359,
// which leaves three lines outside the lists.
const TDocumentCase kItems{"Items", ItemsCatalogText, 362, &kItemsLists, 287};
// Likewise 148 entries and two lines for each of 8 lists make 164, again three short of the line
// count.
const TDocumentCase kExtra{"Extra", ExtraCatalogText, 167, &kExtraLists, 148};

// Binary mode keeps CR LF from being turned into LF on platforms that translate text. A file that
// cannot be opened comes back as an empty string, which the caller has to check for.
std::string ReadSourceFile(const std::string& name) {
    std::ifstream in(std::string(TROVELLA_RESOURCES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string result;
    for (const std::string& line : lines)
        result += line + "\n";
    return result;
}

class CatalogText : public testing::TestWithParam<TDocumentCase> {};

TEST_P(CatalogText, IsTheResourceFileByteForByte) {
    // The parameter's name is also the stem of the resource file: Items leads to Items.xml.
    const std::string file = ReadSourceFile(std::string(GetParam().name) + ".xml");
    const std::string_view embedded = GetParam().text();
    ASSERT_FALSE(file.empty());
    // Equal sizes are required before the comparison: the three-iterator std::mismatch in the
    // failure message reads as many bytes from the file as the embedded text has.
    ASSERT_EQ(embedded.size(), file.size());
    EXPECT_TRUE(embedded == file) << "first difference at byte "
                                  << std::mismatch(embedded.begin(), embedded.end(), file.begin()).first -
                                         embedded.begin();
}

TEST_P(CatalogText, IsPrintableAsciiWithCrLfLineEnds) {
    const std::string_view text = GetParam().text();
    // Guards the substr below, where size() - 2 would wrap around on a shorter text.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(0, 5), "<?xml") << "nothing, not even a byte-order mark, precedes the prolog";
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line ends in CR LF too";

    std::vector<std::string> faults;
    std::size_t lineEnds = 0;
    // Stops after ten faults to keep the message short. The line count is then incomplete, so its
    // check may fail as well; the listed faults are the ones to look at first.
    for (std::size_t i = 0; i < text.size() && faults.size() < 10; ++i) {
        // Unsigned, so that a byte above 0x7F is reported by its value, 0xE9 as 233, and not as a
        // negative number where char is signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A CR looks ahead and an LF looks back, so a proper pair passes both branches and a stray
        // half is reported once, by its own branch.
        if (c == '\r') {
            if (i + 1 == text.size() || text[i + 1] != '\n')
                faults.push_back("lone CR at byte " + std::to_string(i));
        } else if (c == '\n') {
            ++lineEnds;
            if (i == 0 || text[i - 1] != '\r')
                faults.push_back("lone LF at byte " + std::to_string(i));
        } else if (c < 0x20 || c > 0x7E) {
            faults.push_back("byte " + std::to_string(c) + " at " + std::to_string(i));
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
    EXPECT_EQ(lineEnds, GetParam().lines);
}

TEST_P(CatalogText, HoldsItsListsInOrderLineByLine) {
    const TRawCatalog raw = ReadCatalogLines(GetParam().text());
    EXPECT_TRUE(raw.faults.empty()) << Joined(raw.faults);

    const std::vector<TListRow>& expected = *GetParam().lists;
    // Must hold before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(raw.lists.size(), expected.size());
    std::size_t entries = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(raw.lists[i].name, expected[i].name) << "list " << i;
        EXPECT_EQ(raw.lists[i].entries.size(), static_cast<std::size_t>(expected[i].count)) << expected[i].name;
        // Summed apart from the rows' counts: if a table row and the document both lost the same
        // entry, the rows would still agree but this total would not.
        entries += raw.lists[i].entries.size();
    }
    EXPECT_EQ(entries, GetParam().entries);
}

TEST_P(CatalogText, TitlesAreTrimmedAndNonEmpty) {
    // The loop's range is a member of the returned temporary, which keeps the whole temporary
    // alive until the loop ends.
    for (const TRawList& list : ReadCatalogLines(GetParam().text()).lists)
        for (const TRawEntry& entry : list.entries) {
            // Fatal, because front() and back() are undefined on an empty string.
            ASSERT_FALSE(entry.title.empty()) << "line " << entry.line;
            EXPECT_NE(entry.title.front(), ' ') << "line " << entry.line;
            EXPECT_NE(entry.title.back(), ' ') << "line " << entry.line;
        }
}

// The generator at the end names each instance after its document, so that tests end in /Items or
// /Extra; GoogleTest requires these names to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(BuiltIn, CatalogText, testing::Values(kItems, kExtra),
                         [](const testing::TestParamInfo<TDocumentCase>& info) { return info.param.name; });

// Blanks trail five lines of the category catalog and no other line of either document.
TEST(CatalogOddSpots, BlanksTrailExactlyTheKnownLines) {
    // Describes each trailing run as list, zero-based position and number of blanks: "Icons 9 +4"
    // is four blanks after the tenth Icons entry. Blanks after a list's end tag are written with
    // the tag in place of a position.
    auto trailing = [](std::string_view text) {
        std::set<std::string> found;
        for (const TRawList& list : ReadCatalogLines(text).lists) {
            for (std::size_t i = 0; i < list.entries.size(); ++i)
                if (!list.entries[i].trailing.empty())
                    found.insert(list.name + " " + std::to_string(i) + " +" +
                                 std::to_string(list.entries[i].trailing.size()));
            if (!list.trailing.empty())
                found.insert("</" + list.name + "> +" + std::to_string(list.trailing.size()));
        }
        return found;
    };
    const std::set<std::string> expected = {"Icons 9 +4", "StockFootage 21 +4", ".NET 14 +4", "Apps 1 +4",
                                            "</PSDTemplates> +2"};
    EXPECT_EQ(trailing(ItemsCatalogText()), expected);
    EXPECT_TRUE(trailing(ExtraCatalogText()).empty());
}

// Counts without overlap, as each search resumes behind the last match. The text sought must not
// be empty, or the search would never advance.
std::size_t Occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

TEST(CatalogOddSpots, OnlyTheTopListTitlesHoldReferences) {
    // One search covers the whole document, tags and addresses included, so no title of the
    // category catalog can hold a reference.
    EXPECT_EQ(ItemsCatalogText().find('&'), std::string_view::npos);

    std::size_t amp = 0, apos = 0, titlesWithAmp = 0;
    for (const TRawList& list : ReadCatalogLines(ExtraCatalogText()).lists)
        for (const TRawEntry& entry : list.entries) {
            const std::size_t here = Occurrences(entry.title, "&amp;");
            amp += here;
            // Adds one per title however many it holds. Ten references in nine titles therefore
            // mean that exactly one title has two.
            titlesWithAmp += here > 0;
            apos += Occurrences(entry.title, "&apos;");
            EXPECT_EQ(entry.url.find('&'), std::string::npos) << "line " << entry.line;
        }
    EXPECT_EQ(amp, 10u);
    EXPECT_EQ(titlesWithAmp, 9u);
    EXPECT_EQ(apos, 1u);
    // Counts over the raw text, not just the titles, so 11 in all also rules out an ampersand in a
    // list name or any other reference.
    EXPECT_EQ(Occurrences(ExtraCatalogText(), "&"), amp + apos) << "an ampersand that starts no known reference";
}

// Every entry of both documents, with where it stands.
struct TPlacedEntry {
    std::string document;
    // Points into kItemsLists or kExtraLists.
    const TListRow* row;
    std::size_t position;
    // Points into the fixture's parsed catalogs and is valid only as long as those are not parsed
    // again.
    const TRawEntry* entry;
    // The expected values below spell out this form, as in "Items Unity3D 9", so a change to it
    // must be made there too.
    std::string where() const { return document + " " + std::string(row->name) + " " + std::to_string(position); }
};

class CatalogAddresses : public testing::Test {
protected:
    // Runs once before the fixture's tests. The list is cleared because a repeated run in the same
    // process replaces the catalogs that old entries point into.
    static void SetUpTestSuite() {
        s_items = ReadCatalogLines(ItemsCatalogText());
        s_extra = ReadCatalogLines(ExtraCatalogText());
        s_entries.clear();
        // The catalog is taken by reference because the addresses of its entries are stored. The
        // ASSERT leaves only this lambda, so a document with a wrong number of lists adds no
        // entries.
        auto place = [](const char* document, const TRawCatalog& raw, const std::vector<TListRow>& rows) {
            ASSERT_EQ(raw.lists.size(), rows.size());
            for (std::size_t l = 0; l < rows.size(); ++l)
                for (std::size_t i = 0; i < raw.lists[l].entries.size(); ++i)
                    s_entries.push_back({document, &rows[l], i, &raw.lists[l].entries[i]});
        };
        place("Items", s_items, kItemsLists);
        place("Extra", s_extra, kExtraLists);
    }

    // The address without its marketplace web address and its referral query.
    static std::string PathOf(const TPlacedEntry& e) {
        // Cuts by length alone and does not check that the address begins with the marketplace;
        // substr throws if the address is shorter than that.
        std::string rest = e.entry->url.substr(e.row->market.size());
        const std::size_t query = rest.find('?');
        return query == std::string::npos ? rest : rest.substr(0, query);
    }

    static inline TRawCatalog s_items, s_extra;
    static inline std::vector<TPlacedEntry> s_entries;
};

TEST_F(CatalogAddresses, AllEntriesArePlaced) {
    // Also backs the tests below that merely loop over the entries and would pass if there were
    // none.
    EXPECT_EQ(s_entries.size(), 287u + 148u);
}

TEST_F(CatalogAddresses, BeginWithTheMarketplaceOfTheirList) {
    for (const TPlacedEntry& e : s_entries) {
        const std::string& url = e.entry->url;
        ASSERT_EQ(url.substr(0, e.row->market.size()), e.row->market) << e.where() << ": " << url;
        // The host ends where the setting ends: the path follows at once.
        EXPECT_EQ(url.substr(e.row->market.size(), 1), "/") << e.where() << ": " << url;
    }
}

// Everything from the question mark on must equal the setting, which therefore includes the
// question mark itself. Entries without a query are gathered and compared as a set, so one that
// gains or loses its referral shows either way.
TEST_F(CatalogAddresses, EndInThePathOrTheReferralQuery) {
    std::set<std::string> withoutReferral;
    for (const TPlacedEntry& e : s_entries) {
        const std::string rest = e.entry->url.substr(e.row->market.size());
        const std::size_t query = rest.find('?');
        if (query == std::string::npos)
            withoutReferral.insert(e.where());
        else
            EXPECT_EQ(rest.substr(query), Settings::ReferralQuery) << e.where() << ": " << e.entry->url;
    }
    EXPECT_EQ(withoutReferral, (std::set<std::string>{"Items Unity3D 9", "Extra Code 4"}));
}

TEST_F(CatalogAddresses, CategoryPathsArePrefixAndSlug) {
    // One or more segments parted by slashes, each of words joined by single hyphens:
    // wordpress/e-commerce matches, while an empty segment, a doubled hyphen or a slash at the end
    // does not.
    const std::regex slug("[a-z0-9]+(-[a-z0-9]+)*(/[a-z0-9]+(-[a-z0-9]+)*)*");
    for (const TPlacedEntry& e : s_entries) {
        if (e.document != "Items")
            continue;
        const std::string path = PathOf(e);
        ASSERT_EQ(path.substr(0, e.row->prefix.size()), e.row->prefix) << e.where() << ": " << path;
        // Here the prefix is the whole path. Nothing is left for the slug pattern, which needs at
        // least one character, so the two are compared outright.
        if (e.row->name == "FacebookThemes")
            EXPECT_EQ(path, e.row->prefix);
        else
            EXPECT_TRUE(std::regex_match(path.substr(e.row->prefix.size()), slug)) << e.where() << ": " << path;
    }
}

TEST_F(CatalogAddresses, TopListPathsNameASlugAndADistinctNumber) {
    // Group 1 is the slug, which may end in one hyphen; group 3 is the item number, four to seven
    // digits with no leading zero. In /item/advanced-xml-image-gallery-/4746 they are
    // advanced-xml-image-gallery- and 4746.
    const std::regex itemPath("/item/([a-z0-9]+(-[a-z0-9]+)*-?)/([1-9][0-9]{3,6})");
    std::set<std::string> numbers;
    std::size_t slugsEndingInHyphen = 0;
    for (const TPlacedEntry& e : s_entries) {
        if (e.document != "Extra")
            continue;
        const std::string path = PathOf(e);
        std::smatch m;
        // The match holds iterators into path, so path has to be a named string that outlives it.
        // A path out of shape is reported and skipped, which also leaves the number count below
        // short.
        if (!std::regex_match(path, m, itemPath)) {
            ADD_FAILURE() << e.where() << ": " << path;
            continue;
        }
        slugsEndingInHyphen += m[1].str().back() == '-';
        // The set spans all lists of the document, so a number used again in another list is
        // caught too.
        EXPECT_TRUE(numbers.insert(m[3].str()).second) << e.where() << " reuses item number " << m[3].str();
    }
    EXPECT_EQ(numbers.size(), 148u);
    EXPECT_EQ(slugsEndingInHyphen, 5u);
}

TEST_F(CatalogAddresses, OnlyTheFacebookThemesAddressIsShared) {
    std::map<std::string, std::vector<std::string>> byAddress;
    // Keyed by the full address, so the same path with and without the referral query counts as
    // two. Places are added in document order, which the expected vector below relies on.
    for (const TPlacedEntry& e : s_entries)
        byAddress[e.entry->url].push_back(e.where());
    std::map<std::string, std::vector<std::string>> shared;
    for (const auto& [url, places] : byAddress)
        if (places.size() > 1)
            shared.insert({url, places});

    const std::string facebook = std::string(Settings::ActiveDenURL) + "/category/flash/site-templates/facebook" +
                                 std::string(Settings::ReferralQuery);
    const std::map<std::string, std::vector<std::string>> expected = {
        {facebook, {"Items FlashSiteTemplates 3", "Items FacebookThemes 0"}}};
    EXPECT_EQ(shared, expected);
}

// Names an entry by document, list and zero-based position, and gives the title and the parts of
// the address expected there.
struct TTellingRow {
    const char* document;
    const char* list;
    std::size_t position;
    const char* title; // as stored
    const char* path;
    bool referral;
};

// Titles are compared as stored, spelling and undecoded references included, and a path need not
// follow from its title: "Cards and Invites" goes with cards-invites. The two rows without
// referral are the two exceptions in the referral test.
const TTellingRow kTellingRows[] = {
    {"Items", "Graphics", 0, "Backgrounds", "/category/graphics/backgrounds", true},
    {"Items", "PrintTemplates", 6, "Cards and Invites", "/category/print-templates/cards-invites", true},
    {"Items", "PHPScripts", 4, "Help and Support Tools", "/category/php-scripts/help-and-support-tools", true},
    {"Items", "CSS", 2, "Animation and Effects", "/category/css/animations-and-effects", true},
    {"Items", "StockFootage", 15, "Religiuos", "/category/stock-footage/religious", true},
    {"Items", "Unity3D", 4, "Vechiles", "/category/unity-3d/vehicles", true},
    {"Items", "Plugins", 1, "Wordpress e-Commerce", "/category/plugins/wordpress/e-commerce", true},
    {"Items", "More", 0, "Textures", "/category/textures", true},
    {"Items", "MoreTemplates", 1, "Forums", "/category/forums", true},
    {"Items", "Misc", 0, "JSFL Extensions", "/category/jsfl-extensions", true},
    {"Items", "FlashSiteTemplates", 3, "Facebook", "/category/flash/site-templates/facebook", true},
    {"Items", "FacebookThemes", 0, "Facebook Themes", "/category/flash/site-templates/facebook", true},
    {"Items", "Unity3D", 9, "Preloader", "/category/unity-3d/preloader", false},
    {"Extra", "Flash", 0, "Cave Run 3D Unity Game Starter Kit", "/item/cave-run-3d-unity-game-starter-kit/146501",
     true},
    {"Extra", "Flash", 6, "Advanced XML Image Gallery", "/item/advanced-xml-image-gallery-/4746", true},
    {"Extra", "Music", 3, "Let&apos;s have FUN - Corporate luck and Motivations",
     "/item/lets-have-fun-corporate-luck-and-motivations/29548", true},
    {"Extra", "Graphics", 8, "Great Business Card Mock-up Pack",
     "/item/great-business-card-mockup-pack-4-styles/114970", true},
    {"Extra", "Movies", 19, "Circles Logo C4D", "/item/circles-logo-c4d/1333187", true},
    {"Extra", "Code", 4, "Smart .NET Ajax Contact Form", "/item/smart-net-ajax-contact-form/75629", false},
};

TEST_F(CatalogAddresses, TellingRowsStandExactlyAsGiven) {
    for (const TTellingRow& t : kTellingRows) {
        // The document is part of the match because Flash and Graphics are list names in both.
        const auto found = std::find_if(s_entries.begin(), s_entries.end(), [&](const TPlacedEntry& e) {
            return e.document == t.document && e.row->name == t.list && e.position == t.position;
        });
        ASSERT_NE(found, s_entries.end()) << t.document << " " << t.list << " " << t.position;
        EXPECT_EQ(found->entry->title, t.title) << found->where();
        // Rebuilds the address from the row's marketplace, the given path and the optional query,
        // so all three must join without a separator.
        const std::string url = std::string(found->row->market) + t.path +
                                (t.referral ? std::string(Settings::ReferralQuery) : std::string());
        EXPECT_EQ(found->entry->url, url) << found->where();
    }
}

// The addresses above are only as good as the settings they begin with.
TEST(CatalogSettings, WebAddressesAreSchemeAndHostOnly) {
    // Ends at the last letters of the host, so a trailing slash, a port or a path fails. The
    // address tests count on this when they expect the path's slash right after the setting.
    const std::regex schemeAndHost("https?://[a-z0-9]+([.-][a-z0-9]+)*\\.[a-z]+");
    std::set<std::string_view> distinct;
    for (const TMarketplace& market : Marketplaces) {
        const std::string_view url = market.Address;
        EXPECT_TRUE(std::regex_match(url.begin(), url.end(), schemeAndHost)) << url;
        distinct.insert(url);
    }
    // Two marketplaces with the same address would merge in the set and leave it smaller than the
    // table.
    EXPECT_EQ(distinct.size(), std::size(Marketplaces));
    for (std::string_view url : {Settings::BlogServiceURL, Settings::MakerURL})
        EXPECT_TRUE(std::regex_match(url.begin(), url.end(), schemeAndHost)) << url;

    // The whole text must match, so an empty identifier fails too.
    const std::regex digits("[0-9]+");
    for (std::string_view id : {Settings::BlogID, Settings::PostID})
        EXPECT_TRUE(std::regex_match(id.begin(), id.end(), digits)) << id;
}

} // namespace
