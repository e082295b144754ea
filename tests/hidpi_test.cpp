// Kinlume on a screen with twice the pixels per point (run with
// QT_SCALE_FACTOR=2): no caption is cut off, every window and picture is
// drawn with all the pixels the screen has, and the icon has a picture for
// each size it is shown at rather than a blown-up smaller one.
#include <QTabWidget>
#include <QtTest>

#include "app/pictures.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

constexpr qreal kRatio = 2.0;



// Every label and button that shows text gets at least the room its text
// asks for (within a pixel), and lies wholly inside the window.
QStringList ClippedCaptions(QWidget* root) {
    QStringList problems;
    const QRect inside = root->rect().adjusted(-1, -1, 1, 1);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!(label && !label->text().isEmpty()) && !(button && !button->text().isEmpty())) continue;

        const QSize size = widget->size();
        QSize needed = widget->sizeHint();
        // A wrapped label needs room for its longest word and for all its lines.
        if (label && label->wordWrap())
            needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(size.width()));
        if (needed.width() > size.width() + 1 || needed.height() > size.height() + 1)
            problems.append(QStringLiteral("%1 needs %2x%3 and has %4x%5")
                                .arg(Describe(widget))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(size.width())
                                .arg(size.height()));
        const QRect placed(widget->mapTo(root, QPoint(0, 0)), size);
        if (!inside.contains(placed))
            problems.append(QStringLiteral("%1 lies partly outside its window").arg(Describe(widget)));
    }
    return problems;
}

// A grab of the widget that holds all of the screen's pixels.
void CheckSharp(QWidget* widget) {
    const QPixmap shot = widget->grab();
    QCOMPARE(shot.devicePixelRatio(), kRatio);
    QCOMPARE(shot.size(), widget->size() * kRatio);
}

// A picture drawn at the full resolution, with something in it.
void CheckPicture(QWidget* root, const char* name) {
    auto* picture = Find<QWidget>(root, QLatin1String(name));
    QVERIFY2(picture, name);
    CheckSharp(picture);
    const QImage image = picture->grab().toImage();
    const QRgb corner = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != corner;
    QVERIFY2(drawn, name);
}

void CheckIcon(const QIcon& icon, int size) {
    const QPixmap pixmap = icon.pixmap(QSize(size, size), kRatio);
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    QCOMPARE(pixmap.size(), QSize(size, size) * kRatio);
}

}  // namespace


class HidpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setWindowIcon(ProgramIcon());
        Fixture f;
        QCOMPARE(f.window.devicePixelRatio(), kRatio);
    }

    void programIcon_data() {
        QTest::addColumn<int>("size");
        // The sizes menus, title bars, task switchers and docks show it at.
        for (const int size : {16, 22, 24, 32, 48, 64, 128}) QTest::addRow("%dx%d", size, size) << size;
    }
    void programIcon() {
        QFETCH(int, size);
        CheckIcon(ProgramIcon(), size);
    }

    void mainWindow() {
        Fixture f;
        Settle();
        QStringList problems = ClippedCaptions(&f.window);
        // Also as small as it can be made, as on a small screen at double scale.
        f.window.resize(f.window.minimumSizeHint());
        Settle();
        problems += ClippedCaptions(&f.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        CheckSharp(&f.window);
        for (const char* picture : {"Picture2", "Picture3", "Picture4", "Picture5"}) CheckPicture(&f.window, picture);
        CheckIcon(f.window.windowIcon(), 32);
    }

    void aboutBox() {
        Fixture f;
        auto* about = f.OpenAboutBox(&f.window);
        QVERIFY(about && about->isVisible());
        const QStringList problems = ClippedCaptions(about);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        CheckSharp(about);
        CheckPicture(about, "Picture1");
        CheckIcon(about->windowIcon(), 32);
    }

    void forms_data() { AddKnownReadingRows(); }

    void forms() {
        QFETCH(KnownReading, run);
        Fixture f;
        QWidget* input = f.Open(run.chooser, run.input);
        QVERIFY(input && input->isVisible());
        QStringList problems = ClippedCaptions(input->parentWidget());
        CheckSharp(input);
        CheckIcon(input->parentWidget()->windowIcon(), 16);

        for (const QString& name : run.nameBoxes) Find<QLineEdit>(input, name)->setText(QStringLiteral("ANN"));
        Click(input, run.runButton);
        Settle();
        QWidget* result = f.Form(run.result);
        QVERIFY(result && result->isVisible());
        problems += ClippedCaptions(result->parentWidget());
        // Every page of a result with pages.
        if (auto* pages = Find<QTabWidget>(result, "SSTab1")) {
            for (int page = 1; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                Settle();
                problems += ClippedCaptions(result->parentWidget());
            }
        }
        CheckSharp(result);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(HidpiTest)
#include "hidpi_test.moc"
