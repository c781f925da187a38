// Feeds arbitrary bytes to Load. Besides crashes and sanitizer reports it checks that a document loads the
// same from a memory stream and from streams read through blocks, and that a loaded document can be loaded again.
#include "CatalogXML.h"
#include "memory_stream.h"
#include "test_streams.h"
#include "tree_dump.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// What Load made of the stream; a failure always says what failed.
TLoadOutcome Outcome(TCatalogXML& document, std::istream& stream) {
    TLoadOutcome outcome = LoadOutcome(document, stream);
    if (outcome.Failure && outcome.Failure->empty())
        std::abort();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    TCatalogXML document;
    TMemoryStream memory(bytes);
    const TLoadOutcome fromMemory = Outcome(document, memory);

    // Through the block adapter: a stream read in blocks, and a pipe that hands out a few bytes at a time.
    std::istringstream string(bytes);
    TCatalogXML other;
    if (Outcome(other, string) != fromMemory)
        std::abort();
    TPipeBuf pipe(bytes, 3);
    std::istream piped(&pipe);
    if (Outcome(other, piped) != fromMemory)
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
