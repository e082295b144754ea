// The profile boxes keep their texts from being copied out of the program
// and leave everything else on the clipboard alone. Runs both on the
// offscreen platform and on a real X server, where the clipboard has owners
// and a selection.
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QtTest>

#include "formkit/clipboard_guard.h"
#include "formkit/profile_box.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

class ClipboardGuardTest : public QObject {
    Q_OBJECT
private:
    void MoveOver(ProfileBox* box) { MovePointer(box->viewport()); }
    QClipboard* clipboard() { return QApplication::clipboard(); }

private slots:
    void init() { clipboard()->clear(); }
    void unrelatedTextIsKept();
    void copiedProfileTextIsClearedByThePointer();
    void selectionMadeWithTheMouseIsCleared();
    void settingATextClearsCopiedProfileText();
};

void ClipboardGuardTest::unrelatedTextIsKept() {
    ClipboardGuard guard;
    ProfileBox box(QStringLiteral("txtYourProfile"), guard, nullptr);
    box.SetProfile("A profile paragraph.");
    box.show();
    clipboard()->setText(QStringLiteral("copied in another program"));
    QTRY_COMPARE(clipboard()->text(), QStringLiteral("copied in another program"));
    for (int i = 0; i < 100; ++i) MoveOver(&box);
    box.SetProfile("Another paragraph.");
    QCOMPARE(clipboard()->text(), QStringLiteral("copied in another program"));
}

void ClipboardGuardTest::copiedProfileTextIsClearedByThePointer() {
    ClipboardGuard guard;
    ProfileBox yours(QStringLiteral("txtYourProfile"), guard, nullptr);
    ProfileBox other(QStringLiteral("txtYourSiblingProfile"), guard, nullptr);
    yours.SetProfile("Your own profile paragraph.");
    yours.show();
    other.show();
    yours.selectAll();
    yours.copy();
    QTRY_COMPARE(clipboard()->text(), QStringLiteral("Your own profile paragraph."));
    // Copied with the keyboard, it lasts until the pointer moves over any profile box.
    MoveOver(&other);
    QTRY_VERIFY(clipboard()->text().isEmpty());
}

void ClipboardGuardTest::selectionMadeWithTheMouseIsCleared() {
    if (!clipboard()->supportsSelection()) QSKIP("this platform has no selection");
    ClipboardGuard guard;
    const auto shown = ShowProfileBox("txtFatherProfile", guard, "Paragraph to select with the mouse.");
    ProfileBox& box = *shown;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    clipboard()->setText(QStringLiteral("kept"), QClipboard::Clipboard);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QTRY_VERIFY(clipboard()->text(QClipboard::Selection).isEmpty());
    QCOMPARE(clipboard()->text(QClipboard::Clipboard), QStringLiteral("kept"));
}

void ClipboardGuardTest::settingATextClearsCopiedProfileText() {
    ClipboardGuard guard;
    ProfileBox box(QStringLiteral("txtMotherProfile"), guard, nullptr);
    box.SetProfile("First paragraph.");
    box.selectAll();
    box.copy();
    QTRY_VERIFY(!clipboard()->text().isEmpty());
    box.SetProfile("Second paragraph.");
    QTRY_VERIFY(clipboard()->text().isEmpty());
    // A sign with no text leaves the box as it was.
    box.SetProfile(std::nullopt);
    QCOMPARE(box.toPlainText(), QStringLiteral("Second paragraph."));
}

QTEST_MAIN(ClipboardGuardTest)
#include "clipboard_guard_test.moc"
