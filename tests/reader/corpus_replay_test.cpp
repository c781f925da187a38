// Replays the fuzzer's seed corpus through Load under the sanitizers: each input loads or fails with
// ECatalogXMLError, and a tree that loaded can be walked.
#include "CatalogXML.h"
#include "memory_stream.h"
#include "tree_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(CatalogXMLCorpus, EverySeedLoadsOrFailsCleanly) {
    int seeds = 0, loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TROVELLA_FUZZ_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ++seeds;
        TCatalogXML document;
        TMemoryStream stream(bytes);
        try {
            document.Load(stream);
            ++loaded;
        } catch (const ECatalogXMLError& error) {
            EXPECT_NE(std::string(error.what()), "") << entry.path();
        }
        // A partial tree after a failure is as walkable as a whole one.
        EXPECT_FALSE(Dump(document).empty() && document.Root()->Items()->Count() != 0) << entry.path();
    }
    EXPECT_GE(seeds, 10) << "the seed corpus is missing";
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, seeds) << "the corpus should hold malformed seeds too";
}

} // namespace
