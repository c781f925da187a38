// Replays the fuzzer's seed corpus under the sanitizers, with the fuzzer's own checks: each input loads or fails
// with ECatalogXMLError, the same from a memory stream as from any other stream, and the same when loaded again.
#include "CatalogXML.h"
#include "memory_stream.h"
#include "test_streams.h"
#include "tree_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// What Load made of the stream; a failure always says what failed.
TLoadOutcome Outcome(TCatalogXML& document, std::istream& stream) {
    TLoadOutcome outcome = LoadOutcome(document, stream);
    EXPECT_FALSE(outcome.Failure && outcome.Failure->empty());
    return outcome;
}

TEST(CatalogXMLCorpus, EverySeedLoadsOrFailsTheSameWhateverTheStream) {
    int seeds = 0, loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TROVELLA_FUZZ_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ++seeds;

        TCatalogXML document;
        TMemoryStream memory(bytes);
        const TLoadOutcome outcome = Outcome(document, memory);
        loaded += !outcome.Failure;

        TCatalogXML other;
        std::istringstream string(bytes);
        EXPECT_EQ(Outcome(other, string), outcome) << entry.path();
        TTrickleBuf trickle(bytes);
        std::istream trickling(&trickle);
        EXPECT_EQ(Outcome(other, trickling), outcome) << entry.path();
        TPipeBuf pipe(bytes, 5);
        std::istream piped(&pipe);
        EXPECT_EQ(Outcome(other, piped), outcome) << entry.path();
        TMemoryStream again(bytes);
        EXPECT_EQ(Outcome(document, again), outcome) << entry.path();
    }
    EXPECT_GE(seeds, 10) << "the seed corpus is missing";
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, seeds) << "the corpus should hold malformed seeds too";
}

} // namespace
