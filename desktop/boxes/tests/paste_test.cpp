// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes into the boxes from a clipboard whose owner never answers, and the boxes' own context
// menus. The X11 cases (a stopped owner, the middle click) are in tests/desktop/hung_clipboard.sh.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "desktop/boxes/byte_limited_line_edit.h"
#include "desktop/boxes/crlf_text_box.h"
#include "desktop/boxes/one_line_box.h"
#include "desktop/boxes/pasted_text.h"
#include "tests/support/gui_test_support.h"

namespace tessly {
namespace {

// The clipboard of a program that never answers. On X11 every question Qt puts to it (its list of
// formats, whether it has one, its data in one) waits Qt's clipboard timeout and brings back
// nothing; here each is counted instead.
class SilentOwner final : public QMimeData {
  public:
    explicit SilentOwner(int* questions) : questions_(questions) {}
    QStringList formats() const override {
        ++*questions_;
        return {};
    }
    bool hasFormat(const QString&) const override {
        ++*questions_;
        return false;
    }

  protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        ++*questions_;
        return {};
    }

  private:
    int* questions_;
};

// A box under test, with how to read its text and select all of it.
struct Box {
    const char* name;
    std::function<QWidget*()> make;
};

QString textOf(QWidget* box) {
    if (auto* lines = qobject_cast<CrLfTextBox*>(box))
        return lines->text();
    return qobject_cast<QLineEdit*>(box)->text();
}

void setTextOf(QWidget* box, const QString& text) {
    if (auto* lines = qobject_cast<CrLfTextBox*>(box)) {
        lines->setText(text);
        lines->selectAll();
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(box);
    line->setText(text);
    line->selectAll();
}

const Box kBoxes[] = {
    {"multi-line box", [] { return new CrLfTextBox(nullptr); }},
    {"one-line box", [] { return new OneLineBox(nullptr); }},
    {"byte-limited box", [] { return new ByteLimitedLineEdit(13, nullptr); }},
};

// The Paste entry of the context menu that a right click opens, triggered.
void pasteFromContextMenu(QWidget* box) {
    QWidget* target =
        qobject_cast<QPlainTextEdit*>(box) ? qobject_cast<QPlainTextEdit*>(box)->viewport() : box;
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QMenu* menu = box->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    if (!paste) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste"))
                paste = action;
        }
    }
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    delete menu;
}

// Every route reads an owner that never answers once at most, loses nothing, and the box goes on.
TEST(Paste, FromAnOwnerThatNeverAnswersLosesNothingAndAsksOnce) {
    struct Route {
        const char* name;
        std::function<void(QWidget*)> paste;
    };
    const Route routes[] = {
        {"Ctrl+V", [](QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](QWidget* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", pasteFromContextMenu},
    };
    for (const Box& kind : kBoxes) {
        std::unique_ptr<QWidget> box(kind.make());
        box->show();
        box->setFocus();
        for (const Route& route : routes) {
            setTextOf(box.get(), QStringLiteral("keep me"));
            int questions = 0;
            QApplication::clipboard()->setMimeData(new SilentOwner(&questions));
            route.paste(box.get());
            EXPECT_EQ(textOf(box.get()), QStringLiteral("keep me"))
                << kind.name << ", " << route.name;
            EXPECT_LE(questions, 1) << kind.name << ", " << route.name;
            // Still a box: typing replaces the selection.
            QTest::keyClicks(box.get(), QStringLiteral("x"));
            EXPECT_EQ(textOf(box.get()), QStringLiteral("x")) << kind.name << ", " << route.name;
        }
    }
}

// A drop of data that brings no text is refused; one that brings text goes in.
TEST(Paste, DropsBringTheirTextOrNothing) {
    for (const Box& kind : kBoxes) {
        std::unique_ptr<QWidget> box(kind.make());
        box->resize(200, 40);
        box->show();
        QWidget* target = qobject_cast<QPlainTextEdit*>(box.get())
                              ? qobject_cast<QPlainTextEdit*>(box.get())->viewport()
                              : box.get();
        const auto drop = [&](QMimeData* data) {
            const QPoint at(target->width() - 2, 5);
            QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropped);
        };
        setTextOf(box.get(), QStringLiteral("keep"));
        int questions = 0;
        SilentOwner silent(&questions);
        drop(&silent);
        EXPECT_EQ(textOf(box.get()), QStringLiteral("keep")) << kind.name;
        QMimeData text;
        text.setText(QStringLiteral("ab"));
        drop(&text);
        EXPECT_TRUE(textOf(box.get()).contains(QStringLiteral("ab"))) << kind.name;
    }
}

// The one-line box's own context menu offers what QLineEdit's does, each entry enabled alike.
TEST(Paste, OneLineBoxMenuMatchesQLineEdit) {
    const auto entries = [](QMenu* menu) {
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            shown << (action->isSeparator()
                          ? QStringLiteral("--")
                          : action->text() + (action->isEnabled() ? "" : " (off)"));
        }
        return shown;
    };
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    for (const bool readOnly : {false, true}) {
        QLineEdit plain;
        OneLineBox box(nullptr);
        for (QLineEdit* edit : {&plain, static_cast<QLineEdit*>(&box)}) {
            edit->setText(QStringLiteral("some text"));
            edit->setSelection(0, 4);
            edit->setReadOnly(readOnly);
            edit->show();
        }
        std::unique_ptr<QMenu> standard(plain.createStandardContextMenu());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                box.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&box, &event);
        QMenu* ours = box.findChild<QMenu*>();
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(entries(ours), entries(standard.get())) << "read-only " << readOnly;
        delete ours;
    }
}

// Each entry of the one-line box's menu does what it says.
TEST(Paste, OneLineBoxMenuEntriesAct) {
    OneLineBox box(nullptr);
    box.show();
    const auto choose = [&box](const char* entry) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                box.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&box, &event);
        QMenu* menu = box.findChild<QMenu*>();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(entry))
                action->trigger();
        }
        delete menu;
    };
    box.setText(QStringLiteral("hello world"));
    box.setSelection(6, 5);
    choose("edit-copy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("world"));
    choose("edit-delete");
    EXPECT_EQ(box.text(), QStringLiteral("hello "));
    // A deletion is an undo step of its own, as in QLineEdit: typing after it undoes apart.
    QTest::keyClicks(&box, QStringLiteral("x"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("hello "));
    choose("edit-paste");
    EXPECT_EQ(box.text(), QStringLiteral("hello world"));
    choose("edit-undo");
    EXPECT_EQ(box.text(), QStringLiteral("hello "));
    choose("edit-undo");
    EXPECT_EQ(box.text(), QStringLiteral("hello world"));
    choose("edit-redo");
    EXPECT_EQ(box.text(), QStringLiteral("hello "));
    choose("edit-redo");
    EXPECT_EQ(box.text(), QStringLiteral("hello world"));
    choose("edit-select-all");
    EXPECT_EQ(box.selectedText(), QStringLiteral("hello world"));
    choose("edit-cut");
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello world"));
}

// With data that answers, the reader gives the text, and nothing without a text format.
TEST(Paste, PastedTextReadsPlainTextAndAddresses) {
    QMimeData text;
    text.setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(pastedText(&text), QStringLiteral("a\r\nb"));
    QMimeData address;
    address.setUrls({QUrl(QStringLiteral("https://example.org/x"))});
    EXPECT_EQ(pastedText(&address), QStringLiteral("https://example.org/x"));
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    EXPECT_EQ(pastedText(&picture), QString());
    EXPECT_EQ(pastedText(nullptr), QString());
}

// A paste that did not complete says so under the box for a moment, inside the window, without
// taking the focus or the clicks; a second one shows the same note again, and it goes by itself.
TEST(Paste, NoticeThatTheClipboardDidNotAnswerShowsAndGoes) {
    struct Place {
        const char* name;
        QRect box;
    };
    // A box with room under it, and one at the window's bottom edge, where the note goes above.
    const Place places[] = {{"room below", QRect(10, 10, 200, 24)},
                            {"at the bottom", QRect(10, 170, 200, 24)}};
    for (const Place& place : places) {
        QWidget window;
        window.resize(240, 200);
        auto* box = new OneLineBox(&window);
        box->setGeometry(place.box);
        window.show();
        box->setFocus();
        sayClipboardDidNotAnswer(box);
        sayClipboardDidNotAnswer(box);
        const QList<QLabel*> notes = window.findChildren<QLabel*>(QLatin1String(kPasteNoticeName));
        ASSERT_EQ(notes.size(), 1) << place.name;
        QLabel* note = notes.front();
        EXPECT_TRUE(note->isVisible()) << place.name;
        EXPECT_TRUE(note->text().contains(QStringLiteral("剪贴板"))) << place.name;
        EXPECT_TRUE(window.rect().contains(note->geometry())) << place.name;
        EXPECT_FALSE(note->geometry().intersects(box->geometry())) << place.name;
        EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents)) << place.name;
        EXPECT_EQ(window.focusWidget(), box) << place.name;
        QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 10000);
        // The box still takes typing.
        QTest::keyClicks(box, QStringLiteral("ok"));
        EXPECT_EQ(box->text(), QStringLiteral("ok")) << place.name;
    }
}

}  // namespace
}  // namespace tessly
