// The thumbnail maker's reading of the top-list catalog: which lists, which titles, and what it refuses.
#include "top_lists.h"

#include "marketplaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A catalog with every marketplace's top list, one entry each, with `music` as the entries of Music and without
// the list named `left out`.
std::string Catalog(const std::string& music, const std::string& leftOut = {}) {
    std::string text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<VelmoraItems>\r\n";
    for (const TMarketplace& market : Marketplaces) {
        const std::string list(market.TopList);
        if (list == leftOut)
            continue;
        const std::string entries = list == "Music" ? music : "<Item0 URL=\"u\">" + list + " one</Item0>";
        text += "  <" + list + ">\r\n    " + entries + "\r\n  </" + list + ">\r\n";
    }
    return text + "</VelmoraItems>\r\n";
}

TEST(TopLists, TitlesInEntryOrderAsTheProgramShowsThem) {
    QList<TopList> lists;
    QString error;
    ASSERT_TRUE(ReadTopLists(Catalog("<Item0 URL=\"a\">Let&apos;s have FUN</Item0>\r\n"
                                     "    <Item1 URL=\"b\">Caf\xE9 &amp; Store &lt;3</Item1>"),
                             &lists, &error))
        << qPrintable(error);
    ASSERT_EQ(lists.size(), 8);
    EXPECT_EQ(lists[0].imageList, QStringLiteral("Activeden"));
    EXPECT_EQ(lists[0].titles, QStringList({QStringLiteral("Flash one")}));
    EXPECT_EQ(lists[1].imageList, QStringLiteral("Audiojungle"));
    EXPECT_EQ(lists[1].titles, QStringList({QStringLiteral("Let's have FUN"), QStringLiteral("Caf\u00E9 & Store <3")}));
    EXPECT_EQ(lists[5].imageList, QStringLiteral("ThreeDOcean"));
    EXPECT_EQ(lists[7].titles, QStringList({QStringLiteral("Photos one")}));
}

TEST(TopLists, RefusesACatalogWithoutAListOrThatDoesNotRead) {
    QList<TopList> lists;
    QString error;
    EXPECT_FALSE(ReadTopLists(Catalog("<Item0 URL=\"a\">A</Item0>", "Photos"), &lists, &error));
    EXPECT_EQ(error, QStringLiteral("no top list Photos"));
    error.clear();
    EXPECT_FALSE(ReadTopLists(Catalog("<Item0 URL=\"a\">A</Item1>"), &lists, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
