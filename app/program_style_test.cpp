// The program's style draws a form's close button so that it stands out from
// its title bar, and changes nothing where the underlying style already does.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QtTest>
#include <memory>

#include "app/program_style.h"
#include "formkit/look.h"
#include "test_support/dark_scheme.h"

using namespace kinlume;

namespace {

// Draws a title bar as Breeze does: a light blue bar that ignores the
// palette, and the close button's cross half-way between the palette's
// window and text colours.
class BlueTitleBarStyle : public QProxyStyle {
public:
    BlueTitleBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (bar->subControls & SC_TitleBarLabel) painter->fillRect(bar->rect, QColor(61, 174, 233));
        if (bar->subControls & SC_TitleBarCloseButton) {
            const QColor window = bar->palette.color(QPalette::Active, QPalette::Window);
            const QColor text = bar->palette.color(QPalette::Active, QPalette::WindowText);
            const QColor half((window.red() + text.red()) / 2, (window.green() + text.green()) / 2,
                              (window.blue() + text.blue()) / 2);
            const QRect cross = subControlRect(CC_TitleBar, bar, SC_TitleBarCloseButton, widget).adjusted(4, 4, -4, -4);
            painter->setPen(QPen(half, 2));
            painter->drawLine(cross.topLeft(), cross.bottomRight());
            painter->drawLine(cross.topRight(), cross.bottomLeft());
        }
    }
};

QPalette LightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QStyle* CreateBaseStyle(const QString& name) {
    if (name == QLatin1String("blue title bar")) return new BlueTitleBarStyle;
    return QStyleFactory::create(name);
}

// A form's window as the main window makes one, inside an area, its title bar
// drawn by `style` with `palette`.
struct FormWindow {
    QMdiArea area;
    QMdiSubWindow* window = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FormWindow(QStyle* style, const QPalette& palette) {
        window->setWidget(new QWidget);
        window->widget()->setFixedSize(400, 200);
        window->setWindowTitle(QStringLiteral("Friendship Compatibility Test"));
        window->setStyle(style);
        window->setPalette(palette);
        area.resize(600, 400);
        area.addSubWindow(window);
        area.show();
        window->show();
        area.setActiveSubWindow(window);
    }
    QImage TitleBar() const { return window->grab().toImage(); }
    QRect CloseButton() const {
        QStyleOptionTitleBar option;
        option.initFrom(window);
        option.rect = QRect(0, 0, window->width(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
        option.titleBarFlags = window->windowFlags();
        option.titleBarState = Qt::WindowActive;
        option.subControls = QStyle::SC_All;
        return window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, window);
    }
};

// How far the close button's mark stands out from the bar just left of it.
double CloseButtonContrast(const FormWindow& form) {
    const QImage image = form.TitleBar();
    const QRect button = form.CloseButton();
    const QColor bar = image.pixelColor(button.left() - 3, button.top() + 1);
    double best = 1;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) best = std::max(best, ContrastRatio(image.pixelColor(x, y), bar));
    return best;
}

}  // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT
private slots:
    void closeButtonStandsOut_data();
    void closeButtonStandsOut();
    void readableCloseButtonsAreLeftAlone();
};

void ProgramStyleTest::closeButtonStandsOut_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QStringList styles{QStringLiteral("blue title bar"), QStringLiteral("Fusion")};
    // Breeze where it is installed; the first style does what matters of it.
    if (QStyleFactory::keys().contains(QStringLiteral("Breeze"), Qt::CaseInsensitive)) styles << QStringLiteral("Breeze");
    for (const QString& style : styles) {
        QTest::addRow("%s, light", qPrintable(style)) << style << false;
        QTest::addRow("%s, dark", qPrintable(style)) << style << true;
    }
}

void ProgramStyleTest::closeButtonStandsOut() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    const QPalette palette = dark ? testing::DarkDesktopPalette() : LightPalette();
    std::unique_ptr<QStyle> program(CreateProgramStyle(CreateBaseStyle(style)));
    FormWindow form(program.get(), palette);
    QVERIFY(QTest::qWaitForWindowExposed(&form.area));
    const double contrast = CloseButtonContrast(form);
    QVERIFY2(contrast >= kControlContrast, qPrintable(QString::number(contrast)));
}

void ProgramStyleTest::readableCloseButtonsAreLeftAlone() {
    // Fusion's title bars are drawn pixel for pixel as Fusion draws them.
    for (const QPalette& palette : {LightPalette(), testing::DarkDesktopPalette()}) {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        std::unique_ptr<QStyle> program(CreateProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        FormWindow plain(fusion.get(), palette);
        FormWindow ours(program.get(), palette);
        QVERIFY(QTest::qWaitForWindowExposed(&ours.area));
        QCOMPARE(ours.TitleBar(), plain.TitleBar());
    }
}

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
