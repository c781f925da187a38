// A compact text form of a loaded tree, so a test states a whole expected tree in one line, and the fuzzer compares
// two trees of any depth; and what a load made of a stream, for the fuzzer and the replay of its corpus.
//   element:  FullName[attr="value" ns:attr="value"]="value"{child child}   (each part only when present)
//   text:     'text'      CDATA: CDATA'text'     comment: !--'text'     document type: DOCTYPE'text'
//   header:   ?xml(Version,Encoding,yes|no)      style sheet: ?sheet[attributes]
// Control bytes and bytes above 126 are written as \r, \n, \t or \xNN.
#pragma once

#include "CatalogXML.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

std::string Escaped(const std::string& bytes);
std::string Dump(const TCatalogXMLElem& element);
std::string Dump(const TCatalogXML& document); // prolog items, then the root, separated by blanks

// What Load made of a stream: the message it failed with, if it failed, and the tree (or partial tree) it left.
struct TLoadOutcome {
    std::optional<std::string> Failure;
    std::string Tree;
    bool operator==(const TLoadOutcome&) const = default;
};
TLoadOutcome LoadOutcome(TCatalogXML& document, std::istream& stream);
std::ostream& operator<<(std::ostream& out, const TLoadOutcome& outcome);
