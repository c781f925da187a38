// The catalog document reader: turns the text of a catalog document into a tree of elements.
// It reads a tolerant subset of XML byte by byte; names and values are byte strings, nothing is re-encoded.
#pragma once

#include <istream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TCatalogXML;
class TCatalogXMLBuilder;
class TCatalogXMLElem;
class TCatalogXMLElems;
class TCatalogXMLPool;
class TCatalogXMLReader;

// Raised for malformed input and for a stream that cannot be read. Message() holds every byte of the message;
// what() stops at the first NUL byte, which a message quoting the offending byte may hold.
class ECatalogXMLError : public std::runtime_error {
public:
    explicit ECatalogXMLError(const std::string& message)
        : std::runtime_error(message), m_message(std::make_shared<const std::string>(message)) {}

    const std::string& Message() const { return *m_message; }

private:
    std::shared_ptr<const std::string> m_message; // shared, so that copying the error cannot throw
};

// The document's option flags.
struct TCatalogXMLOptions {
    bool CreateMissing = false; // ItemNamed appends what it does not find (lists of a document's tree only)
    bool IndentOutput = true;   // a writer would indent nested elements; reading ignores it
    bool EscapeValues = true;   // values are decoded with named and numeric references
    bool EscapeEntities = true; // with EscapeValues off: values are decoded with the five named references only
    bool TrimTextStart = false; // a text run starts at its first non-blank byte; blank-only content yields no text
};

// One attribute of an element.
class TCatalogXMLProp {
public:
    TCatalogXMLProp() = default;
    TCatalogXMLProp(const TCatalogXMLProp&) = delete;
    TCatalogXMLProp& operator=(const TCatalogXMLProp&) = delete;

    const std::string& Name() const { return m_name; }               // the name without its prefix
    const std::string& Value() const { return m_value; }             // the decoded value
    void SetValue(std::string value) { m_value = std::move(value); } // replaces the value as given
    const std::string& NameSpace() const;                            // the prefix before ":" in the name, or empty

private:
    friend class TCatalogXMLBuilder;
    friend class TCatalogXMLProps;
    void Reset();

    std::string m_name;
    std::string m_value;
    std::unique_ptr<std::string> m_nameSpace; // prefixed attributes are rare
};

// The attribute list of an element, in document order; it owns its attributes, which stay where they are while
// the list grows.
class TCatalogXMLProps {
public:
    TCatalogXMLProps(const TCatalogXMLProps&) = delete;
    TCatalogXMLProps& operator=(const TCatalogXMLProps&) = delete;

    int Count() const { return m_count; }                          // number of attributes
    TCatalogXMLProp* Item(int index);                              // attribute at index, nullptr outside 0..Count-1
    const TCatalogXMLProp* Item(int index) const;                  // as above, read-only
    TCatalogXMLProp* ItemNamed(std::string_view name);             // first of exactly that name; CreateMissing adds
    const TCatalogXMLProp* ItemNamed(std::string_view name) const; // first of exactly that name, never adds
    TCatalogXMLProp* Add(std::string name, std::string value);     // appends an attribute and returns it
    // The Value of what ItemNamed(name) yields, or the default when it yields nothing.
    std::string ValueOf(std::string_view name, std::string_view defaultValue);
    void Clear(); // frees every attribute

private:
    friend class TCatalogXMLElem;
    explicit TCatalogXMLProps(TCatalogXMLElem* owner) : m_owner(owner) {}
    TCatalogXMLProp& AppendNew();

    TCatalogXMLElem* m_owner;
    // Nearly every element has at most one attribute: it lives inline, so that a tree takes 7 % less memory.
    TCatalogXMLProp m_first;
    std::vector<std::unique_ptr<TCatalogXMLProp>> m_more;
    int m_count = 0;
};

// An element of a document tree; the base of every element kind (tell them apart with dynamic_cast).
class TCatalogXMLElem {
public:
    explicit TCatalogXMLElem(TCatalogXMLElem* parent = nullptr);
    virtual ~TCatalogXMLElem();
    void operator delete(TCatalogXMLElem* element, std::destroying_delete_t); // frees heap and pooled elements alike
    TCatalogXMLElem(const TCatalogXMLElem&) = delete;
    TCatalogXMLElem& operator=(const TCatalogXMLElem&) = delete;

    // Reads this kind from the stream's position and leaves the stream after it. Throws ECatalogXMLError.
    void ReadFrom(std::istream& stream);
    virtual void Clear(); // frees children and attributes; Name and Value stay

    const std::string& Name() const { return m_name; } // tag name without prefix; empty for text and prolog items
    void SetName(const std::string& name);             // renames; also re-keys the element in its list if it had a name
    TCatalogXMLElem* Parent() const { return m_parent; } // enclosing element, nullptr for a root or prolog item
    const std::string& NameSpace() const;                // prefix before ":" in the tag, or empty
    void SetNameSpace(const std::string& nameSpace);     // replaces the prefix
    TCatalogXMLElems* Items();                           // child list (created empty on first use)
    const TCatalogXMLElems* Items() const;               // child list, read-only
    TCatalogXMLProps* Properties() { return &m_props; }  // attribute list
    const TCatalogXMLProps* Properties() const { return &m_props; }  // attribute list, read-only
    const std::string& Value() const { return m_value; }             // the element's text (see TCatalogXMLElemClassic)
    void SetValue(std::string value) { m_value = std::move(value); } // replaces the text
    std::string FullName() const;                                    // "NameSpace:Name", or Name without a prefix
    TCatalogXML* Document() const;                                   // document of the topmost ancestor, or nullptr

private:
    friend class TCatalogXMLBuilder;
    friend class TCatalogXMLElems;
    friend class TCatalogXMLProps;
    struct TExtra;

    virtual void Read(TCatalogXMLReader& reader) = 0; // this kind's reading, from where the reader stands
    virtual TCatalogXML* OwnDocument() const { return nullptr; }
    TExtra& Extra() const;
    const std::string* KeyOverride() const; // the key in the list, when it is not Name

    std::string m_name;
    std::string m_value;
    TCatalogXMLElem* m_parent;
    mutable std::unique_ptr<TExtra> m_extra; // child list, prefix, key: absent on most entries
    TCatalogXMLProps m_props;
    bool m_pooled = false; // made by Load in its document's pool, which takes the memory back
};

// An element with a start tag: attributes, children, and as Value the text of a single text child.
class TCatalogXMLElemClassic : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // a whole element, its descendants included
};

// A run of text in content; Value is the decoded run.
class TCatalogXMLElemText : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // up to the next "<" or the end
};

// A section opened by "<![CDATA["; Value is its text as written.
class TCatalogXMLElemCData : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // through "]]>"
};

// A comment opened by "<!--"; Value is its text as written.
class TCatalogXMLElemComment : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // through "-->"
};

// A declaration opened by "<!DOCTYPE"; Value is its text without surrounding blanks and control bytes.
class TCatalogXMLElemDocType : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // through the ">" outside any "[...]"
};

// The header opened by "<?xml "; its attributes land in Version, Encoding and Standalone.
class TCatalogXMLElemHeader : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

    const std::string& Version() const { return m_version; }                     // "version", "1.0" until read
    void SetVersion(std::string version) { m_version = std::move(version); }     // replaces Version
    const std::string& Encoding() const { return m_encoding; }                   // "encoding", "iso-8859-1" until read
    void SetEncoding(std::string encoding) { m_encoding = std::move(encoding); } // replaces Encoding
    bool Standalone() const { return m_standalone; }                             // "standalone" is exactly "yes"
    void SetStandalone(bool standalone) { m_standalone = standalone; }           // replaces Standalone

private:
    void Read(TCatalogXMLReader& reader) override; // through "?>"

    std::string m_version = "1.0";
    std::string m_encoding = "iso-8859-1";
    bool m_standalone = false;
};

// An instruction opened by "<?xml-stylesheet"; its attributes stay in Properties.
class TCatalogXMLElemSheet : public TCatalogXMLElem {
public:
    using TCatalogXMLElem::TCatalogXMLElem;

private:
    void Read(TCatalogXMLReader& reader) override; // through "?>"
};

// The child list of an element, in document order; it owns its members.
class TCatalogXMLElems {
public:
    ~TCatalogXMLElems();
    TCatalogXMLElems(const TCatalogXMLElems&) = delete;
    TCatalogXMLElems& operator=(const TCatalogXMLElems&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); } // number of children
    TCatalogXMLElem* Item(int index);                              // child at index, nullptr outside 0..Count-1
    const TCatalogXMLElem* Item(int index) const;                  // as above, read-only
    TCatalogXMLElem* ItemNamed(std::string_view name); // first keyed so, ASCII case aside; CreateMissing adds
    const TCatalogXMLElem* ItemNamed(std::string_view name) const; // first keyed so, ASCII case aside, never adds
    void Clear();                                                  // frees every child and everything beneath it

private:
    friend class TCatalogXMLBuilder;
    friend class TCatalogXMLElem;
    explicit TCatalogXMLElems(TCatalogXMLElem* owner) : m_owner(owner) {}
    void Append(std::unique_ptr<TCatalogXMLElem> child);

    TCatalogXMLElem* m_owner;
    std::vector<std::unique_ptr<TCatalogXMLElem>> m_items;
};

// The prolog items of a document (header, comments, document types, style sheets) in document order.
class TCatalogXMLElemsProlog {
public:
    TCatalogXMLElemsProlog() = default;
    TCatalogXMLElemsProlog(const TCatalogXMLElemsProlog&) = delete;
    TCatalogXMLElemsProlog& operator=(const TCatalogXMLElemsProlog&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); } // number of items
    TCatalogXMLElem* Item(int index) const;                        // item at index, nullptr outside 0..Count-1
    TCatalogXMLElem* ItemNamed(std::string_view name) const;       // first item named so, ASCII case ignored
    void Clear();                                                  // frees every item

private:
    friend class TCatalogXMLBuilder;
    std::vector<std::unique_ptr<TCatalogXMLElem>> m_items;
};

// A catalog document: a prolog and one root element.
class TCatalogXML {
public:
    TCatalogXML();
    ~TCatalogXML();
    TCatalogXML(const TCatalogXML&) = delete;
    TCatalogXML& operator=(const TCatalogXML&) = delete;

    TCatalogXMLOptions& Options() { return m_options; }               // the option flags, to change before Load
    const TCatalogXMLOptions& Options() const { return m_options; }   // the option flags
    TCatalogXMLElemClassic* Root() const { return m_root.get(); }     // the root element, never replaced
    TCatalogXMLElemsProlog* Prolog() const { return m_prolog.get(); } // the prolog items
    // Replaces the content with the document at the stream's position and leaves the stream after the root
    // element. Throws ECatalogXMLError on malformed input and on a stream that has failed or fails to read.
    void Load(std::istream& stream);
    std::string DecodeValue(std::string_view value) const; // the value with references replaced as the options say

private:
    TCatalogXMLOptions m_options;
    std::unique_ptr<TCatalogXMLPool> m_pool; // outlives the tree, whose elements it holds
    std::unique_ptr<TCatalogXMLElemClassic> m_root;
    std::unique_ptr<TCatalogXMLElemsProlog> m_prolog;
};
