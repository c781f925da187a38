// The table of named built-in resources: registering, finding and opening.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "catalogs.h"
#include "platform/resource_table.h"

namespace {

// Reads from the stream's current position, not from its start, which the seek test further down
// relies on.
std::string ReadAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string OpenAndRead(std::string_view name, std::string_view type) {
    // The opened stream is a temporary that ends with this statement, so its text is copied out
    // rather than viewed.
    return ReadAll(*OpenResource(name, type));
}

// Registered in a static initialiser of another unit, before the table's own unit could be relied on to be ready.
TEST(ResourceTable, CatalogsRegisteredBeforeMainHoldTheirWholeText) {
    EXPECT_TRUE(OpenAndRead("Items", "XML") == ItemsCatalogText());
    EXPECT_TRUE(OpenAndRead("Extra", "XML") == ExtraCatalogText());
    // Equality alone would also hold for two empty texts.
    EXPECT_GT(ItemsCatalogText().size(), 0u);
}

TEST(ResourceTable, FindsTheNameWhateverItsLetterCase) {
    // Registrations stay in the table after a test ends, so each test here registers names that no
    // other one uses.
    RegisterResource("Greeting", "TXT", {"hello"});
    for (const char* name : {"Greeting", "greeting", "GREETING", "gREETINg"})
        EXPECT_EQ(OpenAndRead(name, "TXT"), "hello") << name;
}

TEST(ResourceTable, StoresTheTypeUpperCaseAndComparesItExactly) {
    RegisterResource("Mixed", "xMl", {"x"});
    EXPECT_EQ(OpenAndRead("Mixed", "XML"), "x");
    // Near misses: the spelling it was registered with, lower case, one character too many, one
    // too few, and none.
    for (const char* type : {"xMl", "xml", "XMLX", "XM", ""})
        EXPECT_THROW(OpenResource("Mixed", type), EResNotFound) << type;
}

TEST(ResourceTable, JoinsThePiecesInOrderWithNothingBetween) {
    RegisterResource("Joined", "XML", {"<a>", "", "b", "</a>"});
    EXPECT_EQ(OpenAndRead("Joined", "XML"), "<a>b</a>");

    RegisterResource("Nothing", "XML", {});
    EXPECT_EQ(OpenAndRead("Nothing", "XML"), "");

    // The explicit length is needed because the literal starts with NUL; measured as a C string it
    // would be empty.
    const std::string_view raw("\0\xff\r\n", 4); // bytes are kept as they are, NUL and high bytes included
    RegisterResource("Raw", "BIN", {raw, raw});
    EXPECT_EQ(OpenAndRead("Raw", "BIN"), std::string(raw) + std::string(raw));
}

TEST(ResourceTable, AMissNamesTheResourceInItsMessage) {
    RegisterResource("Present", "XML", {"p"});
    const struct {
        const char* name;
        const char* type;
        const char* message;
    } misses[] = {
        {"Absent", "XML", R"(Resource "Absent" not found)"},
        {"Present", "TXT", R"(Resource "Present" not found)"},
        {"pResent", "xml", R"(Resource "pResent" not found)"},
        {"", "XML", R"(Resource "" not found)"},
    };
    for (const auto& miss : misses) {
        try {
            OpenResource(miss.name, miss.type);
            // Reached only if the call did not throw. An exception of another type escapes the
            // handler and fails the test too.
            ADD_FAILURE() << miss.name << " " << miss.type << " was found";
        } catch (const EResNotFound& e) {
            EXPECT_STREQ(e.what(), miss.message);
        }
    }
}

TEST(ResourceTable, NamesWithDifferentTypesAreDifferentResources) {
    RegisterResource("Twin", "XML", {"as xml"});
    RegisterResource("Twin", "TXT", {"as text"});
    EXPECT_EQ(OpenAndRead("Twin", "XML"), "as xml");
    EXPECT_EQ(OpenAndRead("Twin", "TXT"), "as text");
}

TEST(ResourceTable, OpensAMemoryStreamAtTheFirstByte) {
    RegisterResource("Stream", "XML", {"0123", "456789"});
    auto stream = OpenResource("stream", "XML");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Buffer().Size(), 10u);
    EXPECT_EQ(stream->Buffer().Position(), 0u);
    EXPECT_EQ(stream->tellg(), 0);
    EXPECT_EQ(stream->get(), '0');
    // Two bytes before the end of ten is offset 8, so what remains is "89".
    stream->seekg(-2, std::ios::end);
    EXPECT_EQ(ReadAll(*stream), "89");

    // Every stream starts afresh, whatever an earlier one read.
    EXPECT_EQ(OpenAndRead("Stream", "XML"), "0123456789");
}

TEST(ResourceTable, RegisteringAgainReplacesAndLeavesOpenStreamsIntact) {
    RegisterResource("Again", "XML", {"the first text, long enough to live outside any small-string buffer"});
    auto first = OpenResource("Again", "XML");
    // Replaces the entry above although name and type are spelled differently, because names match
    // in any letter case and types are stored in upper case.
    RegisterResource("AGAIN", "xml", {"the second"});
    EXPECT_EQ(OpenAndRead("again", "XML"), "the second");
    // Read only after the replacement, so the stream must not depend on the text that was
    // replaced.
    EXPECT_EQ(ReadAll(*first), "the first text, long enough to live outside any small-string buffer");
}

} // namespace
