// The state machines of the catalog document reader, one function per state. Positions are offsets from where
// the stream stood, so that they stay valid while a stream's bytes are brought to hand block by block; nested
// elements are kept on an explicit stack, so reading uses no C++ stack per nesting level. The states and the
// input helpers are defined inline, so that the compiler folds them into their machines' loops: loading is about
// a seventh faster so.
#include "CatalogXMLReader.h"

#include <array>
#include <optional>
#include <utility>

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

bool Is(char c, std::uint8_t byteClass) {
    return (kByteClass[static_cast<unsigned char>(c)] & byteClass) != 0;
}

[[noreturn]] void Fail(TMessage message, char byte) {
    Fail(message, std::string_view(&byte, 1));
}

[[noreturn]] void Fail(TMessage message, char expected, char found) {
    Fail(message, std::string_view(&expected, 1), std::string_view(&found, 1));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Where the tree hands over: a document's Load, and each element kind's ReadFrom through its Read

void TCatalogXML::Load(std::istream& stream) {
    TCatalogXMLInput input(stream); // a stream that has failed fails here, before anything is cleared
    m_root->Clear();
    m_prolog->Clear();
    m_pool = std::make_unique<TCatalogXMLPool>(); // nothing the last load made is left
    TCatalogXMLReader reader(input, this, m_pool.get());
    reader.ReadProlog(*m_prolog);
    reader.ReadElement(*m_root);
    input.Leave(reader.Position());
}

void TCatalogXMLElem::ReadFrom(std::istream& stream) {
    TCatalogXMLInput input(stream);
    TCatalogXMLReader reader(input, Document());
    Read(reader);
    input.Leave(reader.Position());
}

void TCatalogXMLElemClassic::Read(TCatalogXMLReader& reader) {
    reader.ReadElement(*this);
}

void TCatalogXMLElemText::Read(TCatalogXMLReader& reader) {
    reader.ReadText(*this);
}

void TCatalogXMLElemCData::Read(TCatalogXMLReader& reader) {
    reader.ReadCData(*this);
}

void TCatalogXMLElemComment::Read(TCatalogXMLReader& reader) {
    reader.ReadComment(*this);
}

void TCatalogXMLElemDocType::Read(TCatalogXMLReader& reader) {
    reader.ReadDocType(*this);
}

void TCatalogXMLElemHeader::Read(TCatalogXMLReader& reader) {
    reader.ReadHeader(*this);
}

void TCatalogXMLElemSheet::Read(TCatalogXMLReader& reader) {
    reader.ReadSheet(*this);
}

// ---------------------------------------------------------------------------------------------------------------
// Input

TCatalogXMLReader::TCatalogXMLReader(TCatalogXMLInput& input, const TCatalogXML* document, TCatalogXMLPool* pool)
    : m_input(input), m_decoding(DecodingOf(document)), m_trimTextStart(document && document->Options().TrimTextStart),
      m_builder(pool) {}

inline bool TCatalogXMLReader::Available(std::size_t position) {
    while (position >= m_input.End())
        if (!m_input.More())
            return false;
    return true;
}

// Moves on to the first byte for which stop is true; false, at the end of the input, when there is none.
template <typename TStop> inline bool TCatalogXMLReader::AdvanceTo(TStop stop) {
    do {
        const char* begin = m_input.At(m_pos);
        const char* end = m_input.At(m_input.End());
        const char* p = begin;
        while (p != end && !stop(*p))
            ++p;
        m_pos += static_cast<std::size_t>(p - begin);
        if (p != end)
            return true;
    } while (m_input.More());
    return false;
}

// Passes over blanks; false at the end of the input.
inline bool TCatalogXMLReader::SkipBlanks() {
    if (m_pos < m_input.End() && !Is(Byte(m_pos), kBlank))
        return true; // most often there is none
    return AdvanceTo([](char c) { return !Is(c, kBlank); });
}

inline bool TCatalogXMLReader::Find(char c) {
    do {
        const std::string_view rest = Bytes(m_pos, m_input.End());
        const std::size_t found = rest.find(c);
        if (found != std::string_view::npos) {
            m_pos += found;
            return true;
        }
        m_pos += rest.size();
    } while (m_input.More());
    return false;
}

void TCatalogXMLReader::Expect(std::string_view opening, TMessage expected, TMessage endOfData) {
    for (const char c : opening) {
        if (!Available(m_pos))
            Fail(endOfData);
        if (Byte(m_pos) != c)
            Fail(expected, c, Byte(m_pos));
        ++m_pos;
    }
}

// Collects the bytes from the "<" at the position until they spell one of the openings, which it returns with the
// position left on the "<". None: they begin none of them any more (m_opening holds them, the byte that told last);
// Stop: a byte of the class stops came first; Cut: the input ended first, and the position is at its end.
TCatalogXMLReader::TOpening TCatalogXMLReader::CollectOpening(std::span<const TOpeningText> openings,
                                                              std::uint8_t stops) {
    m_opening.assign(1, '<');
    for (std::size_t next = m_pos + 1;; ++next) {
        if (!Available(next)) {
            m_pos = next;
            return TOpening::Cut;
        }
        const char c = Byte(next);
        if (Is(c, stops))
            return TOpening::Stop;
        // Blanks right after "<![CDATA" are passed over; what reads the tag then meets them instead of its "[".
        if (Is(c, kBlank) && m_opening == "<![CDATA")
            continue;
        m_opening += c;
        if (const std::optional<TOpening> spelled = Spelled(m_opening, openings))
            return *spelled;
    }
}

// The opening that the bytes spell, None when they begin none of the openings, nothing while they begin one.
std::optional<TCatalogXMLReader::TOpening> TCatalogXMLReader::Spelled(std::string_view bytes,
                                                                      std::span<const TOpeningText> openings) {
    bool begins = false;
    for (const TOpeningText& opening : openings) {
        if (bytes == opening.text)
            return opening.opening;
        begins = begins || opening.text.starts_with(bytes);
    }
    return begins ? std::nullopt : std::optional(TOpening::None);
}

// Reads a prolog item or a child of the kind from the "<" at the position.
template <typename TKind> std::unique_ptr<TCatalogXMLElem> TCatalogXMLReader::ReadItem(TCatalogXMLElem* parent) {
    std::unique_ptr<TCatalogXMLElem> item = m_builder.Make<TKind>(parent);
    m_builder.Read(*item, *this);
    return item;
}

// ---------------------------------------------------------------------------------------------------------------
// Prolog: Waiting and Candidate

void TCatalogXMLReader::ReadProlog(TCatalogXMLElemsProlog& prolog) {
    while (PrologWaiting()) {
        std::unique_ptr<TCatalogXMLElem> item = PrologCandidate();
        if (!item)
            return;
        m_builder.Members(prolog).push_back(std::move(item));
    }
}

// Passes over blanks, NUL bytes and byte-order marks; true on the "<" of an item or of the root element.
bool TCatalogXMLReader::PrologWaiting() {
    m_input.Keep(m_pos);
    if (!AdvanceTo([](char c) { return !Is(c, kPrologSkip); }))
        return false;
    if (Byte(m_pos) != '<')
        Fail(TMessage::PrologText);
    return true;
}

// Reads the item the tag names; nothing when the prolog ends here, with the position left on the tag's "<", or at
// the end of the input when that comes first.
std::unique_ptr<TCatalogXMLElem> TCatalogXMLReader::PrologCandidate() {
    static constexpr TOpeningText kOpenings[] = {{TOpening::CData, "<![CDATA["},
                                                 {TOpening::Comment, "<!--"},
                                                 {TOpening::Sheet, "<?xml-stylesheet"},
                                                 {TOpening::Header, "<?xml "},
                                                 {TOpening::DocType, "<!DOCTYPE"}};
    switch (CollectOpening(kOpenings, 0)) {
    case TOpening::Comment:
        return ReadItem<TCatalogXMLElemComment>(nullptr);
    case TOpening::Sheet:
        return ReadItem<TCatalogXMLElemSheet>(nullptr);
    case TOpening::Header:
        return ReadItem<TCatalogXMLElemHeader>(nullptr);
    case TOpening::DocType:
        return ReadItem<TCatalogXMLElemDocType>(nullptr);
    case TOpening::None:
        if (m_opening.size() > 2)                  // else the second byte tells the root element's start tag
            Fail(TMessage::PrologItem, m_opening); // it would swallow the rest of the document unseen
        return nullptr;
    default: // a CDATA section, which the root element then reads as its start tag, or the end of the input
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Start tags: Name, Attributes, Slash; and attributes: Waiting, Name, After name, Quote, Value

// Reads a start tag from its "<" into m_tagName and m_tagPrefix; the attributes go straight to the element. Ends in
// Empty, Content or Cut.
TCatalogXMLReader::TStartTag TCatalogXMLReader::ReadStartTag(TCatalogXMLElem& element) {
    m_tagName.clear();
    m_tagPrefix.clear();
    if (!Available(m_pos))
        return TStartTag::Cut;
    if (Byte(m_pos) != '<')
        Fail(TMessage::TagBegin, Byte(m_pos));
    ++m_pos;
    bool named = false; // a byte has been taken into the name
    for (TStartTag state = TStartTag::Name;;) {
        switch (state) {
        case TStartTag::Name:
            state = StartTagName(named);
            break;
        case TStartTag::Attributes:
            state = StartTagAttributes(*element.Properties(), named);
            break;
        case TStartTag::Slash:
            state = StartTagSlash();
            break;
        case TStartTag::Empty:
        case TStartTag::Content:
        case TStartTag::Cut:
            return state;
        }
    }
}

// Takes a run of name bytes, up to the byte that says what follows.
inline TCatalogXMLReader::TStartTag TCatalogXMLReader::StartTagName(bool& named) {
    const std::size_t run = m_pos;
    const bool more = AdvanceTo([](char c) { return Is(c, kNameStop); });
    m_tagName.append(Bytes(run, m_pos));
    named = named || m_pos != run;
    if (!more)
        return TStartTag::Cut;
    const char c = Byte(m_pos++);
    if (c == ':') { // the name so far is the prefix: the last ":" decides
        m_tagPrefix.swap(m_tagName);
        m_tagName.clear();
        return TStartTag::Name;
    }
    if (Is(c, kBlank)) {
        if (!named)
            Fail(TMessage::TagName);
        return TStartTag::Attributes;
    }
    return c == '>' ? TStartTag::Content : TStartTag::Slash;
}

// Reads the attributes from the byte after a blank; a "?" that ends them goes on with the name.
inline TCatalogXMLReader::TStartTag TCatalogXMLReader::StartTagAttributes(TCatalogXMLProps& props, bool& named) {
    if (!ReadAttributes(props, m_decoding))
        return TStartTag::Cut;
    const char c = Byte(m_pos++);
    if (c == '?') {
        m_tagName += c;
        named = true;
        return TStartTag::Name;
    }
    return c == '>' ? TStartTag::Content : TStartTag::Slash;
}

// After "/", the ">" that ends an element without content; the input ending right after the "/" counts as ending
// inside the tag.
inline TCatalogXMLReader::TStartTag TCatalogXMLReader::StartTagSlash() {
    if (!Available(m_pos))
        return TStartTag::Cut;
    if (Byte(m_pos) != '>')
        Fail(TMessage::TagEnd, Byte(m_pos));
    ++m_pos;
    return TStartTag::Empty;
}

// Reads attributes up to the "/", ">" or "?" that ends the list; false when the input ends first.
bool TCatalogXMLReader::ReadAttributes(TCatalogXMLProps& props, TDecoding decoding) {
    props.Clear();
    TAttribute attribute;
    for (TAttributeState state = TAttributeState::Waiting;;) {
        switch (state) {
        case TAttributeState::Waiting:
            state = AttributeWaiting(attribute);
            break;
        case TAttributeState::Name:
            state = AttributeName(attribute);
            break;
        case TAttributeState::AfterName:
            state = AttributeAfterName();
            break;
        case TAttributeState::Quote:
            state = AttributeQuote(attribute);
            break;
        case TAttributeState::Value:
            state = AttributeValue(attribute, props, decoding);
            break;
        case TAttributeState::Complete:
            return true;
        case TAttributeState::Cut:
            return false;
        }
    }
}

inline TCatalogXMLReader::TAttributeState TCatalogXMLReader::AttributeWaiting(TAttribute& attribute) {
    if (!SkipBlanks())
        return TAttributeState::Cut;
    const char c = Byte(m_pos);
    if (c == '/' || c == '>' || c == '?')
        return TAttributeState::Complete;
    if (!Is(c, kPropName))
        Fail(TMessage::PropertyChar, c);
    attribute = TAttribute{m_pos, m_pos, m_pos, 0, 0};
    return TAttributeState::Name;
}

inline TCatalogXMLReader::TAttributeState TCatalogXMLReader::AttributeName(TAttribute& attribute) {
    for (;;) {
        if (!AdvanceTo([](char c) { return !Is(c, kPropName); }))
            return TAttributeState::Cut;
        const char c = Byte(m_pos);
        attribute.nameEnd = m_pos++;
        if (c == '=')
            return TAttributeState::Quote;
        if (Is(c, kBlank))
            return TAttributeState::AfterName;
        if (c != ':')
            Fail(TMessage::PropertyChar, c);
        attribute.prefixStart = attribute.nameStart; // the name so far is the prefix: the last ":" decides
        attribute.prefixEnd = attribute.nameEnd;
        attribute.nameStart = m_pos;
    }
}

inline TCatalogXMLReader::TAttributeState TCatalogXMLReader::AttributeAfterName() {
    if (!SkipBlanks())
        return TAttributeState::Cut;
    if (Byte(m_pos) != '=')
        Fail(TMessage::PropertyChar, Byte(m_pos));
    ++m_pos;
    return TAttributeState::Quote;
}

inline TCatalogXMLReader::TAttributeState TCatalogXMLReader::AttributeQuote(TAttribute& attribute) {
    if (!SkipBlanks())
        return TAttributeState::Cut;
    attribute.quote = Byte(m_pos);
    if (attribute.quote != '"' && attribute.quote != '\'')
        Fail(TMessage::PropertyQuote, attribute.quote);
    ++m_pos;
    return TAttributeState::Value;
}

inline TCatalogXMLReader::TAttributeState
TCatalogXMLReader::AttributeValue(const TAttribute& attribute, TCatalogXMLProps& props, TDecoding decoding) {
    const std::size_t valueStart = m_pos;
    if (!Find(attribute.quote))
        return TAttributeState::Cut;
    std::string value;
    Decode(Bytes(valueStart, m_pos), value, decoding);
    TCatalogXMLProp* prop = props.Add(std::string(Bytes(attribute.nameStart, attribute.nameEnd)), std::move(value));
    if (attribute.prefixEnd != attribute.prefixStart)
        m_builder.SetNameSpace(*prop, Bytes(attribute.prefixStart, attribute.prefixEnd));
    ++m_pos;
    return TAttributeState::Waiting;
}

// ---------------------------------------------------------------------------------------------------------------
// Elements, and content: Between, Tag, Markup, End tag

void TCatalogXMLReader::ReadElement(TCatalogXMLElemClassic& top) {
    const TStartTag tag = ReadStartTag(top);
    if (tag != TStartTag::Content) {
        if (tag == TStartTag::Empty && !m_tagName.empty())
            m_builder.Name(top) = m_tagName;
        m_builder.Value(top).clear();
        top.SetNameSpace(m_tagPrefix);
        return;
    }
    m_topName = m_tagName;
    m_topPrefix = m_tagPrefix;
    top.Items()->Clear(); // the top outlives this load, and so must its list
    m_depth = 0;
    Open(nullptr, top);
    for (TContentState state = TContentState::Between;;) {
        TOpen& open = m_open[m_depth - 1];
        switch (state) {
        case TContentState::Between:
            state = ContentBetween(open);
            break;
        case TContentState::Tag:
            state = ContentTag(open);
            break;
        case TContentState::Markup:
            state = ContentMarkup(open);
            break;
        case TContentState::EndTag:
            state = ContentEndTag(open);
            break;
        case TContentState::Child:
            state = ContentChild(open);
            break;
        case TContentState::Cut:
            if (!Close({}))
                return;
            state = TContentState::Between;
            break;
        case TContentState::Closed:
            if (!Close(m_endName))
                return;
            state = TContentState::Between;
            break;
        }
    }
}

inline void TCatalogXMLReader::Open(std::unique_ptr<TCatalogXMLElemClassic> owned, TCatalogXMLElemClassic& element) {
    if (m_depth == m_open.size())
        m_open.emplace_back();
    TOpen& open = m_open[m_depth++];
    open.owned = std::move(owned);
    open.element = &element;
    open.contentStart = open.afterMarkup = m_pos;
    open.blankSeen = false;
    open.pendingText = false;
    m_input.Keep(m_pos);
}

inline TCatalogXMLReader::TMembers& TCatalogXMLReader::Members(TOpen& open) {
    return open.owned ? open.ownMembers : TCatalogXMLBuilder::Members(*open.element);
}

inline void TCatalogXMLReader::Attach(TOpen& open, std::unique_ptr<TCatalogXMLElem> child) {
    if (open.pendingText) {
        auto text = m_builder.Make<TCatalogXMLElemText>(open.element);
        m_builder.Value(*text) = std::move(m_builder.Value(*open.element));
        m_builder.Value(*open.element).clear();
        Members(open).push_back(std::move(text));
        open.pendingText = false;
    }
    Members(open).push_back(std::move(child));
    Passed(open);
}

// Markup or text has been read up to the position: what follows starts afresh.
inline void TCatalogXMLReader::Passed(TOpen& open) {
    open.blankSeen = false;
    open.afterMarkup = m_pos;
    m_input.Keep(m_pos);
}

// A text child. The first member of an element of our own waits in the element's Value as long as it is the only
// one, which it nearly always stays: most elements hold just their title.
inline void TCatalogXMLReader::AddText(TOpen& open, std::size_t start, std::size_t end) {
    if (open.owned && !open.pendingText && open.ownMembers.empty()) {
        Decode(Bytes(start, end), m_builder.Value(*open.element), m_decoding);
        open.pendingText = true;
        Passed(open);
        return;
    }
    auto text = m_builder.Make<TCatalogXMLElemText>(open.element);
    Decode(Bytes(start, end), m_builder.Value(*text), m_decoding);
    Attach(open, std::move(text));
}

// Blanks set "blank seen"; "<" goes on to the tag; any other byte starts a text run, which is read and attached.
inline TCatalogXMLReader::TContentState TCatalogXMLReader::ContentBetween(TOpen& open) {
    const std::size_t blanks = m_pos;
    const bool more = SkipBlanks();
    open.blankSeen = open.blankSeen || m_pos != blanks;
    if (!more)
        return TContentState::Cut;
    if (Byte(m_pos) == '<') {
        open.tagStart = m_pos;
        return TContentState::Tag;
    }
    const std::size_t start = m_trimTextStart ? m_pos : open.afterMarkup;
    Find('<');
    AddText(open, start, m_pos);
    return TContentState::Between;
}

// Tells an end tag, markup opened by "<!", or an element from the byte after the tag's "<".
inline TCatalogXMLReader::TContentState TCatalogXMLReader::ContentTag(TOpen& open) {
    const std::size_t first = open.tagStart + 1;
    if (!Available(first)) {
        m_pos = first;
        return TContentState::Cut;
    }
    if (Byte(first) == '/') {
        m_pos = first + 1;
        return TContentState::EndTag;
    }
    if (Byte(first) == '!')
        return TContentState::Markup;
    // An element, once " ", ":", ">" or "/" turns up; a tab or line break does not count.
    m_pos = first;
    const bool named = AdvanceTo([](char c) { return Is(c, kNameStop); });
    if (named && (Is(Byte(m_pos), kTagStop) || AdvanceTo([](char c) { return Is(c, kTagStop); })))
        return TContentState::Child;
    return TContentState::Cut;
}

// A comment or a CDATA section once the tag's bytes spell its opening; else an element once " ", ":", ">" or "/"
// turns up.
inline TCatalogXMLReader::TContentState TCatalogXMLReader::ContentMarkup(TOpen& open) {
    static constexpr TOpeningText kOpenings[] = {{TOpening::Comment, "<!--"}, {TOpening::CData, "<![CDATA["}};
    switch (CollectOpening(kOpenings, kTagStop)) {
    case TOpening::Comment:
        Attach(open, ReadItem<TCatalogXMLElemComment>(open.element));
        return TContentState::Between;
    case TOpening::CData:
        Attach(open, ReadItem<TCatalogXMLElemCData>(open.element));
        return TContentState::Between;
    case TOpening::None: // none of the bytes so far ends a tag
        return AdvanceTo([](char c) { return Is(c, kTagStop); }) ? TContentState::Child : TContentState::Cut;
    case TOpening::Stop:
        return TContentState::Child;
    default:
        return TContentState::Cut;
    }
}

// Collects the end tag's name through its ">"; each ":" makes the bytes before it (back to the last ":") the
// prefix.
inline TCatalogXMLReader::TContentState TCatalogXMLReader::ContentEndTag(TOpen& open) {
    const std::size_t nameStart = m_pos;
    if (!Find('>'))
        return TContentState::Cut;
    const std::string_view whole = Bytes(nameStart, m_pos++);
    const std::size_t last = whole.rfind(':');
    m_endName = whole; // valid until more input is read, which Close does not need
    if (last != std::string_view::npos) {
        const std::size_t before = last == 0 ? std::string_view::npos : whole.rfind(':', last - 1);
        const std::size_t prefixStart = before == std::string_view::npos ? 0 : before + 1;
        m_endBuffer.assign(whole.substr(prefixStart, last - prefixStart));
        if (!m_endBuffer.empty())
            m_endBuffer += ':';
        m_endBuffer.append(whole.substr(last + 1));
        m_endName = m_endBuffer;
    }
    // Content of blanks alone is one text child, attached before the end tag's name is checked.
    if (open.blankSeen && !m_trimTextStart && !open.pendingText && Members(open).empty())
        AddText(open, open.contentStart, open.tagStart);
    return TContentState::Closed;
}

// Reads a child element from its "<"; one with content is opened, one without is complete.
inline TCatalogXMLReader::TContentState TCatalogXMLReader::ContentChild(TOpen& open) {
    auto child = m_builder.Make<TCatalogXMLElemClassic>(open.element);
    m_pos = open.tagStart;
    const TStartTag tag = ReadStartTag(*child);
    if (tag != TStartTag::Cut)
        m_builder.Name(*child).swap(m_tagName);
    child->SetNameSpace(m_tagPrefix);
    if (tag != TStartTag::Content) {
        Attach(open, std::move(child));
        return TContentState::Between;
    }
    TCatalogXMLElemClassic& element = *child;
    Open(std::move(child), element); // open may move now
    return TContentState::Between;
}

// Ends the innermost open element: checks the end tag's name (empty when the input ended), settles the value and
// links the element to its parent. False once the caller's element is complete.
inline bool TCatalogXMLReader::Close(std::string_view endName) {
    TOpen& open = m_open[m_depth - 1];
    TCatalogXMLElemClassic& element = *open.element;
    const std::string& name = open.owned ? element.Name() : m_topName;
    const std::string& prefix = open.owned ? element.NameSpace() : m_topPrefix;
    const bool matches = prefix.empty() ? SameIgnoringCase(name, endName)
                                        : endName.size() == prefix.size() + 1 + name.size() &&
                                              SameIgnoringCase(endName.substr(0, prefix.size()), prefix) &&
                                              endName[prefix.size()] == ':' &&
                                              SameIgnoringCase(endName.substr(prefix.size() + 1), name);
    if (!matches)
        Fail(TMessage::EndTag, prefix.empty() ? name : prefix + ":" + name, endName);

    // The value: the text of a single text child, which then leaves the list; else empty.
    TMembers& members = Members(open);
    std::string& value = m_builder.Value(element);
    if (!open.pendingText)
        value.clear();
    open.pendingText = false;
    if (members.size() == 1)
        if (auto* text = dynamic_cast<TCatalogXMLElemText*>(members.front().get())) {
            value = std::move(m_builder.Value(*text));
            members.clear();
        }
    if (!open.owned) {
        if (!m_topName.empty())
            m_builder.Name(element) = m_topName;
        element.SetNameSpace(m_topPrefix);
        m_depth = 0;
        return false;
    }
    if (!members.empty()) {
        m_builder.Members(element).assign(std::make_move_iterator(members.begin()),
                                          std::make_move_iterator(members.end()));
        members.clear();
    }
    std::unique_ptr<TCatalogXMLElem> done = std::move(open.owned);
    --m_depth;
    Attach(m_open[m_depth - 1], std::move(done));
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Text runs, comments, CDATA sections, document types, headers, style sheets

void TCatalogXMLReader::ReadText(TCatalogXMLElem& text) {
    const std::size_t start = m_pos;
    Find('<');
    Decode(Bytes(start, m_pos), m_builder.Value(text), m_decoding);
}

void TCatalogXMLReader::ReadComment(TCatalogXMLElem& comment) {
    Expect("<!--", TMessage::CommentExpected, TMessage::CommentEnd);
    const std::size_t start = m_pos;
    for (;; ++m_pos) {
        if (!Find('-') || !Available(m_pos + 2))
            Fail(TMessage::CommentEnd);
        if (Byte(m_pos + 1) != '-')
            continue;
        if (Byte(m_pos + 2) == '>')
            break;
        // "--" and a byte other than ">": only the byte after that one can tell the comment is not cut off.
        if (!Available(m_pos + 3))
            Fail(TMessage::CommentEnd);
        Fail(TMessage::CommentDashes);
    }
    m_builder.Value(comment).assign(Bytes(start, m_pos));
    m_pos += 3;
}

void TCatalogXMLReader::ReadCData(TCatalogXMLElem& section) {
    Expect("<![CDATA[", TMessage::CDataExpected, TMessage::CDataEnd);
    const std::size_t start = m_pos;
    for (;; ++m_pos) {
        if (!Find(']') || !Available(m_pos + 2))
            Fail(TMessage::CDataEnd);
        if (Byte(m_pos + 1) == ']' && Byte(m_pos + 2) == '>')
            break;
    }
    m_builder.Value(section).assign(Bytes(start, m_pos));
    m_pos += 3;
}

void TCatalogXMLReader::ReadDocType(TCatalogXMLElem& docType) {
    Expect("<!DOCTYPE", TMessage::DocTypeExpected, TMessage::DocTypeEnd);
    const std::size_t start = m_pos;
    bool inBrackets = false;
    for (;; ++m_pos) {
        if (!Available(m_pos))
            Fail(TMessage::DocTypeEnd);
        const char c = Byte(m_pos);
        if (c == '>' && !inBrackets)
            break;
        inBrackets = c == '[' || (inBrackets && c != ']');
    }
    std::string_view text = Bytes(start, m_pos++);
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    m_builder.Value(docType).assign(text);
}

void TCatalogXMLReader::ReadHeader(TCatalogXMLElemHeader& header) {
    Expect("<?xml", TMessage::HeaderExpected, TMessage::HeaderEnd);
    TCatalogXMLProps& props = *header.Properties();
    ReadAttributes(props, TDecoding::None);
    const TCatalogXMLProp* version = props.ItemNamed("version");
    const TCatalogXMLProp* encoding = props.ItemNamed("encoding");
    const TCatalogXMLProp* standalone = props.ItemNamed("standalone");
    header.SetVersion(version ? version->Value() : std::string());
    header.SetEncoding(encoding ? encoding->Value() : std::string());
    header.SetStandalone(standalone && standalone->Value() == "yes");
    props.Clear();
    Expect("?>", TMessage::HeaderExpected, TMessage::HeaderEnd);
    m_builder.Value(header).clear();
}

void TCatalogXMLReader::ReadSheet(TCatalogXMLElem& sheet) {
    Expect("<?xml-stylesheet", TMessage::SheetExpected, TMessage::SheetEnd);
    ReadAttributes(*sheet.Properties(), DecodingOf(sheet.Document()));
    Expect("?>", TMessage::SheetExpected, TMessage::SheetEnd);
    m_builder.Value(sheet).clear();
}
