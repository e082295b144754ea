// The start-up benchmark's floor window draws Kinlume's first frame from the
// record the main window writes of itself: every pixel the same, at the
// sizes of a large screen, a laptop's and the benchmark's own, in a light and
// a dark colour scheme (and at 150 %, where the suite runs it again scaled).
// If the main window gains something the record does not write down, or the
// floor draws a line differently, the two stop agreeing here.
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/first_frame.h"
#include "app/first_frame_record.h"
#include "app/main_window.h"
#include "app/program_style.h"
#include "bench/floor_window.h"
#include "formkit/look.h"
#include "readings/readings_state.h"
#include "test_support/dark_scheme.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

QImage Drawn(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where two pictures of the same size differ, as one box.
QRect Differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class FloorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(CreateProgramStyle());
        QApplication::setFont(ProgramFont(9));
    }

    void drawsTheFirstFrame_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char* scheme = dark ? "dark" : "light";
            QTest::addRow("1920x1080 %s", scheme) << QSize(1920, 1080) << dark;
            QTest::addRow("1366x768 %s", scheme) << QSize(1366, 768) << dark;
            QTest::addRow("1280x1024 %s", scheme) << QSize(1280, 1024) << dark;
        }
    }

    void drawsTheFirstFrame() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        const QPalette desktop = QApplication::palette();
        if (dark) QApplication::setPalette(DarkDesktopPalette());
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("first-frame"));

        ScriptedMessageBoxes messages;
        ReadingsState state;
        QImage frame;
        {
            MainWindow window(state, messages);
            window.resize(size);
            // As the program records it: at the first paint, before the
            // work that waits for it.
            AfterFirstFrame(&window, [&] {
                if (WriteFirstFrameRecord(&window, record)) frame = Drawn(&window);
            });
            window.show();
            QTRY_VERIFY(!frame.isNull());
        }
        const auto floor = BuildFloorWindow(record, true);
        QVERIFY(floor);
        QCOMPARE(floor->size(), size);
        floor->show();
        QVERIFY(QTest::qWaitForWindowExposed(floor.get()));
        const QImage drawn = Drawn(floor.get());
        QApplication::setPalette(desktop);

        QCOMPARE(drawn.size(), frame.size());
        const QRect differ = Differences(frame, drawn);
        if (!differ.isEmpty()) {
            frame.save(folder.filePath(QStringLiteral("frame.png")));
            drawn.save(folder.filePath(QStringLiteral("floor.png")));
            folder.setAutoRemove(false);
        }
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("the floor differs within %1,%2 %3x%4; pictures in %5")
                                                  .arg(differ.x())
                                                  .arg(differ.y())
                                                  .arg(differ.width())
                                                  .arg(differ.height())
                                                  .arg(folder.path())));
    }

    // The record holds what the frame shows: every text once, the pictures,
    // and none of what waits hidden.
    void recordsEveryText() {
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("first-frame"));
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        QVERIFY(WriteFirstFrameRecord(&fixture.window, record));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<QString, QStringList> texts;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 2) continue;
            texts[QString::fromLatin1(fields.front())].append(
                QString::fromUtf8(QByteArray::fromPercentEncoding(fields.back())));
        }
        QCOMPARE(texts.value("window"), QStringList{fixture.window.windowTitle()});
        QCOMPARE(texts.value("menu"), (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
        QCOMPARE(texts.value("button").size(), 4);
        QCOMPARE(texts.value("picture").size(), 4);
        const QStringList labels = texts.value("label");
        QCOMPARE(labels.size(), 9);
        for (int index : {0, 1, 2, 7, 3, 4, 5})
            QCOMPARE(labels.count(Find<QLabel>(&fixture.window, QStringLiteral("lblCaption_%1").arg(index))->text()),
                     1);
        QVERIFY(!labels.contains(Find<QLabel>(&fixture.window, QStringLiteral("lblCobrand"))->text()));
    }

    void unreadableRecord() {
        QVERIFY(!BuildFloorWindow(QStringLiteral("/nonexistent/first-frame"), false));
        // A record cut short draws what it has and nothing it lacks.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("cut")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("window\t640\t480\tA\nlabel\t1\t2\nbutton\t0\t0\t10\t10\tX 9 400 0\t#ff000000\nmenu\ton\tM%26enu\n");
        file.close();
        const auto floor = BuildFloorWindow(file.fileName(), false);
        QVERIFY(floor);
        QCOMPARE(floor->findChildren<QLabel*>().size(), 0);
        QCOMPARE(floor->findChildren<QPushButton*>().size(), 0);
        QCOMPARE(floor->menuBar()->actions().size(), 1);
    }
};

QTEST_MAIN(FloorWindowTest)
#include "floor_window_test.moc"
