// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/qt_translations.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "desktop/boxes/byte_limited_line_edit.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/one_line_box.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// The texts of the context menu that a right click on `target` opens, as the menu shows them.
QStringList menuTexts(QWidget* target) {
    const QPoint at(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    menu->close();
    return texts;
}

// What a reader sees of an entry: no shortcut after the tab, no mnemonic ("撤销(&U)", "&Undo").
QStringList words(QStringList texts) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    for (QString& text : texts)
        text = text.section(u'\t', 0, 0).remove(mnemonic);
    return texts;
}

// The program's translations, installed in the language of the locale set for the test, taken out
// again when it ends.
class QtTranslationsTest : public ::testing::Test {
  protected:
    ~QtTranslationsTest() override {
        uninstall();
        QLocale::setDefault(QLocale::system());
    }
    void install(const char* locale) {
        uninstall();
        QLocale::setDefault(locale ? QLocale(QString::fromLatin1(locale)) : QLocale::system());
        translator_.reset(installQtTranslations());
    }
    bool installed() const { return translator_ != nullptr; }

  private:
    void uninstall() {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    std::unique_ptr<QTranslator> translator_;
};

TEST_F(QtTranslationsTest, EveryBoxMenuReadsInTheUsersLanguage) {
    // The test runs with LANG=zh_CN.UTF-8, as on a mainland Chinese desktop.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("zh_CN"));
    // Qt's simplified catalogue writes Undo as 撤消, the older form of 撤销.
    const QStringList simplified = {QStringLiteral("撤消"), QStringLiteral("重做"),
                                    QStringLiteral("剪切"), QStringLiteral("复制"),
                                    QStringLiteral("粘贴"), QStringLiteral("删除"),
                                    QStringLiteral("全选")};
    const QStringList traditional = {QStringLiteral("復原"),    QStringLiteral("重做"),
                                     QStringLiteral("剪下"),    QStringLiteral("複製"),
                                     QStringLiteral("貼上"),    QStringLiteral("刪除"),
                                     QStringLiteral("全部選擇")};
    const QStringList english = {QStringLiteral("Undo"),      QStringLiteral("Redo"),
                                 QStringLiteral("Cut"),       QStringLiteral("Copy"),
                                 QStringLiteral("Paste"),     QStringLiteral("Delete"),
                                 QStringLiteral("Select All")};
    struct Case {
        const char* locale;  // nullptr: the system's, from LANG
        const QStringList& expected;
    };
    const Case cases[] = {
        {nullptr, simplified},  {"zh_CN", simplified},  {"zh_SG", simplified},
        {"zh_TW", traditional}, {"zh_HK", traditional}, {"zh_MO", traditional},
        {"en_US", english},
    };
    QWidget window;
    const QList<QLineEdit*> ours = {new OneLineBox(&window), new ByteLimitedLineEdit(13, &window)};
    auto* qtOwn = new QLineEdit(&window);
    auto* lines = new CrLfTextBox(&window);
    for (QLineEdit* box : ours + QList<QLineEdit*>{qtOwn})
        box->setText(QStringLiteral("个性签名"));
    lines->setText(QStringLiteral("个性签名"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        const char* name = c.locale ? c.locale : "LANG";
        install(c.locale);
        EXPECT_EQ(installed(), c.expected != english) << name;
        for (QLineEdit* box : ours) {
            box->selectAll();
            EXPECT_EQ(words(menuTexts(box)), c.expected) << name;
            // Character for character the line edit's own menu, shortcuts included.
            qtOwn->selectAll();
            EXPECT_EQ(menuTexts(box), menuTexts(qtOwn)) << name;
        }
        EXPECT_EQ(words(menuTexts(lines->viewport())), c.expected) << name;
    }
    // The program goes on answering once every menu closed.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tessly
