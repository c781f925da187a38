// Load throughput of the catalog reader beside pugixml, tinyxml2, libxml2 and expat, those of them found when it
// was built (building a tree of owned strings), each building its tree from the same bytes of a generated catalog
// of 60 KB, 1 MB and 16 MB, the catalog reader also through a stream that is not memory-backed; then the memory
// each loaded tree holds for the 16 MB catalog, and the most memory the catalog reader takes while it reads through
// such a stream. Ends with a summary of ratios to pugixml. The NumericReferences benchmarks show that runs of "&#"
// cost time in proportion to their length: their bytes per second stay the same as the run doubles.
//   bench_reader --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// (the summary takes each benchmark's best repetition; interleaving spreads them over the whole run)
#include "CatalogXML.h"
#include "marketplaces.h"
#include "memory_stream.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

// Each comparison library is optional: the build defines TROVELLA_WITH_<NAME> for those it found, and
// TROVELLA_LEFT_OUT names the others.
#ifdef TROVELLA_WITH_EXPAT
#include <expat.h>
#endif
#ifdef TROVELLA_WITH_LIBXML2
#include <libxml/parser.h>
#endif
#ifdef TROVELLA_WITH_PUGIXML
#include <pugixml.hpp>
#endif
#ifdef TROVELLA_WITH_TINYXML2
#include <tinyxml2.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------------------------
// The heap that operator new hands out while counting is on: in use, and the most in use. The catalog reader takes
// all its memory this way. Counting is off while the throughput is measured.

namespace {
bool g_counting = false;
std::size_t g_heapInUse = 0;
std::size_t g_heapPeak = 0;

// What an allocation takes of the heap, with the size word malloc keeps beside it.
std::size_t Taken(void* memory) {
    return malloc_usable_size(memory) + sizeof(std::size_t);
}
} // namespace

void* operator new(std::size_t size) {
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    if (g_counting) {
        g_heapInUse += Taken(memory);
        g_heapPeak = std::max(g_heapPeak, g_heapInUse);
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    if (g_counting && memory)
        g_heapInUse -= std::min(g_heapInUse, Taken(memory));
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Catalog-shaped documents: the built-in catalogs' line layout (CRLF, lists indented by two blanks, one entry per
// line indented by four, `ItemN` with one URL attribute in double quotes, a few "&amp;" titles, a few blanks after
// end tags), grown to the size asked for. Every name is a well-formed XML name so that every parser accepts it.

const char* const kLists[] = {"Graphics",  "PrintTemplates", "WebElements",  "Add-ons",       "Vectors", "Icons",
                              "Fonts",     "Logos",          "StockFootage", "PHPScripts",    "Plugins", "JavaScript",
                              "CSS",       "HTML5",          "WordPress",    "SiteTemplates", "Flash",   "Unity3D",
                              "Templates", "Movies",         "Music",        "Photos",        "Code",    "Misc"};

const char* const kTitles[] = {"Backgrounds",
                               "Product Mock-Ups",
                               "Business Cards",
                               "Cards and Invites",
                               "Help and Support Tools",
                               "Animation and Effects",
                               "Wordpress e-Commerce",
                               "Simpla Admin - Flexible &amp; User Friendly Admin skin",
                               "Cave Run 3D Unity Game Starter Kit",
                               "Striking Premium Corporate &amp; Portfolio WP Theme",
                               "Let&apos;s have FUN - Corporate luck and Motivations",
                               "Stock Footage",
                               "Social Networking",
                               "Calendars",
                               "Image Galleries",
                               "Light transitions &amp; burns (AE CS4 &amp; footages)",
                               "Time Lapse",
                               "Particles and Effects",
                               "Miscellaneous",
                               "Jquery Banner Rotator / Slideshow",
                               "Religiuos",
                               "Magento Extensions",
                               "Transitions",
                               "Estro - jQuery Ken Burns &amp; swipe effect slider",
                               "Icons",
                               "Landing Pages",
                               "Game Starter Kits",
                               "3D and Carousel",
                               "Logo Stings",
                               "Lower Thirds",
                               "Email Templates",
                               "Image Viewers",
                               "Shopping Carts",
                               "Video Players",
                               "Admin Templates",
                               "Android",
                               "Textures",
                               "Sans-Serif",
                               "Project Management Tools",
                               "Badges and Stickers"};

std::string Slug(const std::string& title) {
    std::string slug;
    for (const char c : title) {
        if (c >= 'A' && c <= 'Z')
            slug += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug += c;
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug;
}

std::string MakeCatalog(std::size_t size) {
    constexpr std::size_t kTitleCount = sizeof kTitles / sizeof *kTitles;
    constexpr std::size_t kListCount = sizeof kLists / sizeof *kLists;
    std::string text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<VelmoraItems>\r\n";
    for (std::size_t list = 0; text.size() < size; ++list) {
        std::string name = kLists[list % kListCount];
        if (list >= kListCount)
            name += std::to_string(list / kListCount);
        const std::string marketplace(Marketplaces[list % std::size(Marketplaces)].Address);
        text += "  <" + name + ">\r\n";
        const std::size_t entries = 2 + (list * 7) % 27;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string title = kTitles[(list * 31 + i * 17) % kTitleCount];
            const std::string item = "Item" + std::to_string(i);
            const std::string path = list % 2 ? "/category/" + Slug(name) + "/" + Slug(title)
                                              : "/item/" + Slug(title) + "/" + std::to_string(4000 + list * 131 + i);
            text += "    <" + item + " URL=\"" + marketplace + path + "?ref=marlowdene\">" + title + "</" + item + ">";
            text += (list + i) % 23 == 9 ? "    \r\n" : "\r\n";
        }
        text += "  </" + name + ">" + (list % 11 == 5 ? "  \r\n" : "\r\n");
    }
    return text + "</VelmoraItems>\r\n";
}

const std::string& Catalog(std::size_t size) {
    static std::map<std::size_t, std::string> made;
    auto found = made.find(size);
    if (found == made.end())
        found = made.emplace(size, MakeCatalog(size)).first;
    return found->second;
}

// ---------------------------------------------------------------------------------------------------------------
// One load per library: each builds its whole tree from the bytes and hands it back; dropping it frees the tree.

using TTree = std::shared_ptr<void>;

TTree LoadCatalogXML(const std::string& text) {
    auto document = std::make_shared<TCatalogXML>();
    TMemoryStream stream(text);
    document->Load(stream);
    return document->Root()->Items()->Count() > 0 ? document : nullptr;
}

// Through a stream that is not memory-backed, which the reader reads in blocks.
TTree LoadCatalogXMLStream(const std::string& text) {
    auto document = std::make_shared<TCatalogXML>();
    std::istringstream stream(text);
    document->Load(stream);
    return document->Root()->Items()->Count() > 0 ? document : nullptr;
}

#ifdef TROVELLA_WITH_PUGIXML
TTree LoadPugixml(const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_buffer(text.data(), text.size()) ? document : nullptr;
}
#endif

#ifdef TROVELLA_WITH_TINYXML2
TTree LoadTinyxml2(const std::string& text) {
    auto document = std::make_shared<tinyxml2::XMLDocument>();
    return document->Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS ? document : nullptr;
}
#endif

#ifdef TROVELLA_WITH_LIBXML2
TTree LoadLibxml2(const std::string& text) {
    xmlDocPtr document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET);
    return document ? TTree(document, xmlFreeDoc) : nullptr;
}
#endif

#ifdef TROVELLA_WITH_EXPAT
// expat only reports events; this is the tree a program would keep from them.
struct TExpatNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<std::unique_ptr<TExpatNode>> children;
};

struct TExpatTree {
    std::unique_ptr<TExpatNode> root;
    std::vector<TExpatNode*> open;
};

void ExpatStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& tree = *static_cast<TExpatTree*>(data);
    auto node = std::make_unique<TExpatNode>();
    node->name = name;
    for (; *attributes; attributes += 2)
        node->attributes.emplace_back(attributes[0], attributes[1]);
    TExpatNode* raw = node.get();
    if (tree.open.empty())
        tree.root = std::move(node);
    else
        tree.open.back()->children.push_back(std::move(node));
    tree.open.push_back(raw);
}

void ExpatEnd(void* data, const XML_Char*) {
    static_cast<TExpatTree*>(data)->open.pop_back();
}

void ExpatText(void* data, const XML_Char* text, int length) {
    auto& tree = *static_cast<TExpatTree*>(data);
    if (!tree.open.empty())
        tree.open.back()->text.append(text, static_cast<std::size_t>(length));
}

TTree LoadExpat(const std::string& text) {
    TExpatTree tree;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &tree);
    XML_SetElementHandler(parser, ExpatStart, ExpatEnd);
    XML_SetCharacterDataHandler(parser, ExpatText);
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok ? TTree(std::move(tree.root)) : nullptr;
}
#endif

struct TParser {
    const char* name;
    TTree (*load)(const std::string&);
};

const TParser kParsers[] = {
    {"CatalogXML", LoadCatalogXML}, {"CatalogXML-stream", LoadCatalogXMLStream},
#ifdef TROVELLA_WITH_PUGIXML
    {"pugixml", LoadPugixml},
#endif
#ifdef TROVELLA_WITH_TINYXML2
    {"tinyxml2", LoadTinyxml2},
#endif
#ifdef TROVELLA_WITH_LIBXML2
    {"libxml2", LoadLibxml2},
#endif
#ifdef TROVELLA_WITH_EXPAT
    {"expat-tree", LoadExpat},
#endif
};

const std::pair<const char*, std::size_t> kSizes[] = {{"60KB", 60u << 10}, {"1MB", 1u << 20}, {"16MB", 16u << 20}};

// "Load": the time to build the tree; the tree is freed outside the timed region. "Load+free" times both.
void Parse(benchmark::State& state, const TParser& parser, std::size_t size, bool timeTheFree) {
    const std::string& text = Catalog(size);
    for (auto _ : state) {
        TTree tree = parser.load(text);
        if (!tree)
            state.SkipWithError("the parser refused the document");
        if (timeTheFree) {
            tree.reset();
        } else {
            state.PauseTiming();
            tree.reset();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// ---------------------------------------------------------------------------------------------------------------
// Memory a loaded tree holds: heap in use while the tree lives, less the heap in use before.

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t Held(const TParser& parser, const std::string& text) {
    const std::size_t before = HeapInUse();
    const TTree tree = parser.load(text);
    return HeapInUse() - before;
}

// The most heap the catalog reader takes beyond the document while it loads from a stream that is not
// memory-backed (the stream's own copy of the document is there before and does not count), and what the loaded
// tree keeps.
std::pair<std::size_t, std::size_t> StreamLoadHeap(const std::string& text) {
    std::istringstream stream(text);
    g_heapInUse = g_heapPeak = 0;
    g_counting = true;
    auto document = std::make_unique<TCatalogXML>();
    document->Load(stream);
    const std::pair<std::size_t, std::size_t> taken{g_heapPeak, g_heapInUse};
    g_counting = false;
    return taken;
}

// Runs of numeric references that do not end: "&#1" repeated in text, "&#" repeated in an attribute value.
void NumericReferences(benchmark::State& state, const char* kind, std::size_t repeats) {
    const bool inText = std::string_view(kind) == "text";
    std::string text = inText ? "<r>" : "<r a=\"";
    for (std::size_t i = 0; i < repeats; ++i)
        text += inText ? "&#1" : "&#";
    text += inText ? "</r>" : "\"/>";
    for (auto _ : state) {
        TCatalogXML document;
        TMemoryStream stream(text);
        document.Load(stream);
        benchmark::DoNotOptimize(document.Root());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Passes every run on to the console and keeps the best throughput of each benchmark's repetitions for the
// summary: other work on the machine only ever slows a run down.
class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || rate == run.counters.end())
                continue;
            double& best = m_rates[run.run_name.str()];
            best = std::max(best, rate->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Rate(const std::string& name) const {
        const auto found = m_rates.find(name);
        return found == m_rates.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_rates;
};

void PrintTable(const TSummaryReporter& reporter, const char* family) {
    std::printf("\n%s: MB/s (10^6 bytes per second of CPU time, best repetition), and, where pugixml is compared, "
                "the ratio to its default parse\n",
                family);
    std::printf("%-8s %10s", "document", "bytes");
    for (const TParser& parser : kParsers)
        std::printf(" %18s", parser.name);
    std::printf("\n");
    for (const auto& [sizeName, size] : kSizes) {
        const auto name = [&](const TParser& parser) {
            return std::string(parser.name) + "/" + family + "/" + sizeName;
        };
        const double pugixml = reporter.Rate(std::string("pugixml/") + family + "/" + sizeName);
        std::printf("%-8s %10zu", sizeName, Catalog(size).size());
        for (const TParser& parser : kParsers) {
            const double rate = reporter.Rate(name(parser));
            if (pugixml > 0)
                std::printf(" %9.1f (%5.2fx)", rate / 1e6, rate / pugixml);
            else
                std::printf(" %18.1f", rate / 1e6);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process for every parser alike, so that no timing includes handing pages back
    // to the system and faulting them in again (glibc otherwise trims the heap after each large tree, depending
    // on the order the benchmarks ran in). --malloc_defaults keeps glibc's own settings.
    bool mallocDefaults = false;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--malloc_defaults") {
            mallocDefaults = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    if (!mallocDefaults) {
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }

    for (const char* family : {"Load", "Load+free"})
        for (const auto& [sizeName, size] : kSizes)
            for (const TParser& parser : kParsers)
                benchmark::RegisterBenchmark((std::string(parser.name) + "/" + family + "/" + sizeName).c_str(),
                                             [&parser, size = size, timeTheFree = family[4] != 0](
                                                 benchmark::State& state) { Parse(state, parser, size, timeTheFree); })
                    ->Unit(benchmark::kMillisecond);
    for (const char* kind : {"text", "attribute"})
        for (const std::size_t repeats : {250'000u, 500'000u, 1'000'000u})
            benchmark::RegisterBenchmark(
                (std::string("CatalogXML/NumericReferences/") + kind + "/" + std::to_string(repeats)).c_str(),
                [kind, repeats](benchmark::State& state) { NumericReferences(state, kind, repeats); })
                ->Unit(benchmark::kMillisecond);
    if (*TROVELLA_LEFT_OUT)
        std::printf("Not found when this was built, so not compared: %s\n", TROVELLA_LEFT_OUT);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nglibc malloc: %s\n", mallocDefaults ? "default settings" : "no trimming, mmap above 32 MB only");
    PrintTable(reporter, "Load");
    PrintTable(reporter, "Load+free");

    const std::string& largest = Catalog(kSizes[2].second);
    std::printf("\nHeap held by the loaded tree of the %s document (%zu bytes), and as a multiple of its size\n",
                kSizes[2].first, largest.size());
    for (const TParser& parser : kParsers) {
        const std::size_t bytes = Held(parser, largest);
        std::printf("  %-17s %12zu bytes  %5.2fx\n", parser.name, bytes,
                    static_cast<double>(bytes) / static_cast<double>(largest.size()));
    }

    std::printf("\nHeap the catalog reader takes while it loads through a stream that is not memory-backed (at most), "
                "and what the tree keeps, as multiples of the document's size\n");
    for (const auto& [sizeName, size] : kSizes) {
        const std::string& text = Catalog(size);
        const auto [peak, kept] = StreamLoadHeap(text);
        const double bytes = static_cast<double>(text.size());
        std::printf("  %-8s %12zu bytes at most %5.2fx, kept %5.2fx\n", sizeName, peak,
                    static_cast<double>(peak) / bytes, static_cast<double>(kept) / bytes);
    }
    benchmark::Shutdown();
    return 0;
}
