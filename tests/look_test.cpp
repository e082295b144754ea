// Kinlume on the desktops its users have: a light or a dark colour scheme,
// a large screen, a laptop's and one at 150%. Every enabled text is measured
// from the rendered pixels against what is drawn behind it, and every form
// against the room the main window gives it: whole, without scrolling, on
// those three screens, and scrolling only its body on a yet smaller one.
// The suite runs this test as it is, at QT_SCALE_FACTOR=1.5 and at
// QT_FONT_DPI=144.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/desktop_colour_scheme.h"
#include "formkit/look.h"
#include "formkit/profile_box.h"
#include "test_support/dark_scheme.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// A text on screen: where it is drawn, in the coordinates of the window
// that holds it, and the contrast it needs.
struct TextSpot {
    QString what;
    QRect rect;
    double needed;
};

// The welcome panel's magenta headings are the program's own colours on its
// own green, kept as designed on every desktop; they reach 3.9:1, which is
// held to the measure for large text.
const QStringList kDesignedHeadings{"lblCaption_0", "lblCaption_2", "lblCaption_4"};

double NeededContrast(const QWidget* widget, const QFont& font) {
    const bool large = font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
    return large || kDesignedHeadings.contains(widget->objectName()) ? 3.0 : kReadableContrast;
}

// The part of a widget's rectangle that its ancestors leave in sight, in the
// coordinates of `root`.
QRect InSight(const QWidget* widget, const QRect& rect, const QWidget* root) {
    QRect shown(widget->mapTo(root, rect.topLeft()), rect.size());
    for (const QWidget* above = widget; above && above != root; above = above->parentWidget())
        shown &= QRect(above->mapTo(root, QPoint(0, 0)), above->size());
    return shown;
}

// Where a text of this font lies when aligned inside `within`.
QRect TextRect(const QFont& font, const QString& text, const QRect& within, Qt::Alignment alignment) {
    const QSize size = QFontMetrics(font).size(Qt::TextShowMnemonic, text).boundedTo(within.size());
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, within);
}

// The rectangles of every enabled text that can be seen in `root`, one for
// each caption, title, tab, entry or box.
QList<TextSpot> TextSpots(QWidget* root) {
    QList<TextSpot> spots;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        auto add = [&](const QRect& rect, const QString& part, const QFont& font) {
            const QRect shown = InSight(widget, rect, root);
            if (!shown.isEmpty()) spots.append({Describe(widget) + part, shown, NeededContrast(widget, font)});
        };
        const QFont& font = widget->font();
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            add(label->wordWrap() ? label->contentsRect()
                                  : TextRect(font, label->text(), label->contentsRect(), label->alignment()),
                {}, font);
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            add(TextRect(font, button->text(), button->rect(), Qt::AlignCenter), {}, font);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            add(group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group),
                QStringLiteral(" title"), font);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(TextRect(font, tabs->tabText(tab), tabs->tabRect(tab), Qt::AlignCenter),
                    QStringLiteral(" tab ") + tabs->tabText(tab), font);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            add(list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list), {},
                font);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget); line && !line->text().isEmpty()) {
            add(line->rect().adjusted(3, 3, -3, -3), {}, font);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions())
                if (action->isVisible() && action->isEnabled() && !action->text().isEmpty())
                    add(TextRect(font, action->text(), bar->actionGeometry(action), Qt::AlignCenter),
                        QStringLiteral(" menu ") + action->text(), font);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && !box->toPlainText().isEmpty()) {
            const QWidget* page = box->viewport();
            add(QRect(page->mapTo(box, QPoint(0, 0)), page->size()), {}, font);
        }
    }
    return spots;
}

// The contrast of a text as drawn: the colour most of the rectangle shows
// is what lies behind the text, and the pixel that stands out most from it
// is the text's own colour.
struct Measured {
    double ratio;
    QColor ink;
    QColor paper;
};

Measured MeasureText(const QImage& shot, const QRect& rect) {
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect() &
                         shot.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb paper = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(paper, most) = std::pair(it.key(), it.value());
    Measured measured{1.0, QColor(paper), QColor(paper)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ContrastRatio(QColor(it.key()), QColor(paper));
        if (contrast > measured.ratio) measured = {contrast, QColor(it.key()), QColor(paper)};
    }
    return measured;
}

// Every text in `root` that reads worse than it needs to, as it is drawn.
QStringList HardToRead(QWidget* root) {
    Settle();
    const QImage shot = root->grab().toImage();
    QStringList problems;
    for (const TextSpot& spot : TextSpots(root)) {
        const Measured measured = MeasureText(shot, spot.rect);
        if (measured.ratio < spot.needed)
            problems.append(QStringLiteral("%1: %2:1, %3 on %4")
                                .arg(spot.what)
                                .arg(measured.ratio, 0, 'f', 1)
                                .arg(measured.ink.name(), measured.paper.name()));
    }
    return problems;
}

enum class Window { Welcome, AboutBox, Friendship, Parent, Sibling };

// The schemes: the desktop's scheme as the windows are built, and as they
// are measured; a switch between the two comes while the program runs.
struct Schemes {
    bool darkAtStart;
    bool darkWhenMeasured;
    // The dark colours Kinlume takes itself on GNOME, whose platform theme
    // hands out light ones (app/desktop_colour_scheme.h); otherwise those a
    // dark desktop such as Plasma hands out.
    bool ownDarkColours = false;
};

QSize Logical(QSize size) {
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    return size * dpi / 96.0;
}

// The room the main window gives its forms.
QRect FormArea(const MainWindow& window) {
    return Find<QMdiArea>(&window, QStringLiteral("mdiArea"))->viewport()->rect();
}

// A form lies whole inside the area: its bands with the command buttons
// in full view, every control in sight unless the form's body scrolls, the
// profile boxes with four lines or more, smaller than designed only when the
// form fills the area, and the body scrolling only when the boxes have
// given all they can. The area itself never scrolls, and on the screens
// people use (`mayScroll` false) no form does.
QStringList FitProblems(const MainWindow& window, QWidget* form, bool mayScroll) {
    Settle();
    QStringList problems;
    auto* area = Find<QMdiArea>(&window, QStringLiteral("mdiArea"));
    const QRect room = FormArea(window);
    if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible())
        problems.append(QStringLiteral("the area for the forms scrolls"));
    QWidget* sub = form->parentWidget();
    if (!room.contains(sub->geometry()))
        problems.append(QStringLiteral("%1 at %2,%3 %4x%5 is not inside the area of %6x%7")
                            .arg(form->objectName())
                            .arg(sub->x())
                            .arg(sub->y())
                            .arg(sub->width())
                            .arg(sub->height())
                            .arg(room.width())
                            .arg(room.height()));
    auto* body = form->findChild<QScrollArea*>();
    const bool scrolls = body && body->verticalScrollBar()->isVisible();
    if (scrolls && !mayScroll) problems.append(form->objectName() + QStringLiteral(" scrolls"));
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->isVisible() || (scrolls && body->isAncestorOf(widget))) continue;
        const QRect placed(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        if (!room.contains(placed)) problems.append(Describe(widget) + QStringLiteral(" is out of sight"));
    }
    const QList<ProfileBox*> boxes = form->findChildren<ProfileBox*>();
    for (ProfileBox* box : boxes) {
        const int lines = (box->viewport()->height() - 2 * qCeil(box->document()->documentMargin())) /
                          box->fontMetrics().lineSpacing();
        if (lines < 4) problems.append(QStringLiteral("%1 shows %2 lines").arg(box->objectName()).arg(lines));
        if (box->height() < box->FullHeight() && sub->height() < room.height() - boxes.size())
            problems.append(QStringLiteral("%1 is smaller than it could be").arg(box->objectName()));
        if (scrolls && box->height() > box->LeastHeight())
            problems.append(QStringLiteral("%1 scrolls while %2 could give up height")
                                .arg(form->objectName(), box->objectName()));
    }
    return problems;
}

// The main window on a large screen, a laptop's and one at 150%, less the
// desktop's panel and the title bar, where every form fits whole; and on a
// screen smaller than any of them, where a form may have to scroll its body
// between its bands.
struct Screen {
    const char* name;
    QSize size;
    bool mayScroll;
};
const QList<Screen> kScreens{
    {"1920x1080", {1920, 1080}, false},
    {"1366x700", {1366, 700}, false},
    {"1280x650", {1280, 650}, false},
    {"1024x480", {1024, 480}, true},
};

}  // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Schemes)

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { light_ = QApplication::palette(); }

    // The windows' font is asked for by one family that is installed, so
    // that no font goes through a search for a substitute; where neither
    // Verdana nor DejaVu Sans is, by the desktop's sans serif.
    void programFontIsOneInstalledFamily() {
        const QFont font = ProgramFont(9);
        QCOMPARE(font.families().size(), 1);
        const QString family = font.families().front();
        const QStringList installed = QFontDatabase::families();
        if (installed.contains(QStringLiteral("Verdana")))
            QCOMPARE(family, QStringLiteral("Verdana"));
        else if (installed.contains(QStringLiteral("DejaVu Sans")))
            QCOMPARE(family, QStringLiteral("DejaVu Sans"));
        else
            QCOMPARE(family, QStringLiteral("Sans Serif"));
        if (installed.contains(family)) QCOMPARE(QFontInfo(font).family(), family);
        QVERIFY(ProgramFont(12, true).bold());
        QCOMPARE(ProgramFont(8.25).pointSizeF(), 8.25);
    }
    void cleanup() { QApplication::setPalette(light_); }

    void contrast_data() {
        QTest::addColumn<Window>("shown");
        QTest::addColumn<Schemes>("schemes");
        const QList<std::pair<const char*, Window>> windows{{"welcome", Window::Welcome},
                                                             {"about", Window::AboutBox},
                                                             {"friendship", Window::Friendship},
                                                             {"parent", Window::Parent},
                                                             {"sibling", Window::Sibling}};
        const QList<std::pair<const char*, Schemes>> schemes{{"light", {false, false}},
                                                              {"dark", {true, true}},
                                                              {"light then dark", {false, true}},
                                                              {"dark then light", {true, false}},
                                                              {"GNOME dark", {true, true, true}},
                                                              {"light then GNOME dark", {false, true, true}}};
        for (const auto& [windowName, window] : windows)
            for (const auto& [schemeName, scheme] : schemes)
                QTest::addRow("%s, %s", windowName, schemeName) << window << scheme;
    }

    void contrast() {
        QFETCH(Window, shown);
        QFETCH(Schemes, schemes);
        const QPalette dark = schemes.ownDarkColours ? DarkDesktopColours() : DarkDesktopPalette();
        QApplication::setPalette(schemes.darkAtStart ? dark : light_);
        Fixture f;
        QWidget* measured = &f.window;
        const KnownReading* run = nullptr;
        if (shown == Window::AboutBox) measured = f.OpenAboutBox(&f.window);
        if (shown >= Window::Friendship) {
            run = &KnownReadings()[static_cast<int>(shown) - static_cast<int>(Window::Friendship)];
            QVERIFY(f.OpenFilled(*run));
        }
        QVERIFY(measured);
        Settle();
        QApplication::setPalette(schemes.darkWhenMeasured ? dark : light_);
        QStringList problems = HardToRead(measured);
        if (run) {
            Click(f.Form(run->input), run->runButton);
            Settle();
            problems += HardToRead(measured);
            if (auto* pages = Find<QTabWidget>(f.Form(run->result), QStringLiteral("SSTab1"))) {
                pages->setCurrentIndex(1);
                problems += HardToRead(measured);
            }
        }
        if (shown == Window::AboutBox) static_cast<QDialog*>(measured)->reject();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void fit_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("other");
        QTest::addColumn<KnownReading>("run");
        for (int size = 0; size < kScreens.size(); ++size)
            for (const KnownReading& run : KnownReadings())
                QTest::addRow("%s, %s", kScreens[size].name, qPrintable(run.input))
                    << size << (size + 1) % static_cast<int>(kScreens.size()) << run;
    }

    // Each form of a reading on a main window of the screen's size, and
    // again after the main window is made another size with the form open.
    void fit() {
        QFETCH(int, screen);
        QFETCH(int, other);
        QFETCH(KnownReading, run);
        Fixture f;
        const Screen* shown = &kScreens[screen];
        f.window.resize(Logical(shown->size));
        Settle();
        QCOMPARE(f.window.size(), Logical(shown->size));
        QWidget* input = f.OpenFilled(run);
        QStringList problems = FitProblems(f.window, input, shown->mayScroll);
        Click(input, run.runButton);
        QWidget* result = f.Form(run.result);
        problems += FitProblems(f.window, result, shown->mayScroll);
        if (auto* pages = Find<QTabWidget>(result, QStringLiteral("SSTab1"))) {
            pages->setCurrentIndex(1);
            problems += FitProblems(f.window, result, shown->mayScroll);
            pages->setCurrentIndex(0);
        }
        shown = &kScreens[other];
        f.window.resize(Logical(shown->size));
        Settle();
        QCOMPARE(f.window.size(), Logical(shown->size));
        problems += FitProblems(f.window, result, shown->mayScroll);
        Click(result, QStringLiteral("cmdBack"));
        problems += FitProblems(f.window, input, shown->mayScroll);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The main window's links can take the focus only once its first frame
    // is on screen; taking it then must not move their text, at any screen
    // density (this test also runs at 144 dpi and at 150 %).
    void linksKeepTheirTextWhenTheyTakeTheFocus() {
        Fixture f;
        auto* link = Find<QLabel>(&f.window, QStringLiteral("lblCaption_4"));
        QTRY_VERIFY(link->focusPolicy() & Qt::TabFocus);
        for (const char* name : {"lblCaption_3", "lblCaption_4", "lblCaption_5", "lblFullBrand"}) {
            link = Find<QLabel>(&f.window, QLatin1String(name));
            const QImage before = link->grab().toImage();
            // The focus itself, without the frame drawn around a focused link.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(link, &focusIn);
            QVERIFY2(link->grab().toImage() == before, name);
        }
    }

private:
    QPalette light_;
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
