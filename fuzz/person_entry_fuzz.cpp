// libFuzzer target for the name filter: every code point, valid or not, goes
// through FilterNameKey, and the same input is pasted into a real name box
// and typed into it key by key. Only capital letters and blanks may end up
// in the box; the message is shown once for a refused paste and once for
// each refused key. Text set on the box directly, as a screen reader sets
// it, ends the same as the paste and is reported once, a moment later.
#include <QApplication>
#include <QKeyEvent>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "formkit/message_boxes.h"
#include "formkit/name_box.h"
#include "signs/person_entry.h"

namespace {

class CountedMessages final : public kinlume::MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        ++shown;
        return QMessageBox::Ok;
    }
    int shown = 0;
};

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsNameCharacter(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' '); }

void CheckFilter(char32_t code) {
    const std::optional<char32_t> passed = kinlume::FilterNameKey(code);
    const bool small = code >= U'a' && code <= U'z';
    const bool capital = code >= U'A' && code <= U'Z';
    const bool passes = small || capital || code == U' ' || code == U'\r' || code == U'\b';
    Require(passed.has_value() == passes);
    if (!passed) return;
    Require(*passed == (small ? code - 32 : code));
    Require(kinlume::FilterNameKey(*passed) == passed);
}

QApplication* application = nullptr;
CountedMessages* messages = nullptr;
kinlume::NameBox* box = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the life of the process: destroying the application among
    // the exit handlers would outlive Qt's own globals.
    application = new QApplication(*argc, *argv);
    messages = new CountedMessages;
    box = new kinlume::NameBox(QStringLiteral("txtName"), *messages, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Raw 32-bit values first, including ones that are no character at all.
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        char32_t code = 0;
        std::memcpy(&code, data + at, 4);
        CheckFilter(code);
    }

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString expected;
    bool refused = false;
    for (const char32_t code : text.toUcs4()) {
        CheckFilter(code);
        const auto passed = kinlume::FilterNameKey(code);
        if (passed && *passed != U'\r' && *passed != U'\b')
            expected.append(QChar(static_cast<char16_t>(*passed)));
        else
            refused = true;
    }

    // Pasted in one piece. Setting the text also drops the box's undo
    // history, which would otherwise grow with every input.
    box->setText(QString());
    messages->shown = 0;
    box->InsertFiltered(text);
    Require(box->text() == expected.left(box->maxLength()));
    Require(messages->shown == (refused ? 1 : 0));

    // Set in one piece, as a screen reader or the program sets it.
    box->setText(QString());
    messages->shown = 0;
    box->setText(text);
    if (text.size() <= box->maxLength()) Require(box->text() == expected);
    for (const QChar c : box->text()) Require(IsNameCharacter(c));
    QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
    Require(messages->shown == (refused ? 1 : 0));

    // Typed one character at a time.
    box->setText(QString());
    for (const char32_t code : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&code, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
    }
    for (const QChar c : box->text()) Require(IsNameCharacter(c));
    return 0;
}
