// The inside of the catalog document tree: what the tree's own code and the reading share beyond the public header.
// Internal to the reader; it knows nothing of the reading.
#pragma once

#include "CatalogXML.h"

#include <cstddef>
#include <memory>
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
