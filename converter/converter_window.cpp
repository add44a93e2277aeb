// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/converter_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "converter/script_mapping.h"
#include "desktop/fonts.h"
#include "desktop/site.h"

namespace tessly {
namespace {

// The drawn title strip, by which the user drags the frameless window.
constexpr int kTitleStripHeight = 44;

void convert(CrLfTextBox* box, ScriptDirection direction) {
    // Mapped straight from the box's text, without a copy: the box may hold megabytes.
    const QString text = box->text();
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    box->setText(QString::fromStdU16String(mapScript(view, direction)));
}

}  // namespace

Form8::Form8(Desktop& desktop)
    : SkinnedWindow(WindowKind::Converter, {642, 450}, QStringLiteral(":/skins/form8.svg"),
                    site::titleWith(u"繁体字转换器")),
      desktop_(desktop) {
    Text1 = addControl<CrLfTextBox>("Text1", {28, 67, 589, 315});
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFont(verdanaFont());
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Label7 reaches past the right edge; the window clips it to its inside part.
    static constexpr HotSpot<Form8> kHotSpots[] = {
        {&Form8::Label2, "Label2", {25, 399, 81, 33}, u"转简体", &Form8::Label2_Click},
        {&Form8::Label3, "Label3", {130, 399, 81, 33}, u"转繁体", &Form8::Label3_Click},
        {&Form8::Label4, "Label4", {236, 399, 81, 33}, u"复制", &Form8::Label4_Click},
        {&Form8::Label5, "Label5", {341, 400, 81, 33}, u"清空", &Form8::Label5_Click},
        {&Form8::Label6, "Label6", {490, 397, 149, 47}, u"ZIzododa", &Form8::Label6_Click},
        {&Form8::Label8, "Label8", {571, 1, 32, 23}, u"\u2212", &Form8::Label8_Click},
        {&Form8::Label7, "Label7", {614, 3, 81, 33}, u"\u00D7", &Form8::Label7_Click},
    };
    addHotSpots(kHotSpots);

    Text1->installEventFilter(this);
    Form_Load();
    Text1->setFocus();
}

void Form8::Form_Load() {
    Text1->setText(QStringLiteral("请输入需要转换的文字"));
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            Text1_GotFocus();
        } else if (event->type() == QEvent::KeyPress) {
            // Every typed character is reported, then goes on to the box untouched.
            for (QChar key : static_cast<QKeyEvent*>(event)->text())
                Text1_KeyPress(key);
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void Form8::mousePressEvent(QMouseEvent* event) {
    // Presses on the hot spots and the box go to them; this is the bare skin.
    if (event->button() == Qt::LeftButton && event->position().y() < kTitleStripHeight &&
        windowHandle()) {
        windowHandle()->startSystemMove();
    }
    SkinnedWindow::mousePressEvent(event);
}

void Form8::Text1_GotFocus() {
    Text1->selectAll();
}

void Form8::Text1_KeyPress(QChar key) {
    if (key == QChar(1))  // Ctrl+A
        Text1->selectAll();
}

void Form8::Label2_Click() {
    convert(Text1, ScriptDirection::ToSimplified);
}

void Form8::Label3_Click() {
    convert(Text1, ScriptDirection::ToTraditional);
}

void Form8::Label4_Click() {
    desktop_.replaceClipboardText(Text1->text());
}

void Form8::Label5_Click() {
    Text1->setText(QString());
}

void Form8::Label6_Click() {
    desktop_.openSitePage("");
}

void Form8::Label7_Click() {
    hideWindow(this);
}

void Form8::Label8_Click() {
    showMinimized();
}

}  // namespace tessly
