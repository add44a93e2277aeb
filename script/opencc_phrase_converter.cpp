#include "script/phrase_converter.h"

#include <opencc/SimpleConverter.hpp>

#include <exception>
#include <utility>

namespace tessly {
namespace {

// Each direction's dictionaries (some 20 ms to load) load on its first conversion and stay; when
// they fail to load, every later conversion that way fails at once the same way.
class OpenccPhraseConverter final : public PhraseConverter {
  public:
    OpenccPhraseConverter(std::string toTraditionalConfig, std::string toSimplifiedConfig)
        : traditional_(std::move(toTraditionalConfig)),
          simplified_(std::move(toSimplifiedConfig)) {}

    std::string convert(const std::string& utf8, ScriptDirection direction) override {
        return converter(direction == ScriptDirection::ToTraditional ? traditional_ : simplified_)
            .Convert(utf8);
    }

  private:
    struct Direction {
        explicit Direction(std::string file) : config(std::move(file)) {}

        std::string config;
        std::unique_ptr<opencc::SimpleConverter> converter;
        std::exception_ptr failure;
    };

    static const opencc::SimpleConverter& converter(Direction& direction) {
        if (direction.failure)
            std::rethrow_exception(direction.failure);
        if (!direction.converter) {
            try {
                direction.converter = std::make_unique<opencc::SimpleConverter>(direction.config);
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
