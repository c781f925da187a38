// The catalog document reader. One contiguous byte range is read with a cursor; nested elements are kept on an
// explicit stack, so neither reading nor freeing a tree uses C++ stack per nesting level.
#include "CatalogXML.h"

#include "memory_stream.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <utility>

// ---------------------------------------------------------------------------------------------------------------
// Byte classes, messages, value decoding

namespace {

enum : std::uint8_t {
    kBlank = 1,      // space, tab, line feed, carriage return
    kNameStop = 2,   // ends a run of tag-name bytes: blanks, "/", ":", ">"
    kTagStop = 4,    // turns collected tag bytes in content into an element: " ", ":", ">", "/"
    kPropName = 8,   // may appear in an attribute name: "-", digits, letters, "_"
    kPrologSkip = 16 // passed over between prolog items: blanks, NUL and the bytes of byte-order marks
};

constexpr std::array<std::uint8_t, 256> MakeByteClasses() {
    std::array<std::uint8_t, 256> table{};
    for (const int c : {9, 10, 13, 32})
        table[c] |= kBlank | kNameStop;
    for (const int c : {'/', ':', '>'})
        table[c] |= kNameStop;
    for (const int c : {' ', ':', '>', '/'})
        table[c] |= kTagStop;
    for (int c = '0'; c <= '9'; ++c)
        table[c] |= kPropName;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] |= kPropName;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] |= kPropName;
    table['-'] |= kPropName;
    table['_'] |= kPropName;
    for (const int c : {0, 9, 10, 13, 32, 187, 191, 239, 254, 255})
        table[c] |= kPrologSkip;
    return table;
}

constexpr std::array<std::uint8_t, 256> kByteClass = MakeByteClasses();

inline bool Is(char c, std::uint8_t byteClass) {
    return (kByteClass[static_cast<unsigned char>(c)] & byteClass) != 0;
}

inline char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names and end tags compare with ASCII letters folded; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Nearly always equal as written; an empty view may hold no pointer at all, which memcmp must not see.
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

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
};

// Every text the reader fails with; %s and %0:s take the first argument, %1:s the second.
constexpr const char* kMessages[] = {
    "Invalid Document: Unexpected text in file prolog",
    "Invalid Document: Unknown item in file prolog (\"%s\" found)",
    "Invalid XML Element: Expected beginning of tag but \"%s\" found",
    "Invalid XML Element: malformed tag found (no valid name)",
    "Invalid XML Element: Expected end of tag but \"%s\" found",
    "Invalid XML Element: Erroneous end of tag, expecting </%0:s> but </%1:s> found",
    "Invalid XML Element: Unexpected character in property declaration (\"%s\" found)",
    "Invalid XML Element: Unexpected character in property declaration. Expecting \" or ' but \"%s\"  found",
    "Invalid Comment: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Comment: \"--\" not allowed inside comments",
    "Invalid Comment: Unexpected end of data",
    "Invalid CDATA: expected \"%0:s\" but found \"%1:s\"",
    "Invalid CDATA: Unexpected end of data",
    "Invalid Header: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Header: Unexpected end of data",
    "Invalid DocType: expected \"%0:s\" but found \"%1:s\"",
    "Invalid DocType: Unexpected end of data",
    "Invalid Stylesheet: expected \"%0:s\" but found \"%1:s\"",
    "Invalid Stylesheet: Unexpected end of data",
};

std::string FormatMessage(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("%s") || rest.starts_with("%0:s")) {
            text += first;
            i += rest[1] == 's' ? 1 : 3;
        } else if (rest.starts_with("%1:s")) {
            text += second;
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

[[noreturn]] void Fail(TMessage message, std::string_view first = {}, std::string_view second = {}) {
    throw ECatalogXMLError(FormatMessage(kMessages[static_cast<int>(message)], first, second));
}

[[noreturn]] void Fail(TMessage message, char byte) {
    Fail(message, std::string_view(&byte, 1));
}

[[noreturn]] void Fail(TMessage message, char expected, char found) {
    Fail(message, std::string_view(&expected, 1), std::string_view(&found, 1));
}

enum class TDecoding { None, Named, Full };

TDecoding DecodingOf(const TCatalogXML* document) {
    if (!document)
        return TDecoding::None;
    if (document->Options().EscapeValues)
        return TDecoding::Full;
    return document->Options().EscapeEntities ? TDecoding::Named : TDecoding::None;
}

struct TNamedReference {
    std::string_view text;
    char replacement;
};

constexpr TNamedReference kNamedReferences[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'},
};

int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "&#...;" at p (p[0] == '&', p[1] == '#'): the byte it stands for, or -1 when it stays as written.
// The digits may be of any length; only the low eight bits of the number are kept.
int NumericReference(const char* p, const char* end) {
    const char* digits = p + 2;
    const auto* semicolon = static_cast<const char*>(std::memchr(digits, ';', static_cast<std::size_t>(end - digits)));
    if (!semicolon)
        return -1;
    const bool hex = digits < semicolon && (*digits == 'x' || *digits == 'X');
    if (hex)
        ++digits;
    if (digits == semicolon)
        return -1;
    unsigned low = 0;
    bool positive = false;
    for (const char* d = digits; d < semicolon; ++d) {
        const int value = DigitValue(*d, hex);
        if (value < 0)
            return -1;
        positive = positive || value != 0;
        low = (low * (hex ? 16u : 10u) + static_cast<unsigned>(value)) & 0xFFu;
    }
    return positive ? static_cast<int>(low) : -1;
}

// Decodes [begin, end) into out, once, as the document's options say.
void Decode(const char* begin, const char* end, std::string& out, TDecoding decoding) {
    const std::size_t size = static_cast<std::size_t>(end - begin);
    const void* amp = decoding == TDecoding::None ? nullptr : std::memchr(begin, '&', size);
    if (!amp) {
        out = std::string(begin, size); // cheaper than assigning into the string
        return;
    }
    out.clear();
    out.reserve(size);
    const char* p = begin;
    while (p < end) {
        const auto* next = static_cast<const char*>(std::memchr(p, '&', static_cast<std::size_t>(end - p)));
        if (!next) {
            out.append(p, end);
            break;
        }
        out.append(p, next);
        p = next;
        if (decoding == TDecoding::Full && end - p >= 2 && p[1] == '#') {
            const int byte = NumericReference(p, end);
            if (byte >= 0) {
                out += static_cast<char>(byte);
                p = static_cast<const char*>(std::memchr(p, ';', static_cast<std::size_t>(end - p))) + 1;
                continue;
            }
            out += '&';
            ++p;
            continue;
        }
        const std::string_view rest(p, static_cast<std::size_t>(end - p));
        bool replaced = false;
        for (const TNamedReference& reference : kNamedReferences) {
            if (SameIgnoringCase(rest.substr(0, reference.text.size()), reference.text)) {
                out += reference.replacement;
                p += reference.text.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += '&';
            ++p;
        }
    }
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

// The document's own root: the element through which every element of its tree finds the document.
class TDocumentRoot final : public TCatalogXMLElemClassic {
public:
    explicit TDocumentRoot(TCatalogXML* document) : m_document(document) {}

private:
    TCatalogXML* OwnDocument() const override { return m_document; }
    TCatalogXML* m_document;
};

// The bytes a reader works on: a memory stream's own bytes in place, any other stream's rest read once.
class TInputBytes {
public:
    explicit TInputBytes(std::istream& stream) : m_stream(stream) {
        if (stream.fail())
            return;
        const auto* memory = dynamic_cast<const TMemoryStream*>(&stream);
        if (memory && stream.rdbuf() == &memory->Buffer()) {
            m_start = static_cast<std::streamoff>(memory->Buffer().Position());
            m_begin = memory->Buffer().Data() + memory->Buffer().Position();
            m_end = memory->Buffer().Data() + memory->Buffer().Size();
            return;
        }
        std::streambuf* buffer = stream.rdbuf();
        if (!buffer)
            return;
        m_start = buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        char block[4096];
        for (std::streamsize got; (got = buffer->sgetn(block, sizeof block)) > 0;)
            m_copy.append(block, static_cast<std::size_t>(got));
        m_begin = m_copy.data();
        m_end = m_copy.data() + m_copy.size();
    }

    const char* Begin() const { return m_begin; }
    const char* End() const { return m_end; }

    // Leaves the stream on the byte after what was read, where the stream can seek.
    void Leave(const char* position) {
        if (m_start < 0 || !m_stream.rdbuf())
            return;
        m_stream.rdbuf()->pubseekpos(m_start + (position - m_begin), std::ios_base::in);
    }

private:
    std::istream& m_stream;
    std::string m_copy;
    std::streamoff m_start = -1;
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Elements and lists

struct TCatalogXMLElem::TExtra {
    explicit TExtra(TCatalogXMLElem* owner) : items(owner) {}
    void operator delete(TExtra* extra, std::destroying_delete_t) {
        const bool pooled = extra->pooled;
        extra->~TExtra();
        if (!pooled)
            ::operator delete(extra);
    }

    TCatalogXMLElems items;
    std::string nameSpace;
    bool keyEmpty = false; // listed under an empty name and renamed since: the key stays empty
    bool pooled = false;
};

// The elements one Load makes, in blocks: most documents are thousands of small elements, and freeing them one by
// one from the heap costs more than reading them. Their lists still own them and run their destructors; the
// memory goes back when the document loads again or is destroyed, once none of them lives.
class TCatalogXMLPool {
public:
    void* Allocate(std::size_t size) {
        size = (size + 15) & ~std::size_t(15);
        if (static_cast<std::size_t>(m_end - m_next) < size) {
            const std::size_t block = size > kBlockSize ? size : kBlockSize;
            m_blocks.emplace_back(new std::byte[block]);
            m_next = m_blocks.back().get();
            m_end = m_next + block;
        }
        void* memory = m_next;
        m_next += size;
        return memory;
    }

private:
    static constexpr std::size_t kBlockSize = (64 << 10) - 64; // stays below the size malloc maps on its own
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
};

void TCatalogXMLElem::operator delete(TCatalogXMLElem* element, std::destroying_delete_t) {
    void* memory = dynamic_cast<void*>(element);
    const bool pooled = element->m_pooled;
    element->~TCatalogXMLElem();
    if (!pooled)
        ::operator delete(memory);
}

const std::string& TCatalogXMLProp::NameSpace() const {
    return m_nameSpace ? *m_nameSpace : EmptyString();
}

void TCatalogXMLProp::Reset() {
    std::string().swap(m_name);
    std::string().swap(m_value);
    m_nameSpace.reset();
}

TCatalogXMLProp* TCatalogXMLProps::Item(int index) {
    if (index < 0 || index >= m_count)
        return nullptr;
    return index == 0 ? &m_first : (*m_more)[static_cast<std::size_t>(index - 1)].get();
}

const TCatalogXMLProp* TCatalogXMLProps::Item(int index) const {
    return const_cast<TCatalogXMLProps*>(this)->Item(index);
}

const TCatalogXMLProp* TCatalogXMLProps::ItemNamed(std::string_view name) const {
    for (int i = 0; i < m_count; ++i) {
        const TCatalogXMLProp* prop = Item(i);
        if (prop->m_name == name)
            return prop;
    }
    return nullptr;
}

TCatalogXMLProp* TCatalogXMLProps::ItemNamed(std::string_view name) {
    if (const TCatalogXMLProp* found = std::as_const(*this).ItemNamed(name))
        return const_cast<TCatalogXMLProp*>(found);
    const TCatalogXML* document = m_owner ? m_owner->Document() : nullptr;
    if (document && document->Options().CreateMissing)
        return Add(std::string(name), std::string());
    return nullptr;
}

TCatalogXMLProp& TCatalogXMLProps::AppendNew() {
    if (m_count > 0) {
        if (!m_more)
            m_more = std::make_unique<std::vector<std::unique_ptr<TCatalogXMLProp>>>();
        m_more->push_back(std::make_unique<TCatalogXMLProp>());
    }
    ++m_count;
    return m_count == 1 ? m_first : *m_more->back();
}

TCatalogXMLProp* TCatalogXMLProps::Add(std::string name, std::string value) {
    TCatalogXMLProp& prop = AppendNew();
    prop.m_name = std::move(name);
    prop.m_value = std::move(value);
    return &prop;
}

std::string TCatalogXMLProps::ValueOf(std::string_view name, std::string_view defaultValue) {
    const TCatalogXMLProp* prop = ItemNamed(name);
    return prop ? prop->m_value : std::string(defaultValue);
}

void TCatalogXMLProps::Clear() {
    if (m_count == 0 && !m_more)
        return;
    m_first.Reset();
    m_more.reset();
    m_count = 0;
}

TCatalogXMLElem::TCatalogXMLElem(TCatalogXMLElem* parent) : m_parent(parent), m_props(this) {}

TCatalogXMLElem::~TCatalogXMLElem() = default;

void TCatalogXMLElem::Clear() {
    if (m_extra)
        m_extra->items.Clear();
    m_props.Clear();
}

TCatalogXMLElem::TExtra& TCatalogXMLElem::Extra() const {
    if (!m_extra)
        m_extra = std::make_unique<TExtra>(const_cast<TCatalogXMLElem*>(this));
    return *m_extra;
}

const std::string* TCatalogXMLElem::KeyOverride() const {
    return m_extra && m_extra->keyEmpty ? &EmptyString() : nullptr;
}

void TCatalogXMLElem::SetName(const std::string& name) {
    if (name.empty() || name == m_name)
        return;
    bool listed = false;
    if (m_parent && m_parent->m_extra)
        for (const auto& sibling : m_parent->m_extra->items.m_items)
            listed = listed || sibling.get() == this;
    // The key follows the name only when the element was listed under a name; an empty key stays empty.
    if (listed && (m_name.empty() || (m_extra && m_extra->keyEmpty)))
        Extra().keyEmpty = m_name.empty();
    m_name = name;
}

const std::string& TCatalogXMLElem::NameSpace() const {
    return m_extra ? m_extra->nameSpace : EmptyString();
}

void TCatalogXMLElem::SetNameSpace(const std::string& nameSpace) {
    if (!nameSpace.empty() || m_extra)
        Extra().nameSpace = nameSpace;
}

TCatalogXMLElems* TCatalogXMLElem::Items() {
    return &Extra().items;
}

const TCatalogXMLElems* TCatalogXMLElem::Items() const {
    return &Extra().items;
}

std::string TCatalogXMLElem::FullName() const {
    const std::string& prefix = NameSpace();
    return prefix.empty() ? m_name : prefix + ":" + m_name;
}

TCatalogXML* TCatalogXMLElem::Document() const {
    const TCatalogXMLElem* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top->OwnDocument();
}

void TCatalogXMLElem::PrefetchHeap() const {
#if defined(__GNUC__)
    // malloc reads the bytes just before each block it frees.
    __builtin_prefetch(m_value.data() - 16, 1);
    if (m_props.m_count > 0)
        __builtin_prefetch(m_props.m_first.Value().data() - 16, 1);
#endif
}

TCatalogXMLElems::~TCatalogXMLElems() {
    Clear();
}

constexpr std::size_t kPrefetchAhead = 8;

// Frees the members without recursing per level: each member's children are moved here before it dies, so the
// member's own list is empty when its destructor runs.
void TCatalogXMLElems::Clear() {
    std::vector<std::unique_ptr<TCatalogXMLElem>> doomed;
    doomed.swap(m_items);
    while (!doomed.empty()) {
        // In a large tree the strings' memory is long out of cache: ask for it a few members ahead.
        if (doomed.size() > kPrefetchAhead)
            doomed[doomed.size() - 1 - kPrefetchAhead]->PrefetchHeap();
        std::unique_ptr<TCatalogXMLElem> member = std::move(doomed.back());
        doomed.pop_back();
        if (member->m_extra) {
            auto& children = member->m_extra->items.m_items;
            if (doomed.empty())
                doomed.swap(children);
            else
                for (auto& child : children)
                    doomed.push_back(std::move(child));
            children.clear();
        }
    }
}

void TCatalogXMLElems::Append(std::unique_ptr<TCatalogXMLElem> child) {
    m_items.push_back(std::move(child));
}

TCatalogXMLElem* TCatalogXMLElems::Item(int index) {
    return index < 0 || index >= Count() ? nullptr : m_items[static_cast<std::size_t>(index)].get();
}

const TCatalogXMLElem* TCatalogXMLElems::Item(int index) const {
    return const_cast<TCatalogXMLElems*>(this)->Item(index);
}

const TCatalogXMLElem* TCatalogXMLElems::ItemNamed(std::string_view name) const {
    for (const auto& member : m_items) {
        const std::string* key = member->KeyOverride();
        if (SameIgnoringCase(key ? *key : member->m_name, name))
            return member.get();
    }
    return nullptr;
}

TCatalogXMLElem* TCatalogXMLElems::ItemNamed(std::string_view name) {
    if (const TCatalogXMLElem* found = std::as_const(*this).ItemNamed(name))
        return const_cast<TCatalogXMLElem*>(found);
    const TCatalogXML* document = m_owner ? m_owner->Document() : nullptr;
    if (!document || !document->Options().CreateMissing)
        return nullptr;
    auto created = std::make_unique<TCatalogXMLElemClassic>(m_owner);
    created->m_name = std::string(name);
    TCatalogXMLElem* result = created.get();
    Append(std::move(created));
    return result;
}

TCatalogXMLElem* TCatalogXMLElemsProlog::Item(int index) const {
    return index < 0 || index >= Count() ? nullptr : m_items[static_cast<std::size_t>(index)].get();
}

TCatalogXMLElem* TCatalogXMLElemsProlog::ItemNamed(std::string_view name) const {
    for (const auto& item : m_items)
        if (SameIgnoringCase(item->Name(), name))
            return item.get();
    return nullptr;
}

void TCatalogXMLElemsProlog::Clear() {
    m_items.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// The reader

class TCatalogXMLReader {
public:
    TCatalogXMLReader(const char* begin, const char* end, const TCatalogXML* document, TCatalogXMLPool* pool = nullptr)
        : m_p(begin), m_end(end), m_decoding(DecodingOf(document)),
          m_trimTextStart(document && document->Options().TrimTextStart), m_pool(pool) {}

    const char* Position() const { return m_p; }

    void ReadProlog(TCatalogXMLElemsProlog& prolog);
    void ReadElement(TCatalogXMLElemClassic& top);
    void ReadText(TCatalogXMLElemText& text);
    void ReadComment(TCatalogXMLElemComment& comment);
    void ReadCData(TCatalogXMLElemCData& section);
    void ReadDocType(TCatalogXMLElemDocType& docType);
    void ReadHeader(TCatalogXMLElemHeader& header);
    void ReadSheet(TCatalogXMLElemSheet& sheet, TDecoding decoding);

private:
    enum class TStartTag {
        Cut,     // the input ended inside the tag: no tag name
        Empty,   // "/>": the element is complete
        Content, // ">": content follows
    };

    using TMembers = std::vector<std::unique_ptr<TCatalogXMLElem>>;

    // An element whose content is being read. The top element is the caller's and takes its children as they
    // come; the others are owned here, and so are their children until the element is complete and linked to
    // its parent: then they move into a child list of their exact number.
    struct TOpen {
        std::unique_ptr<TCatalogXMLElemClassic> owned;
        TCatalogXMLElemClassic* element;
        TMembers* members;
        const char* contentStart;
        const char* afterMarkup; // where a text run starts: right after the start tag or the previous child
        bool blankSeen = false;
        bool pendingText = false; // element->m_value holds a first text run not yet made a child
    };

    enum class TContentEvent { Child, EndTag, EndOfInput };

    void ReadAttributes(TCatalogXMLProps& props, TDecoding decoding);
    TStartTag ReadStartTag(TCatalogXMLElem& element, const char* nameStop = nullptr);
    TContentEvent ReadContent(TOpen& open, const char*& tagStart, const char*& nameStop, std::string_view& endName);
    void AddText(TOpen& open, const char* start, const char* end);
    void Attach(TOpen& open, std::unique_ptr<TCatalogXMLElem> child);
    void Expect(std::string_view opening, TMessage expected, TMessage endOfData);
    std::string_view EndName(const char* begin, const char* end);

    template <typename TKind> std::unique_ptr<TKind> Make(TCatalogXMLElem* parent) {
        if (!m_pool)
            return std::make_unique<TKind>(parent);
        auto* element = new (m_pool->Allocate(sizeof(TKind))) TKind(parent);
        element->m_pooled = true;
        return std::unique_ptr<TKind>(element);
    }
    void ClearName() {
        m_name = {};
        m_nameCollected = false;
    }
    void AppendName(const char* begin, const char* end);

    TCatalogXMLElem::TExtra& ExtraOf(TCatalogXMLElem& element) {
        if (!element.m_extra && m_pool) {
            auto* extra = new (m_pool->Allocate(sizeof(TCatalogXMLElem::TExtra))) TCatalogXMLElem::TExtra(&element);
            extra->pooled = true;
            element.m_extra.reset(extra);
        }
        return element.Extra();
    }
    static bool HasMembers(const TOpen& open) { return open.pendingText || !open.members->empty(); }

    const char* m_p;
    const char* m_end;
    TDecoding m_decoding;
    bool m_trimTextStart;
    TCatalogXMLPool* m_pool;
    std::string_view m_name; // the tag name: a view of the input while it is one run of bytes
    bool m_nameCollected = false;
    std::string m_nameBuffer; // else collected here
    std::string m_prefixBuffer;
    std::string m_endBuffer;
    std::deque<TMembers> m_members; // one per nesting level below the top, reused by siblings
};

void TCatalogXMLReader::Expect(std::string_view opening, TMessage expected, TMessage endOfData) {
    for (const char c : opening) {
        if (m_p == m_end)
            Fail(endOfData);
        if (*m_p != c)
            Fail(expected, c, *m_p);
        ++m_p;
    }
}

void TCatalogXMLReader::ReadProlog(TCatalogXMLElemsProlog& prolog) {
    static constexpr std::string_view kCData = "<![CDATA[", kComment = "<!--", kSheet = "<?xml-stylesheet",
                                      kHeader = "<?xml ", kDocType = "<!DOCTYPE";
    static constexpr std::string_view kOpenings[] = {kCData, kComment, kSheet, kHeader, kDocType};
    std::string candidate;
    for (;;) {
        while (m_p < m_end && Is(*m_p, kPrologSkip))
            ++m_p;
        if (m_p == m_end)
            return;
        if (*m_p != '<')
            Fail(TMessage::PrologText);
        const char* tagStart = m_p;
        const char* next = m_p + 1;
        candidate.assign(1, '<');
        std::unique_ptr<TCatalogXMLElem> item;
        while (!item) {
            if (next == m_end) {
                m_p = next;
                return;
            }
            const char c = *next++;
            // Blanks between "<![CDATA" and "[" are passed over; the root element then reads the tag as its own.
            if (!(Is(c, kBlank) && candidate == "<![CDATA"))
                candidate += c;
            m_p = tagStart; // every outcome reads on from the "<"
            if (candidate == kCData) {
                return;
            } else if (candidate == kComment) {
                auto comment = Make<TCatalogXMLElemComment>(nullptr);
                ReadComment(*comment);
                item = std::move(comment);
            } else if (candidate == kSheet) {
                auto sheet = Make<TCatalogXMLElemSheet>(nullptr);
                ReadSheet(*sheet, TDecoding::None);
                item = std::move(sheet);
            } else if (candidate == kHeader) {
                auto header = Make<TCatalogXMLElemHeader>(nullptr);
                ReadHeader(*header);
                item = std::move(header);
            } else if (candidate == kDocType) {
                auto docType = Make<TCatalogXMLElemDocType>(nullptr);
                ReadDocType(*docType);
                item = std::move(docType);
            } else if (candidate[1] != '!' && candidate[1] != '?') {
                return; // the second byte tells the root element's start tag
            } else {
                bool known = false;
                for (const std::string_view opening : kOpenings)
                    known = known || opening.starts_with(candidate);
                // Any other "<!" or "<?" item would swallow the rest of the document unseen.
                if (!known)
                    Fail(TMessage::PrologItem, candidate);
            }
        }
        prolog.m_items.push_back(std::move(item));
    }
}

void TCatalogXMLReader::ReadAttributes(TCatalogXMLProps& props, TDecoding decoding) {
    if (props.m_count > 0 || props.m_more)
        props.Clear();
    for (;;) {
        while (m_p < m_end && Is(*m_p, kBlank))
            ++m_p;
        if (m_p == m_end)
            return;
        char c = *m_p;
        if (c == '/' || c == '>' || c == '?')
            return;
        if (!Is(c, kPropName))
            Fail(TMessage::PropertyChar, c);
        const char* nameStart = m_p++;
        const char* prefixStart = nullptr;
        const char* prefixEnd = nullptr;
        for (;;) {
            while (m_p < m_end && Is(*m_p, kPropName))
                ++m_p;
            if (m_p == m_end)
                return;
            if (*m_p != ':')
                break;
            // The name so far becomes the prefix: the last ":" decides.
            prefixStart = nameStart;
            prefixEnd = m_p;
            nameStart = ++m_p;
        }
        const char* nameEnd = m_p;
        c = *m_p;
        if (Is(c, kBlank)) {
            while (m_p < m_end && Is(*m_p, kBlank))
                ++m_p;
            if (m_p == m_end)
                return;
            c = *m_p;
        }
        if (c != '=')
            Fail(TMessage::PropertyChar, c);
        ++m_p;
        while (m_p < m_end && Is(*m_p, kBlank))
            ++m_p;
        if (m_p == m_end)
            return;
        const char quote = *m_p;
        if (quote != '"' && quote != '\'')
            Fail(TMessage::PropertyQuote, quote);
        const char* valueStart = ++m_p;
        const auto* valueEnd =
            static_cast<const char*>(std::memchr(valueStart, quote, static_cast<std::size_t>(m_end - valueStart)));
        if (!valueEnd) {
            m_p = m_end;
            return;
        }
        TCatalogXMLProp& prop = props.AppendNew();
        prop.m_name = std::string(nameStart, nameEnd);
        if (prefixStart)
            prop.m_nameSpace = std::make_unique<std::string>(prefixStart, prefixEnd);
        Decode(valueStart, valueEnd, prop.m_value, decoding);
        m_p = valueEnd + 1;
    }
}

void TCatalogXMLReader::AppendName(const char* begin, const char* end) {
    if (begin == end)
        return;
    if (m_name.empty() && !m_nameCollected) {
        m_name = std::string_view(begin, static_cast<std::size_t>(end - begin));
        return;
    }
    if (!m_nameCollected) {
        m_nameBuffer.assign(m_name);
        m_nameCollected = true;
    }
    m_nameBuffer.append(begin, end);
    m_name = m_nameBuffer;
}

// Reads a start tag from its "<" into m_name and the prefix buffer; attributes go straight to the element.
// nameStop, when given, is the first byte after "<" that ends a run of name bytes.
TCatalogXMLReader::TStartTag TCatalogXMLReader::ReadStartTag(TCatalogXMLElem& element, const char* nameStop) {
    ClearName();
    m_prefixBuffer.clear();
    if (m_p == m_end)
        return TStartTag::Cut;
    if (*m_p != '<')
        Fail(TMessage::TagBegin, *m_p);
    ++m_p;
    std::size_t nameBytes = 0;
    for (;;) {
        const char* run = m_p;
        if (nameStop) // content has found where the first run of name bytes ends
            m_p = std::exchange(nameStop, nullptr);
        while (m_p < m_end && !Is(*m_p, kNameStop))
            ++m_p;
        AppendName(run, m_p);
        nameBytes += static_cast<std::size_t>(m_p - run);
        if (m_p == m_end)
            return TStartTag::Cut;
        char c = *m_p;
        if (c == ':') {
            m_prefixBuffer.assign(m_name);
            ClearName();
            ++m_p;
            continue;
        }
        if (Is(c, kBlank)) {
            if (nameBytes == 0)
                Fail(TMessage::TagName);
            ++m_p;
            ReadAttributes(element.m_props, m_decoding);
            if (m_p == m_end)
                return TStartTag::Cut;
            c = *m_p;
            if (c == '?') {
                AppendName(m_p, m_p + 1);
                ++nameBytes;
                ++m_p;
                continue;
            }
        }
        ++m_p;
        if (c == '>')
            return TStartTag::Content;
        // "/": the input ending right after it counts as ending inside the tag.
        if (m_p == m_end)
            return TStartTag::Cut;
        if (*m_p != '>')
            Fail(TMessage::TagEnd, *m_p);
        ++m_p;
        return TStartTag::Empty;
    }
}

// The name of an end tag: each ":" makes the bytes before it (back to the previous ":") the prefix.
std::string_view TCatalogXMLReader::EndName(const char* begin, const char* end) {
    const std::string_view whole(begin, static_cast<std::size_t>(end - begin));
    if (!std::memchr(begin, ':', whole.size()))
        return whole;
    const std::size_t last = whole.rfind(':');
    const std::size_t before = whole.rfind(':', last == 0 ? std::string_view::npos : last - 1);
    const std::size_t prefixStart = last == 0 || before == std::string_view::npos ? 0 : before + 1;
    const std::string_view prefix = last == 0 ? std::string_view() : whole.substr(prefixStart, last - prefixStart);
    const std::string_view name = whole.substr(last + 1);
    if (prefix.empty())
        return name;
    m_endBuffer.assign(prefix);
    m_endBuffer += ':';
    m_endBuffer += name;
    return m_endBuffer;
}

void TCatalogXMLReader::Attach(TOpen& open, std::unique_ptr<TCatalogXMLElem> child) {
    if (open.pendingText) {
        auto text = Make<TCatalogXMLElemText>(open.element);
        text->m_value = std::move(open.element->m_value);
        open.element->m_value.clear();
        open.members->push_back(std::move(text));
        open.pendingText = false;
    }
    open.members->push_back(std::move(child));
    open.blankSeen = false;
    open.afterMarkup = m_p;
}

void TCatalogXMLReader::AddText(TOpen& open, const char* start, const char* end) {
    // A first run in an element of our own waits in its Value: most elements hold just their title.
    if (open.owned && !HasMembers(open)) {
        Decode(start, end, open.element->m_value, m_decoding);
        open.pendingText = true;
        open.blankSeen = false;
        open.afterMarkup = m_p;
        return;
    }
    auto text = Make<TCatalogXMLElemText>(open.element);
    Decode(start, end, text->m_value, m_decoding);
    Attach(open, std::move(text));
}

// Reads content until a child element starts (tagStart: its "<"), an end tag closes it (endName), or the input
// ends. Text runs, comments and CDATA sections are read and attached on the way.
TCatalogXMLReader::TContentEvent TCatalogXMLReader::ReadContent(TOpen& open, const char*& tagStart,
                                                                const char*& nameStop, std::string_view& endName) {
    for (;;) {
        const char* blanks = m_p;
        while (m_p < m_end && Is(*m_p, kBlank))
            ++m_p;
        if (m_p != blanks)
            open.blankSeen = true;
        if (m_p == m_end)
            return TContentEvent::EndOfInput;
        if (*m_p != '<') {
            const char* start = m_trimTextStart ? m_p : open.afterMarkup;
            const auto* lt = static_cast<const char*>(std::memchr(m_p, '<', static_cast<std::size_t>(m_end - m_p)));
            m_p = lt ? lt : m_end;
            AddText(open, start, m_p);
            continue;
        }
        tagStart = m_p;
        const char* next = m_p + 1;
        if (next == m_end) {
            m_p = m_end;
            return TContentEvent::EndOfInput;
        }
        if (*next == '/') {
            const char* nameStart = next + 1;
            const auto* gt =
                static_cast<const char*>(std::memchr(nameStart, '>', static_cast<std::size_t>(m_end - nameStart)));
            if (!gt) {
                m_p = m_end;
                return TContentEvent::EndOfInput;
            }
            endName = EndName(nameStart, gt);
            m_p = gt + 1;
            return TContentEvent::EndTag;
        }
        if (*next != '!') {
            // An element, once " ", ":", ">" or "/" turns up; a tab or line break in the tag does not count.
            const char* stop = next;
            while (stop < m_end && !Is(*stop, kNameStop))
                ++stop;
            const char* tagStop = stop;
            while (tagStop < m_end && !Is(*tagStop, kTagStop))
                ++tagStop;
            if (tagStop == m_end) {
                m_p = m_end;
                return TContentEvent::EndOfInput;
            }
            nameStop = stop;
            return TContentEvent::Child;
        }
        // "<!": a comment, a CDATA section, or an element whose name starts with "!".
        std::string collected = "<!";
        bool known = true; // collected is still the start of "<!--" or "<![CDATA["
        for (++next;; ++next) {
            if (next == m_end) {
                m_p = m_end;
                return TContentEvent::EndOfInput;
            }
            const char c = *next;
            if (Is(c, kTagStop)) {
                nameStop = nullptr;
                return TContentEvent::Child;
            }
            if (!known || (Is(c, kBlank) && collected == "<![CDATA"))
                continue;
            collected += c;
            if (collected == "<!--") {
                auto comment = Make<TCatalogXMLElemComment>(open.element);
                ReadComment(*comment);
                Attach(open, std::move(comment));
                break;
            }
            if (collected == "<![CDATA[") {
                auto section = Make<TCatalogXMLElemCData>(open.element);
                ReadCData(*section);
                Attach(open, std::move(section));
                break;
            }
            known =
                std::string_view("<!--").starts_with(collected) || std::string_view("<![CDATA[").starts_with(collected);
        }
    }
}

void TCatalogXMLReader::ReadElement(TCatalogXMLElemClassic& top) {
    const TStartTag topTag = ReadStartTag(top);
    if (topTag != TStartTag::Content) {
        if (topTag == TStartTag::Empty && !m_name.empty())
            top.m_name = m_name;
        top.m_value.clear();
        top.SetNameSpace(m_prefixBuffer);
        return;
    }
    const std::string topName(m_name);
    const std::string topPrefix = m_prefixBuffer;
    TCatalogXMLElems& topList = top.Extra().items; // the top outlives this load, and so must its list
    topList.Clear();

    std::vector<TOpen> open;
    open.push_back(TOpen{nullptr, &top, &topList.m_items, m_p, m_p});
    for (;;) {
        const char* tagStart = nullptr;
        const char* nameStop = nullptr;
        std::string_view endName;
        const TContentEvent event = ReadContent(open.back(), tagStart, nameStop, endName);

        if (event == TContentEvent::Child) {
            auto child = Make<TCatalogXMLElemClassic>(open.back().element);
            m_p = tagStart;
            const TStartTag tag = ReadStartTag(*child, nameStop);
            if (tag != TStartTag::Cut)
                child->m_name = std::string(m_name);
            child->SetNameSpace(m_prefixBuffer);
            if (tag == TStartTag::Content) {
                if (m_members.size() < open.size())
                    m_members.emplace_back();
                TMembers* members = &m_members[open.size() - 1];
                TCatalogXMLElemClassic* element = child.get();
                open.push_back(TOpen{std::move(child), element, members, m_p, m_p});
            } else {
                Attach(open.back(), std::move(child));
            }
            continue;
        }

        TOpen& current = open.back();
        TCatalogXMLElemClassic& element = *current.element;
        const std::string& name = current.owned ? element.m_name : topName;
        const std::string& prefix = current.owned ? element.NameSpace() : topPrefix;
        if (event == TContentEvent::EndOfInput)
            endName = std::string_view();
        const bool matches = prefix.empty() ? SameIgnoringCase(name, endName)
                                            : endName.size() == prefix.size() + 1 + name.size() &&
                                                  SameIgnoringCase(endName.substr(0, prefix.size()), prefix) &&
                                                  endName[prefix.size()] == ':' &&
                                                  SameIgnoringCase(endName.substr(prefix.size() + 1), name);
        if (!matches)
            Fail(TMessage::EndTag, prefix.empty() ? name : prefix + ":" + name, endName);

        // The element's value: the text of a single text child, which then leaves the list; else empty.
        TMembers& members = *current.members;
        std::string value;
        if (current.pendingText) {
            value = std::move(element.m_value);
        } else if (event == TContentEvent::EndTag && current.blankSeen && !m_trimTextStart && members.empty()) {
            Decode(current.contentStart, tagStart, value, m_decoding); // content of blanks only
        } else if (members.size() == 1) {
            if (auto* text = dynamic_cast<TCatalogXMLElemText*>(members.front().get())) {
                value = std::move(text->m_value);
                members.clear();
            }
        }
        element.m_value = std::move(value);

        if (!current.owned) {
            if (!topName.empty())
                top.m_name = topName;
            top.SetNameSpace(topPrefix);
            return;
        }
        if (!members.empty()) {
            ExtraOf(element).items.m_items.assign(std::make_move_iterator(members.begin()),
                                                  std::make_move_iterator(members.end()));
            members.clear();
        }
        std::unique_ptr<TCatalogXMLElem> done = std::move(current.owned);
        open.pop_back();
        Attach(open.back(), std::move(done));
    }
}

void TCatalogXMLReader::ReadText(TCatalogXMLElemText& text) {
    const char* start = m_p;
    const auto* lt = static_cast<const char*>(std::memchr(m_p, '<', static_cast<std::size_t>(m_end - m_p)));
    m_p = lt ? lt : m_end;
    Decode(start, m_p, text.m_value, m_decoding);
}

void TCatalogXMLReader::ReadComment(TCatalogXMLElemComment& comment) {
    Expect("<!--", TMessage::CommentExpected, TMessage::CommentEnd);
    const char* start = m_p;
    for (;;) {
        const auto* dash = static_cast<const char*>(std::memchr(m_p, '-', static_cast<std::size_t>(m_end - m_p)));
        if (!dash || m_end - dash < 2)
            Fail(TMessage::CommentEnd);
        if (dash[1] != '-') {
            m_p = dash + 1;
            continue;
        }
        if (m_end - dash < 3)
            Fail(TMessage::CommentEnd);
        if (dash[2] != '>')
            Fail(TMessage::CommentDashes);
        comment.m_value.assign(start, dash);
        m_p = dash + 3;
        return;
    }
}

void TCatalogXMLReader::ReadCData(TCatalogXMLElemCData& section) {
    Expect("<![CDATA[", TMessage::CDataExpected, TMessage::CDataEnd);
    const char* start = m_p;
    for (;;) {
        const auto* bracket = static_cast<const char*>(std::memchr(m_p, ']', static_cast<std::size_t>(m_end - m_p)));
        if (!bracket || m_end - bracket < 3)
            Fail(TMessage::CDataEnd);
        if (bracket[1] == ']' && bracket[2] == '>') {
            section.m_value.assign(start, bracket);
            m_p = bracket + 3;
            return;
        }
        m_p = bracket + 1;
    }
}

void TCatalogXMLReader::ReadDocType(TCatalogXMLElemDocType& docType) {
    Expect("<!DOCTYPE", TMessage::DocTypeExpected, TMessage::DocTypeEnd);
    const char* start = m_p;
    bool inBrackets = false;
    for (; m_p < m_end; ++m_p) {
        if (*m_p == '[')
            inBrackets = true;
        else if (*m_p == ']')
            inBrackets = false;
        else if (*m_p == '>' && !inBrackets)
            break;
    }
    if (m_p == m_end)
        Fail(TMessage::DocTypeEnd);
    const char* end = m_p++;
    while (start < end && static_cast<unsigned char>(*start) <= 32)
        ++start;
    while (end > start && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    docType.m_value.assign(start, end);
}

void TCatalogXMLReader::ReadHeader(TCatalogXMLElemHeader& header) {
    Expect("<?xml", TMessage::HeaderExpected, TMessage::HeaderEnd);
    ReadAttributes(header.m_props, TDecoding::None);
    const TCatalogXMLProps& props = header.m_props;
    const TCatalogXMLProp* version = props.ItemNamed("version");
    const TCatalogXMLProp* encoding = props.ItemNamed("encoding");
    const TCatalogXMLProp* standalone = props.ItemNamed("standalone");
    header.m_version = version ? version->Value() : std::string();
    header.m_encoding = encoding ? encoding->Value() : std::string();
    header.m_standalone = standalone && standalone->Value() == "yes";
    header.m_props.Clear();
    Expect("?>", TMessage::HeaderExpected, TMessage::HeaderEnd);
    header.m_value.clear();
}

void TCatalogXMLReader::ReadSheet(TCatalogXMLElemSheet& sheet, TDecoding decoding) {
    Expect("<?xml-stylesheet", TMessage::SheetExpected, TMessage::SheetEnd);
    ReadAttributes(sheet.m_props, decoding);
    Expect("?>", TMessage::SheetExpected, TMessage::SheetEnd);
    sheet.m_value.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Reading single kinds from a stream, and the document

void TCatalogXMLElemClassic::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), Document());
    reader.ReadElement(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemText::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), Document());
    reader.ReadText(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemCData::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), nullptr);
    reader.ReadCData(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemComment::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), nullptr);
    reader.ReadComment(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemDocType::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), nullptr);
    reader.ReadDocType(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemHeader::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), nullptr);
    reader.ReadHeader(*this);
    input.Leave(reader.Position());
}

void TCatalogXMLElemSheet::ReadFrom(std::istream& stream) {
    TInputBytes input(stream);
    TCatalogXMLReader reader(input.Begin(), input.End(), nullptr);
    reader.ReadSheet(*this, DecodingOf(Document()));
    input.Leave(reader.Position());
}

TCatalogXML::TCatalogXML()
    : m_root(std::make_unique<TDocumentRoot>(this)), m_prolog(std::make_unique<TCatalogXMLElemsProlog>()) {}

TCatalogXML::~TCatalogXML() = default;

void TCatalogXML::Load(std::istream& stream) {
    TInputBytes input(stream);
    m_root->Clear();
    m_prolog->Clear();
    m_pool = std::make_unique<TCatalogXMLPool>(); // nothing the last load made is left
    TCatalogXMLReader reader(input.Begin(), input.End(), this, m_pool.get());
    reader.ReadProlog(*m_prolog);
    reader.ReadElement(*m_root);
    input.Leave(reader.Position());
}

std::string TCatalogXML::DecodeValue(std::string_view value) const {
    std::string decoded;
    Decode(value.data(), value.data() + value.size(), decoded, DecodingOf(this));
    return decoded;
}
