# The reader's sources, for the reader's libraries and for the fuzz target, which compiles them with its own flags.
set(CATALOGXML_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatalogXML.cpp ${CMAKE_CURRENT_LIST_DIR}/CatalogXML.h
    ${CMAKE_CURRENT_LIST_DIR}/CatalogXMLTree.h ${CMAKE_CURRENT_LIST_DIR}/CatalogXMLInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogXMLReader.cpp ${CMAKE_CURRENT_LIST_DIR}/CatalogXMLReader.h
    ${CMAKE_CURRENT_LIST_DIR}/CatalogXMLValues.cpp ${CMAKE_CURRENT_LIST_DIR}/memory_stream.h)
