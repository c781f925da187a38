// A compact text form of a loaded tree, so a test states a whole expected tree in one line, and the fuzzer compares
// two trees of any depth.
//   element:  FullName[attr="value" ns:attr="value"]="value"{child child}   (each part only when present)
//   text:     'text'      CDATA: CDATA'text'     comment: !--'text'     document type: DOCTYPE'text'
//   header:   ?xml(Version,Encoding,yes|no)      style sheet: ?sheet[attributes]
// Control bytes and bytes above 126 are written as \r, \n, \t or \xNN.
#pragma once

#include "CatalogXML.h"

#include <string>

std::string Escaped(const std::string& bytes);
std::string Dump(const TCatalogXMLElem& element);
std::string Dump(const TCatalogXML& document); // prolog items, then the root, separated by blanks
