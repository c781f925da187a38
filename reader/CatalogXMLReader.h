// The reading side of the catalog document reader: the bytes it works on, and the state machines that turn them
// into a tree, which they fill through TCatalogXMLBuilder. Internal to the reader.
#pragma once

#include "CatalogXML.h"
#include "CatalogXMLTree.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text the reader fails with, in the order of kMessages.
enum class TMessage {
    PrologText,
    PrologItem,
    TagBegin,
    TagName,
    TagEnd,
    EndTag,
    PropertyChar,
    PropertyQuote,
    CommentExpected,
    CommentDashes,
    CommentEnd,
    CDataExpected,
    CDataEnd,
    HeaderExpected,
    HeaderEnd,
    DocTypeExpected,
    DocTypeEnd,
    SheetExpected,
    SheetEnd,
    StreamFailed,
    StreamReadError,
};

[[noreturn]] void Fail(TMessage message, std::string_view first = {}, std::string_view second = {});

enum class TDecoding { None, Named, Full };

TDecoding DecodingOf(const TCatalogXML* document);
void Decode(std::string_view bytes, std::string& out, TDecoding decoding); // replaces out with the decoded bytes

// Reads a stream that is not memory-backed in blocks of at most 4096 bytes and holds them from the oldest byte
// the reader may still come back to: the reader's backward steps never leave what it holds, so the source is
// only ever read forward, and a document is read no further than the block that completes it.
class TBufferStreamAdapter {
public:
    explicit TBufferStreamAdapter(std::istream& source);
    TBufferStreamAdapter(const TBufferStreamAdapter&) = delete;
    TBufferStreamAdapter& operator=(const TBufferStreamAdapter&) = delete;

    const char* Bytes() const { return m_held.data(); } // the held bytes, the first of them at offset First
    std::size_t First() const { return m_first; }
    std::size_t Size() const { return m_held.size(); }
    bool More();                      // holds the next block as well; false at the end of the input
    void Keep(std::size_t position);  // the bytes before position are not asked for again
    void Leave(std::size_t position); // puts the source back on position, when it can seek

private:
    static constexpr std::size_t kBlockSize = 4096;

    std::istream& m_source;
    std::streamoff m_start;  // the source's position at offset 0, or -1 when it cannot tell
    std::string m_held;      // bytes from offset m_first on
    std::size_t m_first = 0; // offset of m_held's first byte from where the source stood
    std::size_t m_keep = 0;
    bool m_ended = false;
};

// The bytes a reader works on, addressed by their offset from where the stream stood: a memory stream's own bytes
// in place, any other stream's through a TBufferStreamAdapter. Fails at once on a stream that has failed.
class TCatalogXMLInput {
public:
    explicit TCatalogXMLInput(std::istream& stream);

    // The byte at position, for positions from the last Keep to End.
    const char* At(std::size_t position) const { return m_bytes + (position - m_first); }
    std::size_t End() const { return m_first + m_size; } // the offset after the last byte at hand
    bool More();                                         // brings more bytes to hand; false at the end of the input
    void Keep(std::size_t position) {                    // the bytes before position are not asked for again
        if (m_adapter)
            m_adapter->Keep(position);
    }
    void Leave(std::size_t position); // leaves the stream on position

private:
    std::istream& m_stream;
    std::unique_ptr<TBufferStreamAdapter> m_adapter;
    std::streamoff m_start = 0; // a memory stream's position at offset 0
    const char* m_bytes = nullptr;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

// The state machines. Each reads from the position where the last one stopped and leaves the position where its
// caller goes on; elements, attributes and prolog items are linked to their lists only once they are complete.
class TCatalogXMLReader {
public:
    TCatalogXMLReader(TCatalogXMLInput& input, const TCatalogXML* document, TCatalogXMLPool* pool = nullptr);

    std::size_t Position() const { return m_pos; }

    void ReadProlog(TCatalogXMLElemsProlog& prolog);
    void ReadElement(TCatalogXMLElemClassic& top);
    void ReadText(TCatalogXMLElem& text);
    void ReadComment(TCatalogXMLElem& comment);
    void ReadCData(TCatalogXMLElem& section);
    void ReadDocType(TCatalogXMLElem& docType);
    void ReadHeader(TCatalogXMLElemHeader& header);
    void ReadSheet(TCatalogXMLElem& sheet);

private:
    using TMembers = TCatalogXMLBuilder::TMembers;

    enum class TStartTag { Name, Attributes, Slash, Empty, Content, Cut }; // the last three end a start tag
    enum class TAttributeState { Waiting, Name, AfterName, Quote, Value, Complete, Cut };
    enum class TContentState { Between, Tag, Markup, EndTag, Child, Closed, Cut };

    // What the bytes after a tag's "<" open: an item of one of the kinds, or no item (None), or an element (Stop),
    // or nothing at all (Cut).
    enum class TOpening { Comment, CData, Header, Sheet, DocType, None, Stop, Cut };
    struct TOpeningText {
        TOpening opening;
        std::string_view text;
    };

    // The attribute being read, by offsets into the input.
    struct TAttribute {
        std::size_t prefixStart = 0, prefixEnd = 0, nameStart = 0, nameEnd = 0;
        char quote = 0;
    };

    // An element whose content is being read.
    struct TOpen {
        std::unique_ptr<TCatalogXMLElemClassic> owned; // the element, unless it is the caller's
        TCatalogXMLElemClassic* element = nullptr;
        TMembers ownMembers; // its children so far, unless it is the caller's, whose list takes them as they come
        std::size_t contentStart = 0;
        std::size_t afterMarkup = 0; // where a text run starts: after the start tag or the previous child
        std::size_t tagStart = 0;    // the "<" of the tag being looked at
        bool blankSeen = false;
        bool pendingText = false; // the element's Value holds its first member, a text run, not yet a child
    };

    // Input
    bool Available(std::size_t position); // the byte at position is at hand, once more is read if need be
    char Byte(std::size_t position) const { return *m_input.At(position); }
    std::string_view Bytes(std::size_t from, std::size_t to) const { return {m_input.At(from), to - from}; }
    template <typename TStop> bool AdvanceTo(TStop stop);
    bool SkipBlanks();
    bool Find(char c);
    void Expect(std::string_view opening, TMessage expected, TMessage endOfData);
    TOpening CollectOpening(std::span<const TOpeningText> openings, std::uint8_t stops);
    static std::optional<TOpening> Spelled(std::string_view bytes, std::span<const TOpeningText> openings);
    template <typename TKind> std::unique_ptr<TCatalogXMLElem> ReadItem(TCatalogXMLElem* parent);

    // Prolog
    bool PrologWaiting();
    std::unique_ptr<TCatalogXMLElem> PrologCandidate();

    // Start tags and attributes
    TStartTag ReadStartTag(TCatalogXMLElem& element);
    TStartTag StartTagName(bool& named);
    TStartTag StartTagAttributes(TCatalogXMLProps& props, bool& named);
    TStartTag StartTagSlash();
    bool ReadAttributes(TCatalogXMLProps& props, TDecoding decoding);
    TAttributeState AttributeWaiting(TAttribute& attribute);
    TAttributeState AttributeName(TAttribute& attribute);
    TAttributeState AttributeAfterName();
    TAttributeState AttributeQuote(TAttribute& attribute);
    TAttributeState AttributeValue(const TAttribute& attribute, TCatalogXMLProps& props, TDecoding decoding);

    // Content
    void Open(std::unique_ptr<TCatalogXMLElemClassic> owned, TCatalogXMLElemClassic& element);
    static TMembers& Members(TOpen& open);
    TContentState ContentBetween(TOpen& open);
    TContentState ContentTag(TOpen& open);
    TContentState ContentMarkup(TOpen& open);
    TContentState ContentEndTag(TOpen& open);
    TContentState ContentChild(TOpen& open);
    bool Close(std::string_view endName);
    void Attach(TOpen& open, std::unique_ptr<TCatalogXMLElem> child);
    void AddText(TOpen& open, std::size_t start, std::size_t end);
    void Passed(TOpen& open);

    TCatalogXMLInput& m_input;
    std::size_t m_pos = 0;
    TDecoding m_decoding;
    bool m_trimTextStart;
    TCatalogXMLBuilder m_builder;
    std::string m_tagName;      // the start tag's name
    std::string m_tagPrefix;    // and its prefix
    std::string_view m_endName; // the end tag's name, in the input unless it had a prefix
    std::string m_endBuffer;
    std::string m_opening;              // the bytes of a tag's opening, as far as they were collected
    std::string m_topName, m_topPrefix; // the caller's element is named only once complete
    std::vector<TOpen> m_open;          // the open elements, outermost first; slots beyond m_depth are reused
    std::size_t m_depth = 0;
};
