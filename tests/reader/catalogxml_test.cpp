// The reader's behaviour: trees it builds, texts it fails with, what it keeps after a failure, lookups, options.
#include "CatalogXML.h"
#include "memory_stream.h"
#include "test_streams.h"
#include "tree_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// Takes the text through a fresh document and gives back its tree as Dump writes it. The options
// are set before Load, since they steer how text and attribute values are decoded and trimmed
// while reading. A failing load throws ECatalogXMLError out of here, so a case that was expected
// to load ends its test instead of comparing a partial tree.
std::string Loaded(std::string_view text, const TCatalogXMLOptions& options = {}) {
    TCatalogXML document;
    document.Options() = options;
    TMemoryStream stream(text);
    document.Load(stream);
    return Dump(document);
}

// The message Load fails with, or "(loaded)".
std::string LoadFailureFrom(std::istream& stream) {
    // Takes any std::istream, not only text, so that a file stream or a directory opened as a file
    // goes through the same check. Only ECatalogXMLError becomes a message; another exception
    // passes through and fails the calling test.
    TCatalogXML document;
    try {
        document.Load(stream);
    } catch (const ECatalogXMLError& error) {
        return error.Message();
    }
    return "(loaded)";
}

std::string LoadFailure(std::string_view text) {
    // The length travels with the string_view, so inputs with a NUL byte inside reach the reader
    // whole.
    TMemoryStream stream(text);
    return LoadFailureFrom(stream);
}

// The tree notation: name[attribute="value"]="value" for an element holding only text, name{...}
// for one with children. Inside the braces a quoted run is a text child, !--'...' a comment and
// CDATA'...' a CDATA section. The header, ?xml(version,encoding,standalone), and the other prolog
// items stand before the root, and bytes such as CR or NUL appear escaped.
struct TTreeCase {
    const char* what;
    std::string input;
    std::string tree;
};

TEST(CatalogXMLLoad, BuildsTheTreeEachInputDescribes) {
    // Inputs holding a NUL carry the s suffix, because a std::string made from a plain literal
    // would stop at that byte. Several cases work in pairs: blanks alone between the tags of <a>
    // are its value, while blanks between child elements disappear; text beside a comment becomes
    // a child, while text alone becomes the value. Of the name a:b:c only b:c is kept, and the end
    // tag </x:b:c> matches it.
    const TTreeCase cases[] = {
        {"catalog lines",
         "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<VelmoraItems>\r\n  <Graphics>\r\n"
         "    <Item0 URL=\"https://graphicriver.net/category/graphics/backgrounds?ref=m\">Backgrounds</Item0>\r\n"
         "    <Item1 URL=\"https://graphicriver.net/category/icons?ref=m\">Icons</Item1>    \r\n"
         "  </Graphics>  \r\n</VelmoraItems>\r\n",
         "?xml(1.0,iso-8859-1,no) VelmoraItems{Graphics{"
         "Item0[URL=\"https://graphicriver.net/category/graphics/backgrounds?ref=m\"]=\"Backgrounds\" "
         "Item1[URL=\"https://graphicriver.net/category/icons?ref=m\"]=\"Icons\"}}"},
        {"names need no letter first", "<r><.NET/><3DModels></3DModels><Add-ons>x</Add-ons></r>",
         "r{.NET 3DModels Add-ons=\"x\"}"},
        {"references in text and attributes", "<r a=\"&amp;&lt;&gt;&apos;&quot;\">x &AMP; y&Apos;s &#65;</r>",
         "r[a=\"&<>'\"\"]=\"x & y's A\""},
        {"blank-only content is the value", "<r><a>  \r\n </a></r>", "r{a=\"  \\r\\n \"}"},
        {"empty elements", "<r><a/><b></b><c\r\n/></r>", "r{a b c}"},
        {"text between elements keeps its blanks", "<r> t1 <a/>\r\n  <b/> t2 </r>", "r{' t1 ' a b ' t2 '}"},
        {"text and comment", "<r><a>x<!--c--></a></r>", "r{a{'x' !--'c'}}"},
        {"a lone comment is no value", "<r><a><!-- c --></a></r>", "r{a{!--' c '}}"},
        {"CDATA is kept as written", "<r><a><![CDATA[<b>&amp;]]]></a></r>", "r{a{CDATA'<b>&amp;]'}}"},
        {"end tag letter case", "<r><Item0>x</ITEM0></R>", "r{Item0=\"x\"}"},
        {"prefixes", "<r><ns:a x:y=\"1\">t</NS:A></r>", "r{ns:a[x:y=\"1\"]=\"t\"}"},
        {"the last colon decides", "<r><a:b:c>t</x:b:c><:d>u</d></r>", "r{b:c=\"t\" d=\"u\"}"},
        {"attribute spellings", "<r a='x\"y>z\r\nw' 1b=\"2\" -c=\"3\" d = \"4\"e='5'/>",
         "r[a=\"x\"y>z\\r\\nw\" 1b=\"2\" -c=\"3\" d=\"4\" e=\"5\"]"},
        {"duplicate attributes", "<r a=\"1\" a=\"2\"/>", "r[a=\"1\" a=\"2\"]"},
        {"a question mark joins the name", "<r><a b=\"1\"?x c=\"2\">t</a?x></r>", "r{a?x[c=\"2\"]=\"t\"}"},
        {"an element without a name", "<r><>x</></r>", "r{=\"x\"}"},
        {"a root without a name, cut off", "<>", ""},
        {"tab inside a tag", "<r><a\tb=\"1\">t</a></r>", "r{a[b=\"1\"]=\"t\"}"},
        {"cut inside the root start tag", "<r a=\"1\" b=", "[a=\"1\"]"},
        {"cut right after the slash of the root", "<r/", ""},
        {"empty input", "", ""},
        {"a header alone", "<?xml version=\"1.0\"?>", "?xml(1.0,,no) "},
        {"nothing after the root is read", "<r/>junk<second>", "r"},
        {"byte-order mark, blanks and NUL before the header", "\xEF\xBB\xBF\0 \r\n<?xml version='1.1'?>\xFF\xFE<r/>"s,
         "?xml(1.1,,no) r"},
        {"prolog items",
         "<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"yes\"?>\r\n<!-- c -->\r\n"
         "<!DOCTYPE r [ <!ENTITY x \"y>z\"> ]>\r\n<?xml-stylesheet href=\"a&amp;b\" type='text/xsl'?>\r\n<r/>",
         "?xml(1.0,iso-8859-1,yes) !--' c ' DOCTYPE'r [ <!ENTITY x \"y>z\"> ]' "
         "?sheet[href=\"a&amp;b\" type=\"text/xsl\"] r"},
        {"NUL and high bytes are bytes", "<r\xE9>\0\xFF<a\x01/></r\xE9>"s, "r\\xE9{'\\x00\\xFF' a\\x01}"},
    };
    // The cases share nothing: Loaded makes a new document for each, so one result cannot colour
    // the next.
    for (const TTreeCase& c : cases)
        EXPECT_EQ(Loaded(c.input), c.tree) << c.what;
}

// Calls DecodeValue directly under three settings, then loads one small document to show that
// reading follows the same rules.
TEST(CatalogXMLLoad, ValuesAreDecodedOnceAsTheOptionsSay) {
    struct TCase {
        std::string value;
        // What the value becomes with both escape options on, and with EscapeValues off, when only
        // named references such as &amp; are replaced and numeric ones stay as written.
        std::string full, namedOnly;
    };
    // A numeric reference keeps only the low byte of its number: 321 is 256 + 65 and gives "A",
    // 256 gives a NUL, and 0x1FF gives 0xFF. A written zero, a sign, a wrong digit or a missing
    // semicolon leaves the reference as it stands. A new "&" ends an unfinished reference and
    // starts another, so "&#65&#66;" becomes "&#65B". Output is never decoded again: "&amp;lt;"
    // stops at "&lt;".
    const TCase cases[] = {
        {"a&amp;b &LT;&Gt; &apos;&QUOT;", "a&b <> '\"", "a&b <> '\""},
        {"&amp;lt; &amp;amp;", "&lt; &amp;", "&lt; &amp;"},
        {"&#65;&#x42;&#X43;&#0066;", "ABCB", "&#65;&#x42;&#X43;&#0066;"},
        {"&#321; &#256; &#x1FF;", "A \0 \xFF"s, "&#321; &#256; &#x1FF;"},
        {"&#0; &#x0; &#; &#x; &#-5; &#+5; &#6a; &#x6g; &#65", "&#0; &#x0; &#; &#x; &#-5; &#+5; &#6a; &#x6g; &#65",
         "&#0; &#x0; &#; &#x; &#-5; &#+5; &#6a; &#x6g; &#65"},
        {"&#65&#66; & &am; &nbsp; &", "&#65B & &am; &nbsp; &", "&#65&#66; & &am; &nbsp; &"},
        {"&#1&#2;&#x&#x41; &#&#", "&#1\x02&#xA &#&#", "&#1&#2;&#x&#x41; &#&#"},
        {"", "", ""},
    };
    // None of the three loads anything; DecodeValue needs only the document's options. The first
    // keeps the defaults, which have both escape options on.
    TCatalogXML full, namedOnly, raw;
    namedOnly.Options().EscapeValues = false;
    raw.Options().EscapeValues = false;
    raw.Options().EscapeEntities = false;
    for (const TCase& c : cases) {
        EXPECT_EQ(full.DecodeValue(c.value), c.full) << c.value;
        EXPECT_EQ(namedOnly.DecodeValue(c.value), c.namedOnly) << c.value;
        // With both options off the value has to come back byte for byte, so the input is its own
        // expected result.
        EXPECT_EQ(raw.DecodeValue(c.value), c.value);
    }
    // The reader decodes text runs and attribute values the same way.
    TCatalogXMLOptions options;
    // In the document below &amp; and &lt; are replaced while both &#65; survive, in the attribute
    // as well as in the text.
    options.EscapeValues = false;
    EXPECT_EQ(Loaded("<r a=\"&amp;&#65;\">&lt;&#65;</r>", options), "r[a=\"&&#65;\"]=\"<&#65;\"");
}

// Trimming acts at the start of each text run, not only at the start of an element: in <c> the run
// after <d/> goes from "  u" to "u". Trailing blanks stay, so "  x " becomes "x ". A run of
// nothing but blanks vanishes, which leaves <a> without a value.
TEST(CatalogXMLLoad, TrimTextStartDropsLeadingBlanksAndBlankOnlyContent) {
    const std::string input = "<r><a>  \r\n</a><b>  x </b><c> t<d/>  u</c></r>";
    EXPECT_EQ(Loaded(input), "r{a=\"  \\r\\n\" b=\"  x \" c{' t' d '  u'}}");
    TCatalogXMLOptions trim;
    trim.TrimTextStart = true;
    EXPECT_EQ(Loaded(input, trim), "r{a b=\"x \" c{'t' d 'u'}}");
}

// The message is a std::string rather than a C string because some messages quote a NUL byte from
// the input and are compared past it.
struct TMessageCase {
    std::string input;
    std::string message;
};

TEST(CatalogXMLLoad, FailsWithTheMessageForEachFault) {
    // An empty "</>" in a message means the data ended where an end tag was due. The element named
    // is the innermost one whose start tag was complete: "<r><a>t" names a, but "<r><a x='1'"
    // names r, because the tag of a was never finished. For an unknown prolog item the message
    // quotes the bytes up to and including the first that fits no known item, as "<!d" for a
    // lower-case doctype.
    const TMessageCase cases[] = {
        {"x<r/>", "Invalid Document: Unexpected text in file prolog"},
        {"<?xml\tversion='1.0'?><r/>", "Invalid Document: Unknown item in file prolog (\"<?xml\t\" found)"},
        {"<!doctype html><r/>", "Invalid Document: Unknown item in file prolog (\"<!d\" found)"},
        {"<?php echo 1; ?><r/>", "Invalid Document: Unknown item in file prolog (\"<?p\" found)"},
        {"<?xml?><r/>", "Invalid Document: Unknown item in file prolog (\"<?xml?\" found)"},
        {"< r/>", "Invalid XML Element: malformed tag found (no valid name)"},
        {"<r><: a='1'/></r>", "Invalid XML Element: malformed tag found (no valid name)"},
        {"<r><a/x></r>", "Invalid XML Element: Expected end of tag but \"x\" found"},
        {"<r><a></b></r>", "Invalid XML Element: Erroneous end of tag, expecting </a> but </b> found"},
        {"<r><a>t</a ></r>", "Invalid XML Element: Erroneous end of tag, expecting </a> but </a > found"},
        {"<r><ns:a></a></r>", "Invalid XML Element: Erroneous end of tag, expecting </ns:a> but </a> found"},
        {"<r><a>t", "Invalid XML Element: Erroneous end of tag, expecting </a> but </> found"},
        {"<r><a x='1'", "Invalid XML Element: Erroneous end of tag, expecting </r> but </> found"},
        {"<![CDATA[x]]><r/>", "Invalid XML Element: Erroneous end of tag, expecting </![CDATA[x]]> but </> found"},
        {"<r a.b='1'/>", "Invalid XML Element: Unexpected character in property declaration (\".\" found)"},
        {"<r a/>", "Invalid XML Element: Unexpected character in property declaration (\"/\" found)"},
        {"<r a b='1'/>", "Invalid XML Element: Unexpected character in property declaration (\"b\" found)"},
        {"<r :a='1'/>", "Invalid XML Element: Unexpected character in property declaration (\":\" found)"},
        {"<r><!DOCTYPE x></r>", "Invalid XML Element: Unexpected character in property declaration (\">\" found)"},
        {"<r a=1/>", "Invalid XML Element: Unexpected character in property declaration. Expecting \" or ' but "
                     "\"1\"  found"},
        {"<r \0/>"s, "Invalid XML Element: Unexpected character in property declaration (\"\0\" found)"s},
        {"<!\0"s, "Invalid Document: Unknown item in file prolog (\"<!\0\" found)"s},
        {"<r><!-- a -- b --></r>", "Invalid Comment: \"--\" not allowed inside comments"},
        {"<r><!-- a --x>b --></r>", "Invalid Comment: \"--\" not allowed inside comments"},
        {"<r><!-- a -", "Invalid Comment: Unexpected end of data"},
        {"<!-- c --", "Invalid Comment: Unexpected end of data"},
        {"<!----x", "Invalid Comment: Unexpected end of data"},
        {"<r><!----x", "Invalid Comment: Unexpected end of data"},
        {"<r><![CDATA[ a ]]", "Invalid CDATA: Unexpected end of data"},
        {"<r><![CDATA\t[x]]></r>", "Invalid CDATA: expected \"[\" but found \"\t\""},
        {"<?xml version='1.0'><r/>", "Invalid Header: expected \"?\" but found \">\""},
        {"<?xml version='1.0'?x<r/>", "Invalid Header: expected \">\" but found \"x\""},
        {"<?xml version='1.0'", "Invalid Header: Unexpected end of data"},
        {"<?xml version='1.0'?", "Invalid Header: Unexpected end of data"},
        {"<!DOCTYPE r [ <!ELEMENT r> ]", "Invalid DocType: Unexpected end of data"},
        {"<?xml-stylesheet href='a'/><r/>", "Invalid Stylesheet: expected \"?\" but found \"/\""},
        {"<?xml-stylesheet href='a'", "Invalid Stylesheet: Unexpected end of data"},
    };
    // The input is printed escaped on a mismatch, so that tabs and NUL bytes can be seen in the
    // test's output.
    for (const TMessageCase& c : cases)
        EXPECT_EQ(LoadFailure(c.input), c.message) << Escaped(c.input);
}

// The faulty byte is quoted in the message, and here it is a NUL. what() is a C string and so ends
// just before it, while Message() carries the full length.
TEST(CatalogXMLLoad, WhatIsTheMessageUpToANulByte) {
    TCatalogXML document;
    const std::string text = "<r \0>"s;
    TMemoryStream stream(text);
    try {
        document.Load(stream);
        // Without this a load that succeeded would pass the test silently, since the checks stand
        // only in the handler.
        FAIL() << "loaded";
    } catch (const ECatalogXMLError& error) {
        EXPECT_STREQ(error.what(), "Invalid XML Element: Unexpected character in property declaration (\"");
        // The nine bytes that what() cannot show are the NUL itself, the closing quote, the blank,
        // the five letters of "found" and the closing parenthesis.
        EXPECT_EQ(error.Message().size(), std::string_view(error.what()).size() + 9);
    }
}

// Messages that only a single kind read on its own can meet: Load always hands a kind its own opening.
TEST(CatalogXMLReadFrom, EachKindChecksItsOpening) {
    // The rvalue reference lets each call pass a temporary of a different kind, read through the
    // common base class. The return type is spelled out because one path returns the error's
    // message and the other a string literal.
    auto failure = [](TCatalogXMLElem&& element, std::string_view text) -> std::string {
        TMemoryStream stream(text);
        try {
            element.ReadFrom(stream);
        } catch (const ECatalogXMLError& error) {
            return error.Message();
        }
        return "(read)";
    };
    // An element read by itself skips no blanks: the first byte must already be "<".
    EXPECT_EQ(failure(TCatalogXMLElemClassic(), " <a/>"),
              "Invalid XML Element: Expected beginning of tag but \" \" found");
    EXPECT_EQ(failure(TCatalogXMLElemComment(), "<!-x-->"), "Invalid Comment: expected \"-\" but found \"x\"");
    EXPECT_EQ(failure(TCatalogXMLElemComment(), "<!-"), "Invalid Comment: Unexpected end of data");
    // Openings are compared byte by byte and the message names the first difference. After "<" a
    // CDATA section needs "!", so the "[" is reported although the rest would fit.
    EXPECT_EQ(failure(TCatalogXMLElemCData(), "<[CDATA[x]]>"), "Invalid CDATA: expected \"!\" but found \"[\"");
    EXPECT_EQ(failure(TCatalogXMLElemDocType(), "<!DOCTYPx>"), "Invalid DocType: expected \"E\" but found \"x\"");
    // The openings are matched with letter case, unlike end tags: "<?xmL" fails on its "L".
    EXPECT_EQ(failure(TCatalogXMLElemHeader(), "<?xmL ?>"), "Invalid Header: expected \"l\" but found \"L\"");
    EXPECT_EQ(failure(TCatalogXMLElemHeader(), "<?xm"), "Invalid Header: Unexpected end of data");
    EXPECT_EQ(failure(TCatalogXMLElemSheet(), "<?xml-sheet?>"), "Invalid Stylesheet: expected \"t\" but found \"h\"");
    EXPECT_EQ(failure(TCatalogXMLElemSheet(), "<?xml-style"), "Invalid Stylesheet: Unexpected end of data");

    TMemoryStream failed("text");
    // The text has four bytes, so position 5 lies beyond its end and the seek fails. ReadFrom then
    // meets a stream that is already in a failed state, and must throw rather than pass it off as
    // an empty text run.
    failed.seekg(5);
    TCatalogXMLElemText text;
    EXPECT_THROW(text.ReadFrom(failed), ECatalogXMLError);
    EXPECT_EQ(text.Value(), "");
}

// ReadFrom starts at the stream's current position and must leave it on the first byte after the
// item, so that a caller can go on reading from there.
TEST(CatalogXMLReadFrom, ReadsOneItemAndLeavesTheStreamAfterIt) {
    TMemoryStream stream("xx<!-- b -->tail");
    stream.seekg(2);
    TCatalogXMLElemComment comment;
    comment.ReadFrom(stream);
    EXPECT_EQ(comment.Value(), " b ");
    // Two bytes skipped plus the ten of "<!-- b -->" make 12, the position of "tail".
    EXPECT_EQ(stream.tellg(), 12);

    // An element read on its own belongs to no document: nothing is decoded.
    std::istringstream source("<a x='&amp;'>&lt;<b/></a>rest");
    TCatalogXMLElemClassic element;
    element.ReadFrom(source);
    // Which references are replaced is a matter of the document's options, and this element has no
    // document to ask, so &amp; and &lt; stay as written.
    EXPECT_EQ(Dump(element), "a[x=\"&amp;\"]{'&lt;' b}");
    // The start tag takes 13 bytes, "&lt;" 4, "<b/>" 4 and "</a>" 4: 25 in all, with "rest" still
    // unread.
    EXPECT_EQ(source.tellg(), 25);
    EXPECT_EQ(element.Document(), nullptr);
}

// The root keeps its completed children and its attributes, and the prolog items before it; the elements still
// open are gone; the root's name is only set once its end tag is read.
TEST(CatalogXMLLoad, KeepsWhatWasCompleteWhenItFails) {
    // In the first case <D> is closed by </E>. B was still open then, so it goes together with its
    // finished child C, and only A, completed earlier, remains. The trees begin with a bracket or
    // brace because the root has no name yet. In the blank cases the end tag does not match, and
    // the blanks are kept as a text child.
    const TTreeCase cases[] = {
        {"nested elements",
         "<?xml version=\"1.0\"?>\r\n<!-- c -->\r\n<root a=\"1\" b=\"2\">\r\n"
         "  <A>x</A>\r\n  <B><C>y</C><D>z</E></B>\r\n</root>",
         "?xml(1.0,,no) !--' c ' [a=\"1\" b=\"2\"]{A=\"x\"}"},
        {"blank content ends at the end tag's \">\"", "<r> </>", "{' '}"},
        {"whatever the end tag's name", "<r>\t</a>", "{'\\t'}"},
        {"text before an element cut off", "<r>t<a>", "{'t'}"},
    };
    for (const TTreeCase& c : cases) {
        TCatalogXML document;
        TMemoryStream stream(c.input);
        // The document is declared outside the checked statement because its content after the
        // exception is what the next line examines.
        EXPECT_THROW(document.Load(stream), ECatalogXMLError) << c.what;
        EXPECT_EQ(Dump(document), c.tree) << c.what;
    }
    TCatalogXML document;
    TMemoryStream stream("<r><a/><b>");
    EXPECT_THROW(document.Load(stream), ECatalogXMLError);
    // A child kept after a failure is still properly linked: its parent pointer leads to the
    // document's own root.
    EXPECT_EQ(document.Root()->Items()->Item(0)->Parent(), document.Root());
}

// One document goes through four loads in a row, and each expected tree depends on what the load
// before it left behind. The order of the steps therefore matters.
TEST(CatalogXMLLoad, ASecondLoadReplacesTheContent) {
    TCatalogXML document;
    TMemoryStream first("<?xml version=\"1.0\"?><cat a=\"1\">v</cat>");
    document.Load(first);
    ASSERT_EQ(Dump(document), "?xml(1.0,,no) cat[a=\"1\"]=\"v\"");

    // A failing load frees children, attributes and prolog first; name and value stay until overwritten.
    TMemoryStream failing("<!-- c --><x><y></x>");
    // <y> is closed by </x>, so the load fails before the root's end tag. The new comment is in
    // the prolog already, the old header and the attribute a are gone, and the root still shows
    // the first load's "cat" and "v".
    EXPECT_THROW(document.Load(failing), ECatalogXMLError);
    EXPECT_EQ(Dump(document), "!--' c ' cat=\"v\"");

    TMemoryStream unnamed("<!-- only a comment -->");
    // A prolog with no root after it is no error. The value "v" is gone now, but the name "cat"
    // stays, as no root came to replace it.
    document.Load(unnamed);
    EXPECT_EQ(Dump(document), "!--' only a comment ' cat");

    TMemoryStream second("<other b=\"2\"><x/></other>");
    // Only a load that completes a root replaces the name as well, and nothing of the earlier
    // loads is left in the tree.
    document.Load(second);
    EXPECT_EQ(Dump(document), "other[b=\"2\"]{x}");
}

// The four bytes of "junk" would be refused as text in the prolog, so a load succeeds only if it
// starts at the stream's position and not at the beginning.
TEST(CatalogXMLLoad, ReadsFromTheStreamPositionWhateverTheStream) {
    const std::string text = "junk<r a=\"&amp;\"><b>t</b></r>tail";
    const std::string tree = "r[a=\"&\"]{b=\"t\"}";

    TMemoryStream memory(text);
    memory.seekg(4);
    TCatalogXML fromMemory;
    fromMemory.Load(memory);
    EXPECT_EQ(Dump(fromMemory), tree);
    // "junk" takes 4 bytes, the root's start tag 13, "<b>t</b>" 8 and "</r>" 4, which makes 29.
    // The stream stands at "tail" afterwards, whatever the reader took in beyond the root.
    EXPECT_EQ(memory.tellg(), 29);

    std::istringstream string(text);
    string.seekg(4);
    TCatalogXML fromString;
    fromString.Load(string);
    EXPECT_EQ(Dump(fromString), tree);
    EXPECT_EQ(string.tellg(), 29);

    // A source that hands out one byte at a time, and a pipe that cannot seek back beyond its own small buffer.
    TTrickleBuf trickle(std::string_view(text).substr(4));
    std::istream trickling(&trickle);
    // For this source and the pipe only the tree is compared; where the stream stands afterwards
    // is not checked.
    TCatalogXML fromTrickle;
    fromTrickle.Load(trickling);
    EXPECT_EQ(Dump(fromTrickle), tree);
    TPipeBuf pipe(std::string_view(text).substr(4), 3);
    std::istream piped(&pipe);
    TCatalogXML fromPipe;
    fromPipe.Load(piped);
    EXPECT_EQ(Dump(fromPipe), tree);
}

// Bytes after the root's end tag are not read: Load returns from a source that never ends.
TEST(CatalogXMLLoad, ReadsNoFurtherThanTheBlockThatCompletesTheRoot) {
    // Repeats "<r/>" without end and counts the bytes it hands out. A chunk of 1000 bytes holds
    // exactly 250 copies, so each chunk begins at a "<" and the first four bytes already make a
    // whole root.
    class TEndlessBuf : public std::streambuf {
    public:
        std::size_t served = 0;

    protected:
        // A stream buffer starts with an empty get area, so the first read lands here and fills
        // the chunk. The first byte is returned but not consumed, as underflow requires;
        // to_int_type keeps it distinct from the end-of-file value.
        int_type underflow() override {
            if (served > (1u << 20))
                return traits_type::eof(); // a reader that waits for the end gives up here, and fails the test
            for (std::size_t i = 0; i < sizeof m_chunk; ++i)
                m_chunk[i] = "<r/>"[i % 4];
            served += sizeof m_chunk;
            setg(m_chunk, m_chunk, m_chunk + sizeof m_chunk);
            return traits_type::to_int_type(m_chunk[0]);
        }

    private:
        char m_chunk[1000];
    } endless;
    std::istream stream(&endless);
    TCatalogXML document;
    document.Load(stream);
    EXPECT_EQ(Dump(document), "r");
    // The count grows by 1000 at a time, so at most four chunks may be drawn: 4000 passes and 5000
    // fails. Waiting for the end would push it past a million.
    EXPECT_LE(endless.served, 4096u);
}

// Tells two failures apart by what they leave: a stream that has failed before Load costs the
// document nothing, while one that breaks during reading has already replaced the old content.
TEST(CatalogXMLLoad, FailsOnAStreamThatCannotBeRead) {
    const std::string loaded = "?xml(1.0,,no) cat[a=\"1\"]{x y}";
    // Gives the document a header, an attribute and two children, so that losing any one of them
    // would show in the dump.
    const auto loadedDocument = [](TCatalogXML& document) {
        TMemoryStream stream("<?xml version=\"1.0\"?><cat a=\"1\"><x/><y/></cat>");
        document.Load(stream);
    };

    // A file that did not open: nothing is read and nothing of the document is lost.
    TCatalogXML document;
    loadedDocument(document);
    std::ifstream missing(std::filesystem::path(TROVELLA_RESOURCES_DIR) / "no such catalog.xml", std::ios::binary);
    try {
        document.Load(missing);
        FAIL() << "loaded";
    } catch (const ECatalogXMLError& error) {
        EXPECT_EQ(error.Message(), "Invalid Document: The stream failed before reading");
    }
    // The state of the stream is checked before the old content is freed, so the tree must be
    // exactly as it was.
    EXPECT_EQ(Dump(document), loaded);

    // A read that fails part way: the load fails, keeping what was complete, as on malformed input.
    TBrokenBuf broken("<r><a>x</a><b>");
    std::istream breaking(&broken);
    try {
        document.Load(breaking);
        FAIL() << "loaded";
    } catch (const ECatalogXMLError& error) {
        // The count is of bytes delivered before the failure: "<r><a>x</a><b>" is 3 + 3 + 1 + 4 +
        // 3 = 14.
        EXPECT_EQ(error.Message(), "Invalid Document: Read error after 14 bytes");
    }
    // The old header, attribute and children are gone. Of the new input <a> was complete and is
    // kept, <b> was open and is dropped, and "cat" remains because the new root never reached its
    // end tag.
    EXPECT_EQ(Dump(document), "cat{a=\"x\"}");

    // A directory: the C library of Linux opens it as a file that fails on the first read; Windows' does not open
    // it at all.
    std::ifstream directory(TROVELLA_RESOURCES_DIR, std::ios::binary);
    // The expected message follows from whether the open succeeded, so the same test holds on both
    // systems.
    EXPECT_EQ(LoadFailureFrom(directory), directory.is_open() ? "Invalid Document: Read error after 0 bytes"
                                                              : "Invalid Document: The stream failed before reading");
}

TEST(CatalogXMLLookup, ChildListsIgnoreLetterCaseAttributeListsDoNot) {
    TCatalogXML document;
    TMemoryStream stream("<r><Graphics><Item0 URL=\"u0\" URL=\"u1\">t</Item0></Graphics><x:PHPScripts/>"
                         "mixed<b/>text</r>");
    document.Load(stream);
    TCatalogXMLElems* lists = document.Root()->Items();
    // The five children are Graphics, PHPScripts, the text "mixed", b and the text "text". The
    // check is an ASSERT because the lines after it use what the lookups return.
    ASSERT_EQ(lists->Count(), 5);
    EXPECT_EQ(lists->ItemNamed("GRAPHICS"), lists->Item(0));
    EXPECT_EQ(lists->ItemNamed("phpscripts"), lists->Item(1));
    // Children are listed under the name without its prefix, so asking with the prefix finds
    // nothing; FullName puts the two together again.
    EXPECT_EQ(lists->ItemNamed("x:PHPScripts"), nullptr);
    EXPECT_EQ(lists->Item(1)->FullName(), "x:PHPScripts");
    EXPECT_EQ(lists->ItemNamed(""), lists->Item(2)); // the first text child
    EXPECT_EQ(lists->ItemNamed("Missing"), nullptr);
    EXPECT_EQ(lists->Item(5), nullptr);
    EXPECT_EQ(lists->Item(-1), nullptr);

    const TCatalogXMLElem* entry = lists->ItemNamed("Graphics")->Items()->Item(0);
    ASSERT_NE(entry, nullptr);
    // Text that is an element's only content is held as its value, so this entry has no children
    // although it is not empty.
    EXPECT_EQ(entry->Items()->Count(), 0);
    EXPECT_EQ(entry->Parent(), lists->Item(0));
    const TCatalogXMLProps* props = entry->Properties();
    // Of two attributes with the same name a lookup by name gives the first; the second can only
    // be reached by its index.
    EXPECT_EQ(props->ItemNamed("URL")->Value(), "u0");
    EXPECT_EQ(props->ItemNamed("url"), nullptr);
    EXPECT_EQ(props->Item(1)->Value(), "u1");
    EXPECT_EQ(props->Item(2), nullptr);
    EXPECT_EQ(props->Item(-1), nullptr);

    TCatalogXMLProps* editable = lists->Item(0)->Items()->Item(0)->Properties();
    // ValueOf returns the given default for a missing name and adds nothing: the list holds 3
    // attributes after the Add below, the two read and the one added.
    EXPECT_EQ(editable->ValueOf("URL", "none"), "u0");
    EXPECT_EQ(editable->ValueOf("Title", "none"), "none");
    // These pointers are taken before Add and compared after it, so callers may hold on to an
    // attribute while the list grows.
    const TCatalogXMLProp* first = editable->Item(0);
    const TCatalogXMLProp* second = editable->Item(1);
    TCatalogXMLProp* added = editable->Add("Title", "T");
    EXPECT_EQ(editable->Count(), 3);
    EXPECT_EQ(editable->ItemNamed("Title"), added);
    EXPECT_EQ(editable->Item(0), first); // earlier attributes stay where they were
    EXPECT_EQ(editable->Item(1), second);
}

// With CreateMissing on, a lookup by name that finds nothing changes the tree. It takes a list
// that is not const and belongs to a document, as the option is the document's.
TEST(CatalogXMLLookup, CreateMissingAppendsOnlyInADocumentsTree) {
    TCatalogXML document;
    document.Options().CreateMissing = true;
    TMemoryStream stream("<r><a/></r>");
    document.Load(stream);
    TCatalogXMLElem* created = document.Root()->Items()->ItemNamed("New");
    ASSERT_NE(created, nullptr);
    // The new child is an ordinary element, so it can take attributes and children of its own, as
    // the next lookup shows by adding one.
    EXPECT_NE(dynamic_cast<TCatalogXMLElemClassic*>(created), nullptr);
    EXPECT_EQ(created->Name(), "New");
    EXPECT_EQ(created->Parent(), document.Root());
    EXPECT_EQ(document.Root()->Items()->Count(), 2);
    TCatalogXMLProp* prop = created->Properties()->ItemNamed("k");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Value(), "");
    EXPECT_EQ(Dump(document), "r{a New[k=\"\"]}");

    // Read-only lookups never append, and neither do lists outside a document's tree.
    const TCatalogXMLElems* readOnly = document.Root()->Items();
    // The lookup through a const list returns null even though the option is still on.
    EXPECT_EQ(readOnly->ItemNamed("Other"), nullptr);
    TCatalogXMLElemClassic detached;
    // This element belongs to no document, so there is no option to turn creation on and both
    // lookups return null.
    EXPECT_EQ(detached.Items()->ItemNamed("New"), nullptr);
    EXPECT_EQ(detached.Properties()->ItemNamed("k"), nullptr);
}

// A child list finds an element by a key kept beside its name. SetName moves the key along only
// when the element had a name before, so a text child, listed under the empty name, can be named
// and still be found under "".
TEST(CatalogXMLElement, RenamingKeepsOrReplacesTheKey) {
    TCatalogXML document;
    TMemoryStream stream("<r><a/>text<b/></r>");
    document.Load(stream);
    TCatalogXMLElems* children = document.Root()->Items();
    TCatalogXMLElem* a = children->Item(0);
    TCatalogXMLElem* text = children->Item(1);

    a->SetName("renamed"); // listed under a name: the key follows
    EXPECT_EQ(children->ItemNamed("renamed"), a);
    EXPECT_EQ(children->ItemNamed("a"), nullptr);
    a->SetName(""); // an empty name changes nothing
    EXPECT_EQ(a->Name(), "renamed");

    text->SetName("t"); // listed under the empty name: the key stays empty
    EXPECT_EQ(text->Name(), "t");
    EXPECT_EQ(children->ItemNamed("t"), nullptr);
    EXPECT_EQ(children->ItemNamed(""), text);
    text->SetName("u"); // now it had a name, so the key follows
    EXPECT_EQ(children->ItemNamed("u"), text);

    a->SetNameSpace("ns");
    EXPECT_EQ(a->FullName(), "ns:renamed");
}

// The root exists before any load, empty and nameless, and already knows its document, so callers
// can look things up without a null check on Root().
TEST(CatalogXMLDocument, StartsEmptyWithDefaults) {
    TCatalogXML document;
    const TCatalogXMLOptions& options = document.Options();
    EXPECT_FALSE(options.CreateMissing);
    EXPECT_TRUE(options.IndentOutput);
    EXPECT_TRUE(options.EscapeValues);
    EXPECT_TRUE(options.EscapeEntities);
    EXPECT_FALSE(options.TrimTextStart);
    EXPECT_EQ(Dump(document), "");
    EXPECT_EQ(document.Root()->Document(), &document);
    // CreateMissing is off by default, so this lookup on an empty tree returns null and adds
    // nothing.
    EXPECT_EQ(document.Root()->Items()->ItemNamed("Graphics"), nullptr);

    // These defaults belong to a header made in code. One read from a file without an encoding
    // shows an empty encoding instead, as the trees above have it: ?xml(1.0,,no).
    const TCatalogXMLElemHeader header;
    EXPECT_EQ(header.Version(), "1.0");
    EXPECT_EQ(header.Encoding(), "iso-8859-1");
    EXPECT_FALSE(header.Standalone());
}

} // namespace
