// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_filter.h"

#include <gtest/gtest.h>
#include <QLineEdit>

#include <algorithm>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "converter/converter_window.h"
#include "converter/word_by_word.h"
#include "desktop/boxes/crlf_text_box.h"
#include "nickname/nickname_window.h"
#include "signature/signature_window.h"
#include "tests/support/gui_test_support.h"
#include "text/utf8.h"

namespace tessly::filter {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

struct Result {
    bool wellFormed;
    std::string out;
    std::optional<Malformed> malformed;
    std::optional<std::size_t> tableAloneLine;
};

// The whole input in one piece, or in pieces of `piece` bytes.
Result runOn(Operation operation, std::string_view input, std::size_t piece = 0,
             script::WordByWord* phrases = script::compiledWordByWord()) {
    std::string out;
    LineFilter filter(
        operation,
        [&out](std::string_view bytes) {
            out += bytes;
            return true;
        },
        phrases);
    bool wellFormed = true;
    for (std::size_t at = 0; wellFormed && at < input.size(); at += piece ? piece : input.size())
        wellFormed = filter.feed(input.substr(at, piece ? piece : input.size()));
    wellFormed = wellFormed && filter.finish();
    return {wellFormed, out, filter.malformed(), filter.tableAloneLine()};
}

std::string utf8Of(const QString& text) {
    return utf8::encode(text.toStdU16String());
}

// What the window shows after its button is clicked with `input` in its box.
template <class Window, class Box>
std::string throughWindow(const char* button, const QString& input) {
    testing::FakeDesktop desktop;
    Window window(desktop);
    window.show();
    control<Box>(&window, Window::kBox)->setText(input);
    clickAt(&window, centreOf(&window, button));
    return utf8Of(control<Box>(&window, Window::kBox)->text());
}

const QString kInputs[] = {
    QStringLiteral("个性签名"),
    QStringLiteral("头发 干杯 签名"),
    QStringLiteral("  a  b  "),
    QStringLiteral("國語 簡體"),
    QString(),
    QString::fromUtf8("表情\U0001F600\u3000"),
};

TEST(TextFilter, EachLineComesOutAsTheWindowsWouldWriteIt) {
    struct Row {
        Operation operation;
        std::string (*window)(const char*, const QString&);
        const char* button;
    };
    const Row rows[] = {
        {Operation::Spaces, throughWindow<SignatureWindow, QLineEdit>, SignatureWindow::kAddSpaces},
        {Operation::Symbols, throughWindow<SignatureWindow, QLineEdit>,
         SignatureWindow::kAddSymbols},
        {Operation::Traditional, throughWindow<SignatureWindow, QLineEdit>,
         SignatureWindow::kToTraditional},
        {Operation::Martian, throughWindow<SignatureWindow, QLineEdit>,
         SignatureWindow::kToMartian},
        {Operation::Simplified, throughWindow<ConverterWindow, CrLfTextBox>,
         ConverterWindow::kToSimplified},
    };
    for (const Row& row : rows) {
        std::string input;
        std::string expected;
        for (const QString& line : kInputs) {
            input += utf8Of(line) + "\n";
            expected += row.window(row.button, line) + "\n";
        }
        const Result result = runOn(row.operation, input);
        EXPECT_TRUE(result.wellFormed);
        EXPECT_EQ(result.out, expected) << row.button;
    }
}

TEST(TextFilter, NicknameGivesTheSixStylesAsCopyAllDoes) {
    testing::FakeDesktop desktop;
    NicknameWindow window(desktop);
    window.show();
    control<QLineEdit>(&window, NicknameWindow::kBox)->setText(QStringLiteral(" a "));
    clickAt(&window, centreOf(&window, NicknameWindow::kGenerate));
    clickAt(&window, centreOf(&window, NicknameWindow::kCopyAll));
    // A CR LF input line gets CR LF between its styles, as the clipboard does.
    EXPECT_EQ(runOn(Operation::Nickname, " a \r\n").out, utf8Of(desktop.clipboard.last()) + "\r\n");
}

// An input and what the filter writes for it.
struct Row {
    Operation operation;
    std::string_view input;
    std::string_view output;
};

TEST(TextFilter, LfCrLfAndLoneCrEndLinesAndEachLineKeepsItsOwn) {
    const Row rows[] = {
        {Operation::Martian, "的\r\n一\n国", "哋\r\n①\n國"},
        {Operation::Martian, "", ""},
        {Operation::Spaces, "\n\n", "\n\n"},
        {Operation::Spaces, "ab\rcd\r", "a b\rc d\r"},
        {Operation::Spaces, "ab\r\rcd\n\r\nef", "a b\r\rc d\n\r\ne f"},
        {Operation::Spaces, "\r", "\r"},
        {Operation::Symbols, "a\rb", "↗℡a╰☆\r↗℡b╰☆"},
    };
    for (const Row& row : rows) {
        // Whole, and byte by byte, so a CR LF is also seen split between two pieces.
        for (const std::size_t piece : {std::size_t{0}, std::size_t{1}}) {
            const Result result = runOn(row.operation, row.input, piece);
            EXPECT_TRUE(result.wellFormed);
            EXPECT_EQ(result.out, row.output) << row.input << " in pieces of " << piece;
        }
    }
    // The six styles of a line go one per line, each ended as the line is.
    std::string styles = runOn(Operation::Nickname, "a\n").out;
    EXPECT_EQ(std::ranges::count(styles, '\n'), 6) << styles;
    std::ranges::replace(styles, '\n', '\r');
    EXPECT_EQ(runOn(Operation::Nickname, "a\r", 1).out, styles);
}

TEST(TextFilter, LoneCrLinesComeOutAsTheConverterWritesThem) {
    // The converter's box gives back every line break as CR LF; the filter keeps the CR.
    const QString input = QStringLiteral("头发\r干杯\r签名");
    const std::string window =
        throughWindow<ConverterWindow, CrLfTextBox>(ConverterWindow::kToTraditional, input);
    std::string expected = window;
    for (std::size_t at = 0; (at = expected.find("\r\n", at)) != std::string::npos; ++at)
        expected.erase(at + 1, 1);
    EXPECT_EQ(runOn(Operation::Traditional, utf8Of(input)).out, expected);
    EXPECT_EQ(std::ranges::count(window, '\n'), 2) << window;
}

TEST(TextFilter, MalformedUtf8StopsBeforeTheBadLineAndSaysWhere) {
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        const Result result = runOn(Operation::Martian, "的\rok\xC0\xAF\n一\n", piece);
        EXPECT_FALSE(result.wellFormed);
        EXPECT_EQ(result.out, "哋\r");
        EXPECT_EQ(result.malformed, (Malformed{2, 3}));
    }
    // Lines converted together before the bad one count as many lines as they hold.
    for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{17}}) {
        const Result result = runOn(Operation::Traditional, "ab\n头发\r干杯\n签\xC0\xAF\n", piece);
        EXPECT_FALSE(result.wellFormed);
        EXPECT_EQ(result.out, "ab\n頭髮\r乾杯\n");
        EXPECT_EQ(result.malformed, (Malformed{4, 4})) << "in pieces of " << piece;
    }
    // A sequence cut short by the end of its line is malformed too, at its first byte.
    EXPECT_EQ(runOn(Operation::Martian, "\xE7\x9A\r\x84").malformed, (Malformed{1, 1}));
}

// A word-by-word conversion that has no memory left.
class NoMemory final : public script::WordByWord {
  public:
    std::u16string convert(std::u16string_view, script::Direction) override {
        throw std::bad_alloc();
    }
};

TEST(TextFilter, TellsTheFirstLineWhereTheCharacterTableAnswersAlone) {
    NoMemory noMemory;
    script::WordByWord* const converters[] = {nullptr, &noMemory};
    for (script::WordByWord* phrases : converters) {
        const Result result = runOn(Operation::Traditional, "QQ 2011\n头发\n干杯\n", 0, phrases);
        EXPECT_EQ(result.out, "QQ 2011\n頭發\n幹杯\n");
        EXPECT_EQ(result.tableAloneLine, std::optional<std::size_t>(2));
    }
    if (script::compiledWordByWord() != nullptr) {
        const Result result = runOn(Operation::Traditional, "头发\n干杯\n");
        EXPECT_EQ(result.out, "頭髮\n乾杯\n");
        EXPECT_EQ(result.tableAloneLine, std::nullopt);
    }
}

// The script mappings take the whole lines of a piece as one text: what comes out is still each
// line mapped alone with its own ending, whatever the lines hold (words whose conversion moves the
// text, characters GBK lacks, NULs, emoji, every kind of line ending) and however the input is cut.
TEST(TextFilter, LinesMappedTogetherComeOutAsEachAlone) {
    if (script::compiledWordByWord() == nullptr)
        GTEST_SKIP() << "built without the word-by-word tables";
    const std::u16string_view pieces[] = {
        u"头发", u"干杯", u"签名", u"著於梨華",   u"乾隆", u"輗", u"軏",
        u"鲃",   u"朱鹮", u"复𫗧", u"\U0001F600", u"QQ",   u" ",  std::u16string_view(u"\0", 1),
        u"\n",   u"\r\n", u"\r"};
    std::minstd_rand random(11);
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        for (std::size_t n = random() % 80; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        const std::string input = utf8::encode(text);
        SCOPED_TRACE(input);
        for (const auto& [operation, direction] :
             {std::pair(Operation::Traditional, script::Direction::ToTraditional),
              std::pair(Operation::Simplified, script::Direction::ToSimplified)}) {
            std::string expected;
            for (std::size_t pos = 0; pos < text.size();) {
                const std::size_t end = std::min(text.find_first_of(u"\r\n", pos), text.size());
                std::u16string line = text.substr(pos, end - pos);
                script::mapInPlace(script::compiledWordByWord(), line, direction);
                const std::size_t next =
                    end + (end < text.size()) + (text.substr(end, 2) == u"\r\n");
                expected += utf8::encode(line) + utf8::encode(text.substr(end, next - end));
                pos = next;
            }
            for (const std::size_t piece :
                 {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{random() % 64 + 2}}) {
                const Result result = runOn(operation, input, piece);
                EXPECT_TRUE(result.wellFormed);
                ASSERT_EQ(result.out, expected) << "in pieces of " << piece;
            }
        }
    }
}

// A write that fails stops the filter at once: nothing more is converted or written.
TEST(TextFilter, StopsAtTheFirstFailedWrite) {
    std::vector<std::string> writes;
    LineFilter filter(Operation::Martian, [&writes](std::string_view bytes) {
        writes.emplace_back(bytes);
        return writes.size() < 2;
    });
    EXPECT_TRUE(filter.feed("的\n一\n"));
    EXPECT_FALSE(filter.feed("国\n"));
    EXPECT_FALSE(filter.feed("的\n"));
    EXPECT_FALSE(filter.finish());
    EXPECT_EQ(writes, (std::vector<std::string>{"哋\n①\n", "國\n"}));
    EXPECT_EQ(filter.malformed(), std::nullopt);
}

// What each feed() writes before it returns: the results of the lines it completes, together.
std::vector<std::string> writesPerFeed(Operation operation,
                                       const std::vector<std::string_view>& pieces) {
    std::vector<std::string> writes;
    std::vector<std::string> perFeed;
    LineFilter filter(operation, [&writes](std::string_view bytes) {
        writes.emplace_back(bytes);
        return true;
    });
    for (const std::string_view piece : pieces) {
        writes.clear();
        EXPECT_TRUE(filter.feed(piece));
        EXPECT_LE(writes.size(), 1u) << piece;
        perFeed.push_back(writes.empty() ? "-" : writes.front());
    }
    writes.clear();
    EXPECT_TRUE(filter.finish());
    perFeed.push_back(writes.empty() ? "-" : writes.front());
    return perFeed;
}

TEST(TextFilter, WritesTheLinesOfEachPieceTogetherBeforeTakingTheNext) {
    using Writes = std::vector<std::string>;
    EXPECT_EQ(writesPerFeed(Operation::Traditional, {"头发\n干杯\r\n签名\r", "\n"}),
              (Writes{"頭髮\n乾杯\r\n", "簽名\r\n", "-"}));
    EXPECT_EQ(writesPerFeed(Operation::Traditional, {"头", "发\n干", "杯", "\n", "签名"}),
              (Writes{"-", "頭髮\n", "-", "乾杯\n", "-", "簽名"}));
    EXPECT_EQ(writesPerFeed(Operation::Martian, {"的\r", "一\r", ""}),
              (Writes{"-", "哋\r", "-", "①\r"}));
}

// A byte-order mark at the very start is written as it came, before the first line's result, and
// the first line is what follows it; anywhere else it is a character of its line.
TEST(TextFilter, KeepsALeadingByteOrderMarkAsItCame) {
    const Row rows[] = {
        {Operation::Traditional, "\xEF\xBB\xBF头发😀한글\n", "\xEF\xBB\xBF頭髮😀한글\n"},
        {Operation::Simplified, "\xEF\xBB\xBF頭髮\n\xEF\xBB\xBF頭髮",
         "\xEF\xBB\xBF头发\n\xEF\xBB\xBF头发"},
        {Operation::Spaces,
         "\xEF\xBB\xBF"
         "ab\n",
         "\xEF\xBB\xBF"
         "a b\n"},
        {Operation::Spaces,
         "ab\n\xEF\xBB\xBF"
         "ab",
         "a b\n\xEF\xBB\xBF a b"},
        {Operation::Symbols, "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        {Operation::Symbols, "\xEF\xBB\xBF\n", "\xEF\xBB\xBF↗℡╰☆\n"},
        {Operation::Martian, "\xEF\xBB", ""},
    };
    for (const Row& row : rows) {
        for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
            const Result result = runOn(row.operation, row.input, piece);
            EXPECT_EQ(result.out, row.output) << row.input << " in pieces of " << piece;
        }
    }
    // A mark cut short is no mark: the first line is malformed from its first byte.
    EXPECT_EQ(runOn(Operation::Martian, "\xEF\xBB", 1).malformed, (Malformed{1, 1}));
    EXPECT_EQ(runOn(Operation::Martian, "\xEF\xBB\xBF\xBF\n").malformed, (Malformed{1, 1}));
}

TEST(TextFilter, OperationsAreFoundByName) {
    for (const OperationInfo& info : kOperations) {
        EXPECT_EQ(operationNamed(info.name), info.operation);
    }
    EXPECT_FALSE(operationNamed("Martian").has_value());
    EXPECT_FALSE(operationNamed("").has_value());
}

}  // namespace
}  // namespace tessly::filter
