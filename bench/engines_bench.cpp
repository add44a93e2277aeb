// Throughput of the two text engines on real Chinese prose (Debian's fortunes-zh), against a plain
// copy of the same text and against iconv(3) turning it from UTF-8 into GBK. Every figure counts
// the bytes of the text's UTF-16 form, so all rows measure the same text per second.
#include "script/code_page_936.h"
#include "script/script_mapping.h"
#include "styling/martian_script.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessly {
namespace {

constexpr std::array<const char*, 3> kFortunes = {"/usr/share/games/fortunes/chinese",
                                                  "/usr/share/games/fortunes/tang300",
                                                  "/usr/share/games/fortunes/song100"};

// Converts all of in with iconv; false when the converter is missing or the text does not fit.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.assign(in.size() * 2 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const bool done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return done && inLeft == 0;
}

struct Corpus {
    std::u16string text;  // what the code page holds of the fortunes, so every engine sees it all
    std::string utf8;     // the same text for iconv
    std::string missing;  // why there is no text
};

Corpus loadCorpus() {
    Corpus corpus;
    std::string utf8;
    for (const char* path : kFortunes) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            corpus.missing = std::string(path) + " not found: install fortunes-zh";
            return corpus;
        }
        std::ostringstream content;
        content << in.rdbuf();
        utf8 += content.str();
    }
    std::string utf16;
    if (!convert("UTF-16LE", "UTF-8", utf8, utf16)) {
        corpus.missing = "the fortunes are not valid UTF-8";
        return corpus;
    }
    corpus.text = cp936::representable(
        std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size() / 2));
    const std::string_view held(reinterpret_cast<const char*>(corpus.text.data()),
                                corpus.text.size() * 2);
    if (!convert("UTF-8", "UTF-16LE", held, corpus.utf8))
        corpus.missing = "iconv cannot write UTF-8";
    return corpus;
}

const Corpus& corpus() {
    static const Corpus loaded = loadCorpus();
    return loaded;
}

// Runs step on the corpus in every iteration; step returns a result that must not be optimised out.
template <typename Step>
void run(benchmark::State& state, Step step) {
    const Corpus& c = corpus();
    if (!c.missing.empty()) {
        state.SkipWithError(c.missing.c_str());
        return;
    }
    for (auto _ : state) {
        auto result = step(c);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(c.text.size() * sizeof(char16_t)));
}

void BM_Copy(benchmark::State& state) {
    run(state, [](const Corpus& c) { return std::u16string(c.text); });
}

void BM_ToMartianScript(benchmark::State& state) {
    run(state, [](const Corpus& c) { return ToMartianScript(c.text); });
}

void BM_MapScriptToTraditional(benchmark::State& state) {
    run(state, [](const Corpus& c) { return mapScript(c.text, ScriptDirection::ToTraditional); });
}

void BM_MapScriptToSimplified(benchmark::State& state) {
    run(state, [](const Corpus& c) { return mapScript(c.text, ScriptDirection::ToSimplified); });
}

void BM_IconvUtf8ToGbk(benchmark::State& state) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv has no GBK converter");
        return;
    }
    std::vector<char> out(corpus().utf8.size() * 2 + 16);
    run(state, [&](const Corpus& c) {
        char* inPtr = const_cast<char*>(c.utf8.data());
        char* outPtr = out.data();
        std::size_t inLeft = c.utf8.size();
        std::size_t outLeft = out.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    });
    iconv_close(cd);
}

BENCHMARK(BM_Copy);
BENCHMARK(BM_ToMartianScript);
BENCHMARK(BM_MapScriptToTraditional);
BENCHMARK(BM_MapScriptToSimplified);
BENCHMARK(BM_IconvUtf8ToGbk);

}  // namespace
}  // namespace tessly

BENCHMARK_MAIN();
