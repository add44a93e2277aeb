// SPDX-License-Identifier: GPL-3.0-or-later
// The tries compiled into the program against the OpenCC data installed now: the generator, run
// again, writes the same file, and every entry of every dictionary that s2tw.json and tw2s.json
// name, as OpenCC itself reads them, converts exactly as OpenCC converts it.
#include "converter/word_by_word.h"

#include <gtest/gtest.h>
#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MaxMatchSegmentation.hpp>
#include <opencc/SimpleConverter.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "text/utf8.h"

namespace tessly {
namespace {

// Reads the whole file as bytes. A file that cannot be opened reads as an empty string, so the
// comparisons below report a mismatch instead of stopping.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Wraps the text in single quotes for the shell and writes each quote inside it as '\'' (close,
// escaped quote, reopen). So it's becomes 'it'\''s', and a path with spaces or quotes reaches the
// generator as one argument.
std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the generator over the installed OpenCC data into a temporary file. Its output must be byte
// for byte the tables the program was compiled from.
TEST(PhraseTables, AreWhatTheGeneratorMakesOfTheInstalledOpenCC) {
    const std::filesystem::path fresh =
        std::filesystem::temp_directory_path() / "tessly_phrase_tables_check.cpp";
    // Every argument is quoted except the configuration list, which is left unquoted so the shell
    // splits it into several arguments.
    const std::string command =
        shellQuoted(TESSLY_GEN_PHRASE_TABLES) + " " + shellQuoted(TESSLY_OPENCC_DICT) + " " +
        shellQuoted(TESSLY_OPENCC_DATA_DIR) + " " + shellQuoted(TESSLY_OPENCC_SOURCE) + " " +
        shellQuoted(fresh.string()) + " " + TESSLY_PHRASE_CONFIGURATIONS;
    // A nonzero status, from the generator or from a shell that could not run it, stops the test
    // before the comparison and prints the command so it can be rerun by hand.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string regenerated = readFile(fresh);
    // The temporary file is removed before comparing, so a failed expectation leaves nothing
    // behind.
    std::filesystem::remove(fresh);
    EXPECT_EQ(regenerated, readFile(TESSLY_PHRASE_TABLES))
        << "the installed OpenCC data is not what the program was built from: rebuild it";
}

// OpenCC's group takes its first dictionary that has any key where the text stands: here "ab"
// before the later "abc", where one trie would take "abc". The generator must refuse to compile it.
TEST(PhraseTables, GeneratorRefusesAGroupThatOneTrieWouldAnswerOtherwise) {
    // The folder holds a small configuration. Its segmentation dictionary is first.txt alone, and
    // its one conversion stage is a group of first.txt followed by later.txt.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tessly_phrase_tables_group";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "first.txt") << "ab\tX\n";
    std::ofstream(folder / "later.txt") << "abc\tY\n";
    std::ofstream(folder / "group.json")
        << R"({"name": "group", "segmentation": {"type": "mmseg", "dict": {"type": "text", )"
        << R"("file": "first.txt"}}, "conversion_chain": [{"dict": {"type": "group", "dicts": [)"
        << R"({"type": "text", "file": "first.txt"}, {"type": "text", "file": "later.txt"}]}}]})";
    // OpenCC itself is asked first, so the library in use confirms the answer the generator would
    // get wrong.
    EXPECT_EQ(opencc::SimpleConverter((folder / "group.json").string()).Convert("abc"), "Xc");
    const std::filesystem::path said = folder / "said.txt";
    // The generator gets the folder as its data directory, test as the source argument and one
    // configuration named kGroup. Its standard error goes to said.txt so the message can be
    // searched.
    const std::string command =
        shellQuoted(TESSLY_GEN_PHRASE_TABLES) + " " + shellQuoted(TESSLY_OPENCC_DICT) + " " +
        shellQuoted(folder.string()) + " test " + shellQuoted((folder / "out.cpp").string()) +
        " kGroup=group.json 2>" + shellQuoted(said.string());
    // Refusing means three things: a nonzero exit, the reason named in the message, and no output
    // file written.
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(readFile(said).find("the group answers 'abc' with a shorter key"), std::string::npos)
        << readFile(said);
    EXPECT_FALSE(std::filesystem::exists(folder / "out.cpp"));
    std::filesystem::remove_all(folder);
}

// Every dictionary a converter reads, groups opened up.
void collect(const opencc::DictPtr& dict, std::set<const opencc::Dict*>& into,
             std::vector<opencc::DictPtr>& dicts) {
    // Groups are opened recursively and only their leaf dictionaries are kept. The set is keyed by
    // address, so a dictionary shared by several stages is checked once. The vector holds the
    // owning pointers in the order they are first met.
    if (const auto group = std::dynamic_pointer_cast<opencc::DictGroup>(dict)) {
        for (const opencc::DictPtr& member : group->GetDicts())
            collect(member, into, dicts);
    } else if (into.insert(dict.get()).second) {
        dicts.push_back(dict);
    }
}

// For each direction, OpenCC is built from its own configuration file. Every leaf dictionary of
// its segmentation and its conversion chain is gathered, and each entry is converted by both
// sides.
TEST(PhraseTables, ConvertEveryDictionaryEntryAsOpenCCDoes) {
    ASSERT_NE(script::compiledWordByWord(), nullptr);
    const struct {
        const char* config;
        script::Direction direction;
    } directions[] = {{"s2tw.json", script::Direction::ToTraditional},
                      {"tw2s.json", script::Direction::ToSimplified}};
    for (const auto& d : directions) {
        SCOPED_TRACE(d.config);
        opencc::Config config;
        const opencc::ConverterPtr opencc =
            config.NewFromFile(std::string(TESSLY_OPENCC_DATA_DIR) + "/" + d.config);
        std::set<const opencc::Dict*> seen;
        std::vector<opencc::DictPtr> dicts;
        const auto segmentation =
            std::dynamic_pointer_cast<opencc::MaxMatchSegmentation>(opencc->GetSegmentation());
        // Only a max-match segmentation exposes its dictionary here. Any other kind casts to null
        // and stops this direction.
        ASSERT_NE(segmentation, nullptr);
        collect(segmentation->GetDict(), seen, dicts);
        for (const opencc::ConversionPtr& conversion :
             opencc->GetConversionChain()->GetConversions())
            collect(conversion->GetDict(), seen, dicts);

        std::size_t checked = 0;
        std::size_t differences = 0;
        for (const opencc::DictPtr& dict : dicts) {
            for (const std::unique_ptr<opencc::DictEntry>& entry : *dict->GetLexicon()) {
                // The key alone, and the key in front of its own first value: a word and what
                // follows it.
                for (const std::string& text : {entry->Key(), entry->Key() + entry->GetDefault()}) {
                    const std::u16string mine = script::compiledWordByWord()->convert(
                        utf8::decode(text).value(), d.direction);
                    const std::string expected = opencc->Convert(text);
                    ++checked;
                    // Every difference is counted, but only the first ten are printed, so one
                    // systematic error does not flood the log.
                    if (utf8::encode(mine) != expected && ++differences <= 10) {
                        ADD_FAILURE()
                            << text << ": " << utf8::encode(mine) << ", OpenCC " << expected;
                    }
                }
            }
        }
        EXPECT_EQ(differences, 0u);
        // Each entry is checked twice, so these floors mean at least 50000 entries toward
        // traditional and 4000 toward simplified. A configuration whose lexicons came out nearly
        // empty fails here.
        EXPECT_GT(checked, d.direction == script::Direction::ToTraditional ? 100000u : 8000u);
    }
}

}  // namespace
}  // namespace tessly
