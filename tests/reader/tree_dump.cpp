/*
 * Loads a document and renders what it holds as one line of printable ASCII, so that two loads can
 * be compared as plain strings. LoadOutcome runs the load, keeps the message if it fails, and then
 * dumps the document, prolog first. The element walk takes each node's own text from Head and adds
 * the braces and blanks itself. It holds bare pointers into the tree's child lists, so the tree
 * must not change during a dump.
 */
#include "tree_dump.h"

#include <cstdio>
#include <utility>
#include <vector>

std::string Escaped(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative; the cast makes the range test and
        // the hex digits see 128 to 255.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 32 || byte > 126) {
            // Four characters and the terminator fit: byte 0xC3 becomes \xC3.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else
            out += c;
    }
    return out;
}

namespace {

std::string Attributes(const TCatalogXMLProps& props) {
    if (props.Count() == 0)
        return {};
    std::string out = "[";
    for (int i = 0; i < props.Count(); ++i) {
        const TCatalogXMLProp* prop = props.Item(i);
        if (i > 0)
            out += ' ';
        // An empty namespace gets no colon, giving id="1" rather than :id="1".
        if (!prop->NameSpace().empty())
            out += Escaped(prop->NameSpace()) + ":";
        out += Escaped(prop->Name()) + "=\"" + Escaped(prop->Value()) + "\"";
    }
    return out + "]";
}

// The element without its children.
std::string Head(const TCatalogXMLElem& element) {
    if (dynamic_cast<const TCatalogXMLElemText*>(&element))
        return "'" + Escaped(element.Value()) + "'";
    if (dynamic_cast<const TCatalogXMLElemCData*>(&element))
        return "CDATA'" + Escaped(element.Value()) + "'";
    if (dynamic_cast<const TCatalogXMLElemComment*>(&element))
        return "!--'" + Escaped(element.Value()) + "'";
    if (dynamic_cast<const TCatalogXMLElemDocType*>(&element))
        return "DOCTYPE'" + Escaped(element.Value()) + "'";
    if (const auto* header = dynamic_cast<const TCatalogXMLElemHeader*>(&element))
        return "?xml(" + Escaped(header->Version()) + "," + Escaped(header->Encoding()) + "," +
               (header->Standalone() ? "yes" : "no") + ")";
    if (dynamic_cast<const TCatalogXMLElemSheet*>(&element))
        return "?sheet" + Attributes(*element.Properties());
    // Reached only by elements that matched none of the kinds tested above.
    std::string out = Escaped(element.FullName()) + Attributes(*element.Properties());
    if (!element.Value().empty())
        out += "=\"" + Escaped(element.Value()) + "\"";
    return out;
}

} // namespace

// Walks the tree with a stack of its own, so that the fuzzer's trees, however deep, cannot overflow the C++ stack.
std::string Dump(const TCatalogXMLElem& element) {
    std::string out;
    std::vector<std::pair<const TCatalogXMLElems*, int>> open; // a child list and its next member to write
    const auto enter = [&](const TCatalogXMLElem& entered) {
        out += Head(entered);
        // A childless element is never pushed, so it gets no empty braces.
        if (entered.Items()->Count() > 0) {
            out += '{';
            open.emplace_back(entered.Items(), 0);
        }
    };
    enter(element);
    while (!open.empty()) {
        auto& [children, index] = open.back();
        if (index == children->Count()) {
            out += '}';
            open.pop_back();
            continue;
        }
        if (index > 0)
            out += ' ';
        // The index advances before enter runs, because its push may reallocate the stack and
        // leave children and index dangling. An element a holding b and c comes out as a{b c}.
        enter(*children->Item(index++));
    }
    return out;
}

std::string Dump(const TCatalogXML& document) {
    std::string out;
    for (int i = 0; i < document.Prolog()->Count(); ++i)
        out += Dump(*document.Prolog()->Item(i)) + " ";
    return out + Dump(*document.Root());
}

TLoadOutcome LoadOutcome(TCatalogXML& document, std::istream& stream) {
    TLoadOutcome outcome;
    try {
        document.Load(stream);
    } catch (const ECatalogXMLError& error) {
        outcome.Failure = error.Message();
    }
    // Runs after a failed load too, so Root() must be non-null even then. Exceptions of other
    // types pass through and yield no outcome.
    outcome.Tree = Dump(document);
    return outcome;
}

std::ostream& operator<<(std::ostream& out, const TLoadOutcome& outcome) {
    return out << (outcome.Failure ? "failed: " + *outcome.Failure : std::string("loaded")) << " | " << outcome.Tree;
}
