// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles OpenCC configurations into the tables that converter/phrase_engine.cpp converts with:
// one double-array trie (Darts) per dictionary stage, written out as C++ arrays, so that the
// program parses no dictionary text and needs no OpenCC when it runs.
//
//   gen_phrase_tables OPENCC_DICT DATA_DIR SOURCE OUT.cpp NAME=CONFIG.json...
//
// Each configuration (read from DATA_DIR, as OpenCC reads it) names its segmentation dictionary
// and its conversion chain; each dictionary is dumped to text by OPENCC_DICT (opencc_dict) and read
// back. A stage's group of dictionaries becomes one trie, and a stage whose keys are all single
// characters is folded into the stage before it; where those steps, or leaving the segmentation
// out, could change a conversion, this program says why and fails rather than write the tables.
#include <stdlib.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "converter/phrase_compiler.h"
#include "converter/phrase_engine.h"

namespace {

namespace fs = std::filesystem;

// Key → the first of its values (OpenCC converts with the first), in code unit order.
using tessly::phrases::Compiled;
using tessly::phrases::Entries;

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error(why);
}

std::string utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::u16string utf16(const std::string& bytes, const std::string& where) {
    const QString text = QString::fromStdString(bytes);
    if (text.toStdString() != bytes)
        fail(where + ": not UTF-8");
    return text.toStdU16String();
}

// A dictionary file as a configuration names it.
struct DictionaryFile {
    std::string type;  // ocd2, ocd or text, as opencc_dict reads them
    fs::path path;
    bool operator==(const DictionaryFile&) const = default;
};

// Dictionaries in the configuration's order: OpenCC's group takes the first that has a key.
using Group = std::vector<DictionaryFile>;

struct Configuration {
    std::string file;
    Group segmentation;
    std::vector<Group> stages;
};

// A group inside a group is tried member by member just the same, so groups flatten.
void collect(const QJsonObject& dict, const fs::path& folder, Group& into,
             const std::string& where) {
    const std::string type = dict.value("type").toString().toStdString();
    if (type == "group") {
        for (const QJsonValue& member : dict.value("dicts").toArray())
            collect(member.toObject(), folder, into, where);
        return;
    }
    if (type != "ocd2" && type != "ocd" && type != "text")
        fail(where + ": dictionary type '" + type + "' unknown");
    const std::string file = dict.value("file").toString().toStdString();
    if (file.empty())
        fail(where + ": a dictionary without a file");
    into.push_back({type, folder / file});
}

Configuration readConfiguration(const fs::path& folder, const std::string& name) {
    QFile file(QString::fromStdString((folder / name).string()));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + (folder / name).string());
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        fail(name + ": " + error.errorString().toStdString());
    Configuration configuration{name, {}, {}};
    const QJsonObject segmentation = json.value("segmentation").toObject();
    if (segmentation.value("type").toString() != "mmseg")
        fail(name + ": only maximum-match segmentation (mmseg) is known");
    collect(segmentation.value("dict").toObject(), folder, configuration.segmentation,
            name + " segmentation");
    for (const QJsonValue& stage : json.value("conversion_chain").toArray()) {
        configuration.stages.emplace_back();
        collect(stage.toObject().value("dict").toObject(), folder, configuration.stages.back(),
                name + " conversion stage " + std::to_string(configuration.stages.size()));
    }
    if (configuration.segmentation.empty() || configuration.stages.empty())
        fail(name + ": no segmentation or no conversion chain");
    return configuration;
}

std::string shellQuoted(const fs::path& path) {
    std::string out = "'";
    for (char c : path.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Dumps dictionaries with opencc_dict into a scratch folder, each file once.
class Dumper {
  public:
    explicit Dumper(std::string openccDict) : openccDict_(std::move(openccDict)) {
        std::string pattern = (fs::temp_directory_path() / "tessly-phrases-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            fail("cannot make a scratch folder");
        scratch_ = pattern;
    }
    ~Dumper() {
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }
    Dumper(const Dumper&) = delete;
    Dumper& operator=(const Dumper&) = delete;

    const Entries& entries(const DictionaryFile& file) {
        const auto known = dumped_.find(file.path);
        if (known != dumped_.end())
            return known->second;
        // opencc_dict reports a missing input on standard error and still exits 0.
        if (!fs::is_regular_file(file.path))
            fail(file.path.string() + " not found");
        const fs::path text = scratch_ / (std::to_string(dumped_.size()) + ".txt");
        const std::string command = shellQuoted(openccDict_) + " -i " + shellQuoted(file.path) +
                                    " -o " + shellQuoted(text) + " -f " + file.type +
                                    " -t text >/dev/null";
        if (std::system(command.c_str()) != 0 || !fs::is_regular_file(text))
            fail("cannot dump " + file.path.string() + " with " + openccDict_);
        return dumped_.emplace(file.path, read(text, file.path.filename().string())).first->second;
    }

  private:
    // One entry a line: the key, a tab, the values separated by spaces. An entry without values
    // converts to its key, as OpenCC's does.
    static Entries read(const fs::path& text, const std::string& name) {
        std::ifstream in(text, std::ios::binary);
        Entries entries;
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            const std::string where = name + " line " + std::to_string(number);
            const std::size_t tab = line.find('\t');
            const std::string key = line.substr(0, tab);
            const std::string values = tab == std::string::npos ? "" : line.substr(tab + 1);
            const std::string first = values.substr(0, values.find(' '));
            if (key.empty() || key.find('\0') != std::string::npos ||
                first.find('\0') != std::string::npos)
                fail(where + ": an empty key or a NUL");
            const std::u16string key16 = utf16(key, where);
            entries.emplace(key16, first.empty() ? key16 : utf16(first, where));
        }
        if (entries.empty())
            fail(name + ": no entries");
        return entries;
    }

    std::string openccDict_;
    fs::path scratch_;
    std::map<fs::path, Entries> dumped_;
};

std::size_t longestKeyStarting(const Entries& entries, std::u16string_view text) {
    for (std::size_t length = text.size(); length > 0; --length) {
        if (entries.contains(text.substr(0, length)))
            return length;
    }
    return 0;
}

std::string names(const Group& group) {
    std::string out;
    for (const DictionaryFile& file : group)
        out += (out.empty() ? "" : " + ") + file.path.filename().string();
    return out;
}

// One trie for a group. OpenCC's group answers with its first dictionary that has any key the
// text begins with, and with that dictionary's longest such key; one trie answers with the longest
// key of all, and the same entry when two have it. The two differ on a text only if some later
// dictionary has a key longer than what the first matching one gives; on that key itself as the
// text they differ then too. So trying every key as a text proves them equal on every text.
Entries oneTrie(const Group& group, Dumper& dumper, const std::string& where) {
    std::vector<const Entries*> members;
    Entries merged;
    for (const DictionaryFile& file : group) {
        members.push_back(&dumper.entries(file));
        merged.insert(members.back()->begin(), members.back()->end());  // the first one's stays
    }
    for (const auto& [key, value] : merged) {
        std::size_t byGroup = 0;
        for (const Entries* member : members) {
            byGroup = longestKeyStarting(*member, key);
            if (byGroup > 0)
                break;
        }
        if (byGroup != key.size())
            fail(where + " (" + names(group) + "): the group answers '" + utf8(key) +
                 "' with a shorter key than one trie would");
    }
    return merged;
}

std::size_t characters(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += !(text[i] >= 0xDC00 && text[i] <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 &&
                   text[i - 1] <= 0xDBFF);
    return count;
}

Compiled compile(const Entries& entries, const std::string& where) {
    try {
        return tessly::phrases::compile(entries);
    } catch (const std::runtime_error& error) {
        fail(where + ": " + error.what());
    }
}

// A stage whose keys are single characters, folded into the stage before it. Forward maximum
// matching with single-character keys replaces character by character wherever the text is cut,
// so it may run on each of the earlier stage's values and on each character that stage passes
// unchanged: the earlier stage's keys take the later stage's conversion of their value, and the
// later stage's own keys join them where the earlier stage has no such key. A key that joins is
// one character long: wherever an earlier key matches, that key (as long or longer) still wins,
// and the joining key matches only where the earlier stage passes its character unchanged.
Entries fold(const Entries& earlier, const Entries& later, const std::string& where) {
    const Compiled compiled = compile(later, where);
    const tessly::phrases::Dictionary dictionary = compiled.view();
    const tessly::phrases::Engine laterStage({nullptr, std::span(&dictionary, 1)});
    Entries folded;
    for (const auto& [key, value] : earlier) {
        std::u16string converted;
        laterStage.convert(value, converted);
        folded.emplace(key, std::move(converted));
    }
    folded.insert(later.begin(), later.end());
    return folded;
}

bool singleCharacterKeys(const Entries& entries) {
    for (const auto& [key, value] : entries) {
        if (characters(key) != 1)
            return false;
    }
    return true;
}

// With one stage left, its own matching over the whole text cuts it where the segmentation would,
// provided every segmentation key is a key of the stage and every key of the stage longer than one
// character is a segmentation key. Where the segmentation finds a key w, the stage's longest key
// there is w too (a longer one would be a longer segmentation key), and inside the segment w the
// stage matches w whole. Where the segmentation finds none, no stage key longer than one character
// starts there either, so the stage takes one character, as it does in the gathered segment.
bool segmentationChangesNothing(const Entries& segmentation, const std::vector<Entries>& stages) {
    if (stages.size() != 1)
        return false;
    for (const auto& [key, value] : segmentation) {
        if (!stages[0].contains(key))
            return false;
    }
    for (const auto& [key, value] : stages[0]) {
        if (characters(key) > 1 && !segmentation.contains(key))
            return false;
    }
    return true;
}

class Writer {
  public:
    explicit Writer(std::ostream& out) : out_(out) {}

    template <class Number>
    void array(const char* type, const std::string& name, const std::vector<Number>& numbers) {
        out_ << "alignas(8) constexpr " << type << " " << name << "[] = {";
        for (std::size_t i = 0; i < numbers.size(); ++i)
            out_ << (i % 16 == 0 ? "\n" : " ") << static_cast<unsigned long>(numbers[i])
                 << (sizeof(Number) == 8 ? "u," : ",");
        if (numbers.empty())
            out_ << "0";
        out_ << "\n};\n";
    }

    void dictionary(const std::string& name, const Compiled& compiled) {
        array("std::uint32_t", name + "Trie", compiled.trie);
        array("std::uint32_t", name + "ValueStarts", compiled.valueStarts);
        array("char16_t", name + "Pool",
              std::vector<char16_t>(compiled.pool.begin(), compiled.pool.end()));
        array("std::uint64_t", name + "Pairs", compiled.pairs);
        array("std::uint64_t", name + "Triples", compiled.triples);
        array("std::uint64_t", name + "TwoUnitKeys", compiled.twoUnitKeys);
    }

    static std::string initializer(const std::string& name, const Compiled& compiled) {
        return "{std::span(" + name + "Trie), std::span(" + name + "ValueStarts), {" + name +
               "Pool, " + std::to_string(compiled.pool.size()) + "}, std::span(" + name +
               "Pairs), std::span(" + name + "Triples), std::span(" + name + "TwoUnitKeys)}";
    }

  private:
    std::ostream& out_;
};

struct Compilation {
    std::string name;
    Configuration configuration;
    std::vector<std::string> notes;
    std::optional<Compiled> segmentation;
    std::vector<Compiled> stages;
};

Compilation compileConfiguration(const std::string& name, const Configuration& configuration,
                                 Dumper& dumper) {
    Compilation out{name, configuration, {}, {}, {}};
    const Entries segmentation =
        oneTrie(configuration.segmentation, dumper, configuration.file + " segmentation");
    std::vector<Entries> stages;
    for (std::size_t k = 0; k < configuration.stages.size(); ++k) {
        const std::string where = configuration.file + " stage " + std::to_string(k + 1);
        Entries stage = oneTrie(configuration.stages[k], dumper, where);
        if (!stages.empty() && singleCharacterKeys(stage)) {
            out.notes.push_back("stage " + std::to_string(k + 1) +
                                " has single-character keys only: folded into the stage before");
            stages.back() = fold(stages.back(), stage, where);
        } else {
            stages.push_back(std::move(stage));
        }
    }
    if (segmentationChangesNothing(segmentation, stages)) {
        out.notes.push_back(
            "the one stage left cuts the text as the segmentation would: no segmentation");
    } else {
        out.segmentation = compile(segmentation, configuration.file + " segmentation");
    }
    for (std::size_t k = 0; k < stages.size(); ++k)
        out.stages.push_back(compile(stages[k], configuration.file + " stage"));
    return out;
}

void write(const fs::path& path, const std::string& source, const fs::path& folder,
           const std::vector<Compilation>& compilations) {
    std::ostringstream out;
    out << "// Generated by tools/gen_phrase_tables.cpp from " << source
        << "'s configurations and dictionaries in " << folder.string() << "; do not edit.\n";
    for (const Compilation& c : compilations) {
        out << "// " << c.name << ", from " << c.configuration.file
            << ":\n//   segmentation: " << names(c.configuration.segmentation) << "\n";
        for (std::size_t k = 0; k < c.configuration.stages.size(); ++k)
            out << "//   stage " << k + 1 << ": " << names(c.configuration.stages[k]) << "\n";
        for (const std::string& note : c.notes)
            out << "//   compiled: " << note << "\n";
        if (c.segmentation)
            out << "//   segmentation trie: " << c.segmentation->trie.size() / 2 << " units\n";
        for (std::size_t k = 0; k < c.stages.size(); ++k)
            out << "//   compiled stage " << k + 1 << ": " << c.stages[k].valueStarts.size() - 1
                << " keys, trie " << c.stages[k].trie.size() / 2 << " units, values "
                << c.stages[k].pool.size() << " code units\n";
    }
    out << "#include \"converter/phrase_tables.h\"\n\nnamespace tessly::phrases {\nnamespace {\n\n";
    Writer writer(out);
    for (const Compilation& c : compilations) {
        if (c.segmentation)
            writer.dictionary(c.name + "Segmentation", *c.segmentation);
        for (std::size_t k = 0; k < c.stages.size(); ++k)
            writer.dictionary(c.name + "Stage" + std::to_string(k + 1), c.stages[k]);
        if (c.segmentation) {
            out << "constexpr Dictionary " << c.name << "Segmentation = "
                << Writer::initializer(c.name + "Segmentation", *c.segmentation) << ";\n";
        }
        out << "constexpr Dictionary " << c.name << "Stages[] = {\n";
        for (std::size_t k = 0; k < c.stages.size(); ++k)
            out << "    "
                << Writer::initializer(c.name + "Stage" + std::to_string(k + 1), c.stages[k])
                << ",\n";
        out << "};\n\n";
    }
    out << "}  // namespace\n\n";
    for (const Compilation& c : compilations) {
        out << "extern const Chain " << c.name << "{"
            << (c.segmentation ? "&" + c.name + "Segmentation" : std::string("nullptr")) << ", "
            << c.name << "Stages};\n";
    }
    out << "\n}  // namespace tessly::phrases\n";

    const fs::path partial = path.string() + ".partial";
    std::ofstream(partial, std::ios::binary) << out.str();
    std::error_code error;
    fs::rename(partial, path, error);
    if (error)
        fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s OPENCC_DICT DATA_DIR SOURCE OUT.cpp NAME=CONFIG.json...\n",
                     argv[0]);
        return 2;
    }
    try {
        const fs::path folder = argv[2];
        Dumper dumper(argv[1]);
        std::vector<Compilation> compilations;
        for (int i = 5; i < argc; ++i) {
            const std::string argument = argv[i];
            const std::size_t equals = argument.find('=');
            if (equals == std::string::npos)
                fail("'" + argument + "' is not NAME=CONFIG.json");
            compilations.push_back(compileConfiguration(
                argument.substr(0, equals), readConfiguration(folder, argument.substr(equals + 1)),
                dumper));
        }
        write(argv[4], argv[3], folder, compilations);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_phrase_tables: %s\n", e.what());
        return 1;
    }
    return 0;
}
