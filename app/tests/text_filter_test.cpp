// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_filter.h"

#include <gtest/gtest.h>
#include <QLineEdit>

#include <new>
#include <sstream>

#include "converter/converter_window.h"
#include "converter/phrase_converter.h"
#include "desktop/crlf_text_box.h"
#include "desktop/tests/gui_test_support.h"
#include "nickname/nickname_window.h"
#include "signature/signature_window.h"
#include "text/utf8.h"

namespace tessly::filter {
namespace {

using testing::centreOf;
using testing::clickAt;
using testing::control;

// The status returned by run, with everything it wrote to each stream.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// String streams take the place of standard input, output and error.
Result runOn(Operation operation, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(operation, in, out, err);
    return {status, out.str(), err.str()};
}

std::string utf8Of(const QString& text) {
    return utf8::encode(text.toStdU16String());
}

// What the window shows after its button is clicked with `input` in its box.
template <class Window, class Box>
std::string throughWindow(const char* button, const QString& input) {
    // A new desktop and window for each call, so every input starts from the window's designed
    // state.
    testing::FakeDesktop desktop;
    Window window(desktop);
    window.show();
    // Both forms used here name their text box "Text1".
    control<Box>(&window, "Text1")->setText(input);
    clickAt(&window, centreOf(&window, button));
    return utf8Of(control<Box>(&window, "Text1")->text());
}

// The inputs cover plain text, phrases, leading, trailing and doubled spaces, traditional
// characters, an empty line, and a character beyond the Basic Multilingual Plane, which UTF-16
// holds as a surrogate pair.
const QString kInputs[] = {
    QStringLiteral("个性签名"),
    QStringLiteral("头发 干杯 签名"),
    QStringLiteral("  a  b  "),
    QStringLiteral("國語 簡體"),
    QString(),
    QString::fromUtf8("表情\U0001F600\u3000"),
};

// For each operation, the filter's output line must equal what the matching window shows after its
// button is clicked.
TEST(TextFilter, EachLineComesOutAsTheWindowsWouldWriteIt) {
    struct Row {
        Operation operation;
        std::string (*window)(const char*, const QString&);
        const char* button;
    };
    const Row rows[] = {
        {Operation::Spaces, throughWindow<Form5, QLineEdit>, "Label3"},
        {Operation::Symbols, throughWindow<Form5, QLineEdit>, "Label4"},
        {Operation::Traditional, throughWindow<Form5, QLineEdit>, "Label6"},
        {Operation::Martian, throughWindow<Form5, QLineEdit>, "Label5"},
        {Operation::Simplified, throughWindow<Form8, CrLfTextBox>, "Label2"},
    };
    for (const Row& row : rows) {
        std::string input;
        std::string expected;
        // Input and expected output are built side by side, with each line ending in "\n".
        for (const QString& line : kInputs) {
            input += utf8Of(line) + "\n";
            expected += row.window(row.button, line) + "\n";
        }
        const Result result = runOn(row.operation, input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, expected) << row.button;
    }
}

TEST(TextFilter, NicknameGivesTheSixStylesAsCopyAllDoes) {
    testing::FakeDesktop desktop;
    // The input keeps its leading and trailing spaces; the clipboard after copy-all is the
    // reference.
    Form4 window(desktop);
    window.show();
    control<QLineEdit>(&window, "Text1")->setText(QStringLiteral(" a "));
    clickAt(&window, centreOf(&window, "Label2"));  // generate
    clickAt(&window, centreOf(&window, "Label3"));  // copy all
    // A CR LF input line gets CR LF between its styles, as the clipboard does.
    EXPECT_EQ(runOn(Operation::Nickname, " a \r\n").out, utf8Of(desktop.clipboard.last()) + "\r\n");
}

TEST(TextFilter, LineEndingsAreKeptAndTheLastLineMayHaveNone) {
    // Three lines ending in CR LF, in LF and in nothing come out with the same endings. Empty
    // input gives empty output, and two empty lines stay two empty lines.
    EXPECT_EQ(runOn(Operation::Martian, "的\r\n一\n国").out, "哋\r\n①\n國");
    EXPECT_EQ(runOn(Operation::Martian, "").out, "");
    EXPECT_EQ(runOn(Operation::Spaces, "\n\n").out, "\n\n");
}

TEST(TextFilter, MalformedUtf8StopsBeforeTheBadLineAndSaysWhere) {
    const Result result = runOn(Operation::Martian, "的\nok\xC0\xAF\n一\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "哋\n");
    EXPECT_NE(result.err.find("line 2, byte 3"), std::string::npos) << result.err;
}

// A phrase converter that has no memory left.
class NoMemory final : public PhraseConverter {
  public:
    // Fails on every call, so the conversion has to fall back to the character table.
    std::u16string convert(std::u16string_view, ScriptDirection) override {
        throw std::bad_alloc();
    }
};

TEST(TextFilter, SaysOnceWhenTheCharacterTableAnswersAlone) {
    NoMemory noMemory;
    // Both a missing converter and a failing one must still give the table's result and a single
    // warning.
    PhraseConverter* const converters[] = {nullptr, &noMemory};
    for (PhraseConverter* phrases : converters) {
        std::istringstream in("QQ 2011\n头发\n干杯\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(run(Operation::Traditional, in, out, err, phrases), 0);
        EXPECT_EQ(out.str(), "QQ 2011\n頭發\n幹杯\n");
        const std::string said = err.str();
        EXPECT_EQ(said.find("line 2: the character table answered alone"), 13u) << said;
        // Searching from index 1 skips the first prefix, so any further find would be a second
        // message.
        EXPECT_EQ(said.find("tessly-text", 1), std::string::npos)
            << "said more than once: " << said;
    }
    // Only when a phrase converter is built in: whole phrases convert differently from the table,
    // and nothing is reported.
    if (builtInPhraseConverter() != nullptr) {
        const Result result = runOn(Operation::Traditional, "头发\n干杯\n");
        EXPECT_EQ(result.out, "頭髮\n乾杯\n");
        EXPECT_EQ(result.err, "");
    }
}

TEST(TextFilter, OperationsAreFoundByName) {
    for (const OperationInfo& info : kOperations) {
        EXPECT_EQ(operationNamed(info.name), info.operation);
    }
    // Matching is exact, so a capitalised name or an empty one finds nothing.
    EXPECT_FALSE(operationNamed("Martian").has_value());
    EXPECT_FALSE(operationNamed("").has_value());
}

}  // namespace
}  // namespace tessly::filter
