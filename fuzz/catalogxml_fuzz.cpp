// Feeds arbitrary bytes to Load. Besides crashes and sanitizer reports it checks that a document loads the
// same from a memory stream and from any other stream, and that a loaded document can be loaded again.
#include "CatalogXML.h"
#include "memory_stream.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything Load produced, as one string; walked with an explicit stack, since trees may be very deep.
std::string Walk(const TCatalogXML& document) {
    std::string out;
    for (int i = 0; i < document.Prolog()->Count(); ++i)
        out += "P" + document.Prolog()->Item(i)->Value() + "\x01";
    std::vector<const TCatalogXMLElem*> pending{document.Root()};
    while (!pending.empty()) {
        const TCatalogXMLElem* element = pending.back();
        pending.pop_back();
        out += "E" + element->FullName() + "\x01" + element->Value() + "\x01";
        for (int i = 0; i < element->Properties()->Count(); ++i) {
            const TCatalogXMLProp* prop = element->Properties()->Item(i);
            out += "A" + prop->NameSpace() + ":" + prop->Name() + "=" + prop->Value() + "\x01";
        }
        const TCatalogXMLElems* children = element->Items();
        out += "C" + std::to_string(children->Count()) + "\x01";
        for (int i = children->Count() - 1; i >= 0; --i)
            pending.push_back(children->Item(i));
    }
    return out;
}

// The tree (or the partial tree) and the failure message, if any.
std::string Outcome(TCatalogXML& document, std::istream& stream) {
    std::string failure;
    try {
        document.Load(stream);
    } catch (const ECatalogXMLError& error) {
        failure = error.what();
        if (failure.empty())
            std::abort();
    }
    return failure + "\x02" + Walk(document);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    TCatalogXML document;
    TMemoryStream memory(bytes);
    const std::string fromMemory = Outcome(document, memory);

    std::istringstream string(bytes);
    TCatalogXML other;
    if (Outcome(other, string) != fromMemory)
        std::abort();

    // Loading the same bytes again into the same document frees the first tree and builds the same one: what a
    // load keeps from before (the root's name and value until it sets them) is what the first load left.
    TMemoryStream again(bytes);
    if (Outcome(document, again) != fromMemory)
        std::abort();

    // The other option flags on the same bytes.
    TCatalogXML trimmed;
    trimmed.Options().TrimTextStart = true;
    trimmed.Options().EscapeValues = false;
    trimmed.Options().CreateMissing = true;
    TMemoryStream third(bytes);
    Outcome(trimmed, third);
    trimmed.Root()->Items()->ItemNamed("Graphics");
    return 0;
}
