// The catalog document tree: elements, their child and attribute lists, and the document. Freeing a tree takes no
// C++ stack per nesting level.
#include "CatalogXML.h"
#include "CatalogXMLTree.h"

#include <utility>

namespace {

// Gives getters that return a reference something to refer to when an element or attribute has no
// string stored, so the common case costs no allocation.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

// The document's own root: the element through which every element of its tree finds the document.
class TDocumentRoot final : public TCatalogXMLElemClassic {
public:
    // Only stores the pointer, because the document is still being constructed when it passes
    // itself here.
    explicit TDocumentRoot(TCatalogXML* document) : m_document(document) {}

private:
    // Document() climbs to the topmost element and asks it this. The base class answers nullptr,
    // so a tree whose top is any other kind of element has no document, and its lists never create
    // missing members.
    TCatalogXML* OwnDocument() const override { return m_document; }
    TCatalogXML* m_document;
};

} // namespace

void* TCatalogXMLPool::Allocate(std::size_t size) {
    // Rounds up to a multiple of 16, so 40 becomes 48 and 48 stays 48. This keeps every piece at a
    // 16-byte offset within its block.
    size = (size + 15) & ~std::size_t(15);
    if (static_cast<std::size_t>(m_end - m_next) < size) {
        // A request larger than a block gets a block of its own size. What was left of the
        // previous block is not used again.
        const std::size_t block = size > kBlockSize ? size : kBlockSize;
        m_blocks.emplace_back(new std::byte[block]);
        m_next = m_blocks.back().get();
        m_end = m_next + block;
    }
    void* memory = m_next;
    m_next += size;
    return memory;
}

void TCatalogXMLElem::operator delete(TCatalogXMLElem* element, std::destroying_delete_t) {
    // Being a destroying delete, this runs before the destructor. The start of the whole object
    // and the pooled flag must both be read now, as neither can be read once the element is
    // destroyed.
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
    // Swapping with a temporary gives the buffer back, where clear() would usually keep it. This
    // matters for the inline first attribute, which lives as long as its element.
    std::string().swap(m_name);
    std::string().swap(m_value);
    m_nameSpace.reset();
}

TCatalogXMLProp* TCatalogXMLProps::Item(int index) {
    if (index < 0 || index >= m_count)
        return nullptr;
    // Attribute 0 is the inline one and the others are shifted by one, so index 3 is m_more[2].
    return index == 0 ? &m_first : m_more[static_cast<std::size_t>(index - 1)].get();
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
    // as_const selects the read-only overload; without it this method would call itself forever.
    if (const TCatalogXMLProp* found = std::as_const(*this).ItemNamed(name))
        return const_cast<TCatalogXMLProp*>(found);
    const TCatalogXML* document = m_owner ? m_owner->Document() : nullptr;
    if (document && document->Options().CreateMissing)
        return Add(std::string(name), std::string());
    return nullptr;
}

TCatalogXMLProp& TCatalogXMLProps::AppendNew() {
    // The count grows only after the allocation has succeeded, so a throw here leaves list and
    // count in step.
    if (m_count > 0)
        m_more.push_back(std::make_unique<TCatalogXMLProp>());
    ++m_count;
    return m_count == 1 ? m_first : *m_more.back();
}

TCatalogXMLProp* TCatalogXMLProps::Add(std::string name, std::string value) {
    TCatalogXMLProp& prop = AppendNew();
    prop.m_name = std::move(name);
    prop.m_value = std::move(value);
    return &prop;
}

std::string TCatalogXMLProps::ValueOf(std::string_view name, std::string_view defaultValue) {
    // This is the adding lookup: with CreateMissing on in a document's tree, an absent name is
    // appended with an empty value, and that empty value is returned instead of the default.
    const TCatalogXMLProp* prop = ItemNamed(name);
    return prop ? prop->m_value : std::string(defaultValue);
}

void TCatalogXMLProps::Clear() {
    if (m_count == 0)
        return;
    m_first.Reset();
    m_more.clear();
    m_count = 0;
}

TCatalogXMLElem::TCatalogXMLElem(TCatalogXMLElem* parent) : m_parent(parent), m_props(this) {}

// Defined here because destroying m_extra needs the complete TExtra, which the header only
// declares.
TCatalogXMLElem::~TCatalogXMLElem() = default;

void TCatalogXMLElem::Clear() {
    if (m_extra)
        m_extra->items.Clear();
    m_props.Clear();
}

TCatalogXMLElem::TExtra& TCatalogXMLElem::Extra() const {
    // Made on first use even through a const element, which is why m_extra is mutable. Read-only
    // paths that should not allocate test m_extra first.
    if (!m_extra)
        m_extra = std::make_unique<TExtra>(const_cast<TCatalogXMLElem*>(this));
    return *m_extra;
}

const std::string* TCatalogXMLElem::KeyOverride() const {
    return m_extra && m_extra->keyEmpty ? &EmptyString() : nullptr;
}

// An empty or unchanged name is ignored. A listed element named "" that is renamed to "A" is still
// found under ""; renaming it again to "B" drops the override and it is found under "B".
void TCatalogXMLElem::SetName(const std::string& name) {
    if (name.empty() || name == m_name)
        return;
    bool listed = false;
    // Having a parent does not prove membership, since the constructor sets the parent without
    // listing the element, so the parent's list is searched.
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
    // Clearing a prefix that was never set allocates nothing.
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

TCatalogXMLElems::~TCatalogXMLElems() {
    Clear();
}

// Frees the members without recursing per level: each member's children are moved here before it dies, so the
// member's own list is empty when its destructor runs.
void TCatalogXMLElems::Clear() {
    std::vector<std::unique_ptr<TCatalogXMLElem>> doomed;
    doomed.swap(m_items);
    while (!doomed.empty()) {
        // The member leaves the vector before its children are looked at, so an only member leaves
        // doomed empty and its child vector can be taken over whole by the swap below.
        std::unique_ptr<TCatalogXMLElem> member = std::move(doomed.back());
        doomed.pop_back();
        if (member->m_extra) {
            auto& children = member->m_extra->items.m_items;
            if (doomed.empty())
                doomed.swap(children);
            else
                for (auto& child : children)
                    doomed.push_back(std::move(child));
            // After the loop the vector still holds moved-out null pointers; they go here so that
            // the member's destructor finds an empty list.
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
        // A key override replaces the name completely: such an element matches "" and not its
        // current name.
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
    // The list's owner becomes the parent, so lookups below the new element reach the same
    // document and can create members too.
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

TCatalogXML::TCatalogXML()
    : m_root(std::make_unique<TDocumentRoot>(this)), m_prolog(std::make_unique<TCatalogXMLElemsProlog>()) {}

// Members are destroyed in reverse order of declaration, so the pool goes last, after the elements
// that lie in its memory.
TCatalogXML::~TCatalogXML() = default;
