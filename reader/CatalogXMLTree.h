// The inside of the catalog document tree: what the tree's own code and the reading share beyond the public header.
// Internal to the reader; it knows nothing of the reading.
#pragma once

#include "CatalogXML.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Names, keys and end tags compare with ASCII letters folded; other bytes must match exactly.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// Part of the tree that only elements with children or a prefix need.
struct TCatalogXMLElem::TExtra {
    explicit TExtra(TCatalogXMLElem* owner) : items(owner) {}

    TCatalogXMLElems items;
    std::string nameSpace;
    bool keyEmpty = false; // listed under an empty name and renamed since: the key stays empty
};

// The elements one Load makes, in blocks: a document is thousands of small elements, and making them one by one
// on the heap costs loading about a third of its speed. Their lists still own them and run their destructors; the
// memory goes back when the document loads again or is destroyed, once none of them lives.
class TCatalogXMLPool {
public:
    void* Allocate(std::size_t size);

private:
    static constexpr std::size_t kBlockSize = (64 << 10) - 64; // stays below the size malloc maps on its own
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
};

// The one way into the tree beyond its public face, for the reading: it makes elements in the document's pool, has
// a nested item read by its own kind, and sets names, values, member lists and attribute prefixes in place, without
// the re-keying, copies and checks of the public setters. No other class outside the tree is let in.
class TCatalogXMLBuilder {
public:
    using TMembers = std::vector<std::unique_ptr<TCatalogXMLElem>>;

    explicit TCatalogXMLBuilder(TCatalogXMLPool* pool) : m_pool(pool) {}

    // A new element of the kind, in the pool when there is one.
    template <typename TKind> std::unique_ptr<TKind> Make(TCatalogXMLElem* parent) const {
        if (!m_pool)
            return std::make_unique<TKind>(parent);
        auto* element = new (m_pool->Allocate(sizeof(TKind))) TKind(parent);
        element->m_pooled = true;
        return std::unique_ptr<TKind>(element);
    }

    static void Read(TCatalogXMLElem& element, TCatalogXMLReader& reader) { element.Read(reader); }
    static std::string& Name(TCatalogXMLElem& element) { return element.m_name; }
    static std::string& Value(TCatalogXMLElem& element) { return element.m_value; }
    static TMembers& Members(TCatalogXMLElem& element) { return element.Extra().items.m_items; }
    static TMembers& Members(TCatalogXMLElemsProlog& prolog) { return prolog.m_items; }
    static void SetNameSpace(TCatalogXMLProp& prop, std::string_view prefix) {
        prop.m_nameSpace = std::make_unique<std::string>(prefix);
    }

private:
    TCatalogXMLPool* m_pool;
};
