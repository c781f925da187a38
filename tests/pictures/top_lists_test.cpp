// The thumbnail maker's reading of the top-list catalog: which lists, which titles, and what it refuses.
#include "top_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(TopLists, ReadsTitlesInEntryOrderWithReferencesReplaced) {
    // Laid out as the catalog is: CR LF lines, two-blank indent for a list, four for an entry; Latin-1 bytes.
    const QByteArray catalog = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                               "<VelmoraItems>\r\n"
                               "  <Music>\r\n"
                               "    <Item0 URL=\"https://a.example/x?ref=m\">Let&apos;s have FUN</Item0>\r\n"
                               "    <Item1 URL=\"https://a.example/y\">Upgrades &amp; Store &lt;3</Item1>\r\n"
                               "  </Music>\r\n"
                               "  <3DModels>\r\n"
                               "    <Item0 URL=\"https://b.example/z\">Caf\xE9 Chair</Item0>\r\n"
                               "  </3DModels>\r\n"
                               "</VelmoraItems>\r\n";
    QList<TopList> lists;
    QString error;
    ASSERT_TRUE(ReadTopLists(catalog, &lists, &error)) << qPrintable(error);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0].element, QStringLiteral("Music"));
    EXPECT_EQ(lists[0].imageList, QStringLiteral("Audiojungle"));
    EXPECT_EQ(lists[0].titles, QStringList({QStringLiteral("Let's have FUN"), QStringLiteral("Upgrades & Store <3")}));
    EXPECT_EQ(lists[1].imageList, QStringLiteral("ThreeDOcean"));
    EXPECT_EQ(lists[1].titles, QStringList({QStringLiteral("Caf\u00E9 Chair")}));
}

TEST(TopLists, RefusesWhatItCannotPlace) {
    struct Case {
        const char* catalog;
        const char* message;
    };
    const Case cases[] = {
        {"<Root>\r\n  <Sculpture>\r\n    <Item0 URL=\"u\">A</Item0>\r\n  </Sculpture>\r\n</Root>\r\n",
         "line 2: no image list for the top list Sculpture"},
        {"<Root>\r\n    <Item0 URL=\"u\">A</Item0>\r\n</Root>\r\n", "line 2: entry outside a list"},
        {"<Root>\r\n  <Flash>\r\n    <Item0 URL=\"u\"\r\n  </Flash>\r\n</Root>\r\n",
         "line 3: entry line not understood"},
    };
    for (const Case& c : cases) {
        QList<TopList> lists;
        QString error;
        EXPECT_FALSE(ReadTopLists(c.catalog, &lists, &error)) << c.catalog;
        EXPECT_EQ(error, QString::fromLatin1(c.message));
    }
}

TEST(TopLists, ImageListsFollowTheListNamesInAnyCase) {
    EXPECT_EQ(ImageListFor(u"flash"), QStringLiteral("Activeden"));
    EXPECT_EQ(ImageListFor(u"PHOTOS"), QStringLiteral("Photodune"));
    EXPECT_EQ(ImageListFor(u"Flashy"), QString());
}

} // namespace
