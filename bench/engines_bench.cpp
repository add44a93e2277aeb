// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the two text engines on real Chinese prose (Debian's fortunes-zh), against a plain
// copy of the same text and against iconv(3) turning it from UTF-8 into GBK; the script mapping
// also against OpenCC's own conversion. Every figure counts the bytes of the text's UTF-16 form,
// so all rows measure the same text per second.
#include "bench/fortunes.h"
#include "converter/script_mapping.h"
#include "converter/word_by_word.h"
#include "signature/martian_script.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#ifdef TESSLY_WITH_OPENCC
#include <opencc/SimpleConverter.hpp>
#endif

#include <algorithm>
#include <string>
#include <vector>

namespace tessly {
namespace {

using bench::Corpus;

// Runs step on the corpus in every iteration; step returns a result that must not be optimised out.
template <typename Step>
void run(benchmark::State& state, Step step) {
    const Corpus& c = bench::fortunes();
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

void BM_MartianRewrite(benchmark::State& state) {
    run(state, [](const Corpus& c) { return martian::rewrite(c.text); });
}

void BM_MapScript(benchmark::State& state, script::Direction direction) {
    script::map(u"中", direction);  // the tries are set up once, outside the timing
    run(state, [&](const Corpus& c) { return script::map(c.text, direction); });
}

// The word-by-word conversion alone, before script::map lines its answer up with the text.
void BM_PhraseEngine(benchmark::State& state, script::Direction direction) {
    script::WordByWord* phrases = script::compiledWordByWord();
    if (phrases == nullptr) {
        state.SkipWithError("built without OpenCC's dictionaries");
        return;
    }
    run(state, [&](const Corpus& c) { return phrases->convert(c.text, direction); });
}

void BM_MapScriptByTable(benchmark::State& state, script::Direction direction) {
    run(state, [&](const Corpus& c) { return script::mapByTable(c.text, direction); });
}

// Each line mapped apart, in place: many short texts, a call each. `words`: the text's runs of
// Chinese characters instead of its lines, one a line, as in a word list.
void BM_MapScriptByLine(benchmark::State& state, script::Direction direction, bool words) {
    const Corpus& c = bench::fortunes();
    if (!c.missing.empty()) {
        state.SkipWithError(c.missing.c_str());
        return;
    }
    const auto chinese = [](char16_t u) { return u >= 0x4E00 && u <= 0x9FFF; };
    std::vector<std::u16string> lines(1);
    for (char16_t u : c.text) {
        if (words ? chinese(u) : u != u'\n')
            lines.back() += u;
        else if (!lines.back().empty())
            lines.emplace_back();
    }
    std::int64_t bytes = 0;
    for (const std::u16string& line : lines)
        bytes += static_cast<std::int64_t>(line.size() * sizeof(char16_t));
    script::map(u"中", direction);
    std::u16string text;
    for (auto _ : state) {
        for (const std::u16string& line : lines) {
            text = line;
            script::mapInPlace(script::compiledWordByWord(), text, direction);
            benchmark::DoNotOptimize(text.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

#ifdef TESSLY_WITH_OPENCC
// OpenCC's own phrase-aware conversion of the same text with the configuration script::map uses.
void BM_Opencc(benchmark::State& state, const char* config) {
    const opencc::SimpleConverter converter(config);
    run(state, [&](const Corpus& c) { return converter.Convert(c.utf8); });
}
#endif

void BM_IconvUtf8ToGbk(benchmark::State& state) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv has no GBK converter");
        return;
    }
    std::vector<char> out(bench::fortunes().utf8.size() * 2 + 16);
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
BENCHMARK(BM_MartianRewrite);
BENCHMARK_CAPTURE(BM_MapScriptByTable, ToTraditional, script::Direction::ToTraditional);
BENCHMARK_CAPTURE(BM_MapScriptByTable, ToSimplified, script::Direction::ToSimplified);
// Word-by-word conversion takes about half a second a run on this text; on a shared machine the
// fastest of several repetitions is the steadiest figure to compare.
double fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

BENCHMARK_CAPTURE(BM_MapScript, ToTraditional, script::Direction::ToTraditional)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_MapScript, ToSimplified, script::Direction::ToSimplified)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_MapScriptByLine, ProseToTraditional, script::Direction::ToTraditional, false)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_MapScriptByLine, WordsToTraditional, script::Direction::ToTraditional, true)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_PhraseEngine, ToTraditional, script::Direction::ToTraditional)
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_PhraseEngine, ToSimplified, script::Direction::ToSimplified)
    ->ComputeStatistics("min", fastest);
#ifdef TESSLY_WITH_OPENCC
BENCHMARK_CAPTURE(BM_Opencc, ToTraditional, "s2tw.json")->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(BM_Opencc, ToSimplified, "tw2s.json")->ComputeStatistics("min", fastest);
#endif
BENCHMARK(BM_IconvUtf8ToGbk);

}  // namespace
}  // namespace tessly

BENCHMARK_MAIN();
