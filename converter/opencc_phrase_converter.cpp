// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/phrase_converter.h"

#include <opencc/Config.hpp>
#include <opencc/Converter.hpp>
#include <opencc/Exception.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace tessly {
namespace {

// OpenCC's own exceptions are no std::exception: they leave here as one, as callers expect.
template <class Step>
auto translatingExceptions(Step step) {
    try {
        return step();
    } catch (const opencc::Exception& e) {
        throw std::runtime_error(e.what());
    }
}

// OpenCC looks for a configuration's dictionaries in the working folder before the
// configuration's own, so a file of that name wherever the program was started would be read. Each
// dictionary is named by full path, in the configuration's folder, before OpenCC sees it.
opencc::ConverterPtr loadConfiguration(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the OpenCC configuration " + file);
    std::ostringstream json;
    json << in.rdbuf();
    const std::string folder = std::filesystem::path(file).parent_path().string() + "/";
    static const std::regex bareName(R"re("file"(\s*):(\s*)"([^"/]))re");
    const std::string named =
        std::regex_replace(json.str(), bareName, "\"file\"$1:$2\"" + folder + "$3");
    return translatingExceptions([&] { return opencc::Config().NewFromString(named, folder); });
}

// Each direction's dictionaries (some 20 ms to load) load on its first conversion and stay; when
// they fail to load, every later conversion that way fails at once the same way.
class OpenccPhraseConverter final : public PhraseConverter {
  public:
    OpenccPhraseConverter(std::string toTraditionalConfig, std::string toSimplifiedConfig)
        : traditional_(std::move(toTraditionalConfig)),
          simplified_(std::move(toSimplifiedConfig)) {}

    std::string convert(const std::string& utf8, ScriptDirection direction) override {
        const opencc::Converter& phrases =
            converter(direction == ScriptDirection::ToTraditional ? traditional_ : simplified_);
        return translatingExceptions([&] { return phrases.Convert(utf8); });
    }

  private:
    struct Direction {
        explicit Direction(std::string file) : config(std::move(file)) {}

        std::string config;
        opencc::ConverterPtr converter;
        std::exception_ptr failure;
    };

    static const opencc::Converter& converter(Direction& direction) {
        if (direction.failure)
            std::rethrow_exception(direction.failure);
        if (!direction.converter) {
            try {
                direction.converter = loadConfiguration(direction.config);
            } catch (...) {
                direction.failure = std::current_exception();
                throw;
            }
        }
        return *direction.converter;
    }

    Direction traditional_;
    Direction simplified_;
};

}  // namespace

std::unique_ptr<PhraseConverter> openccPhraseConverter(std::string toTraditionalConfig,
                                                       std::string toSimplifiedConfig) {
    return std::make_unique<OpenccPhraseConverter>(std::move(toTraditionalConfig),
                                                   std::move(toSimplifiedConfig));
}

PhraseConverter* builtInPhraseConverter() {
    // Taiwan standard, the spelling of the character table.
    static const std::unique_ptr<PhraseConverter> converter = openccPhraseConverter(
        TESSLY_OPENCC_DATA_DIR "/s2tw.json", TESSLY_OPENCC_DATA_DIR "/tw2s.json");
    return converter.get();
}

}  // namespace tessly
