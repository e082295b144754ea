#include <QApplication>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "app/pictures.h"
#include "app/program_style.h"
#include "formkit/look.h"

using namespace kinlume;

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheScreen();
    void iconsReadLaterLookTheSame();
};

void PicturesTest::twipsFollowTheScreen() {
    QWidget widget;
    const qreal dpi = widget.screen()->logicalDotsPerInchX();
    QCOMPARE(TwipsToPixels(1440, &widget), qRound(dpi));
    QCOMPARE(TwipsToPixels(120, &widget), qRound(120 * dpi / 1440));
}

// The program's style hands out the platform style's standard icons and the
// program's icon reads its PNGs only when drawn; what is drawn must not
// change for that, in any size or mode.
void PicturesTest::iconsReadLaterLookTheSame() {
    std::unique_ptr<QStyle> style(CreateProgramStyle());
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxInformation}) {
        const QIcon later = style->standardIcon(which);
        const QIcon atOnce = QApplication::style()->standardIcon(which);
        QCOMPARE(later.availableSizes(), atOnce.availableSizes());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(later.pixmap(16, mode).toImage(), atOnce.pixmap(16, mode).toImage());
    }

    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes().size(), 8);
    for (const int size : {16, 20, 48, 300}) {
        const QPixmap drawn = icon.pixmap(size);
        QCOMPARE(drawn.size(), QSize(size, size));
        QVERIFY(!drawn.toImage().allGray());
        QVERIFY(icon.pixmap(size, QIcon::Disabled).toImage() != drawn.toImage());
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
