// A link label measures a line of plain text once and keeps the answer; the
// answers must be the ones a plain QLabel gives, and must follow every change
// that moves the text, or the windows' layouts would place it elsewhere.
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "formkit/link_label.h"
#include "formkit/look.h"

using namespace kinlume;

namespace {

using Setup = std::function<void(QLabel*)>;

// Builds a QLabel and a LinkLabel with the same text and setup under one parent widget, which owns
// and deletes both; every check compares the link's answer with the plain label's.
struct Pair {
    QWidget parent;
    QLabel* plain;
    LinkLabel* link;
    Pair(const QString& text, const Setup& setup) {
        plain = new QLabel(text, &parent);
        link = new LinkLabel(QStringLiteral("link"), text, &parent);
        setup(plain);
        setup(link);
    }
    void apply(const Setup& change) {
        change(plain);
        change(link);
    }
    void compare() const {
        QCOMPARE(link->sizeHint(), plain->sizeHint());
        QCOMPARE(link->minimumSizeHint(), plain->minimumSizeHint());
        // Heights at set widths are compared only for wrapping labels, whose height depends on the
        // width.
        if (plain->wordWrap())
            for (int width : {120, 300, 640}) {
                // LinkLabel brings the width within the label's own bounds first.
                const int within = std::clamp(width, plain->minimumWidth(),
                                              std::max(plain->minimumWidth(), plain->maximumWidth()));
                QCOMPARE(link->heightForWidth(width), plain->heightForWidth(within));
            }
    }
};

}  // namespace

class LinkLabelTest : public QObject {
    Q_OBJECT
private slots:
    void sizesAsQLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setup>("setup");
        const QString caption = QStringLiteral("Friendship Compatibility Test");
        QTest::newRow("plain") << caption << Setup([](QLabel*) {});
        QTest::newRow("bold, centred") << caption << Setup([](QLabel* l) {
            l->setFont(ProgramFont(12, true));
            l->setAlignment(Qt::AlignCenter);
        });
        QTest::newRow("right, margins") << caption << Setup([](QLabel* l) {
            l->setAlignment(Qt::AlignRight | Qt::AlignTop);
            l->setContentsMargins(3, 1, 7, 2);
        });
        QTest::newRow("least size") << caption << Setup([](QLabel* l) { l->setMinimumSize(400, 30); });
        // A '&' with no buddy keeps the kept-size path, since isPlainText turns it off only when a
        // buddy is set.
        QTest::newRow("ampersand, no buddy") << QStringLiteral("&Exit and more") << Setup([](QLabel*) {});
        // Empty text fails isPlainText, so the link measures it with QLabel's own code.
        QTest::newRow("empty") << QString() << Setup([](QLabel*) {});
        // Each of these rows breaks one condition of isPlainText, so the link must fall back to
        // QLabel's measuring and still give the same answers.
        QTest::newRow("margin") << caption << Setup([](QLabel* l) { l->setMargin(4); });
        QTest::newRow("frame") << caption << Setup([](QLabel* l) { l->setFrameStyle(QFrame::Box); });
        QTest::newRow("rich text") << QStringLiteral("<b>Rich</b> text") << Setup([](QLabel*) {});
        QTest::newRow("takes the focus") << caption << Setup([](QLabel* l) { l->setFocusPolicy(Qt::TabFocus); });
        QTest::newRow("tab") << QStringLiteral("a\tb") << Setup([](QLabel*) {});
        const QString welcome = QStringLiteral(
            "Welcome to Kinlume. Take the test today and know the kind of relationship you share with your "
            "friends, parents, brothers and sisters. Maybe knowing more about each other will help you get along.");
        // The fixed width makes the least and greatest widths equal, so every width asked for is
        // measured at 640.
        QTest::newRow("wrapped, fixed width") << welcome << Setup([](QLabel* l) {
            l->setWordWrap(true);
            l->setFont(ProgramFont(8.25, true));
            l->setAlignment(Qt::AlignCenter);
            l->setFixedWidth(640);
        });
        QTest::newRow("wrapped, least width and height") << welcome << Setup([](QLabel* l) {
            l->setWordWrap(true);
            l->setMinimumSize(200, 80);
        });
        // The greatest width caps the roughly 80-character room that sizeForWidth tries when no
        // width is asked for.
        QTest::newRow("wrapped, narrow greatest width") << welcome << Setup([](QLabel* l) {
            l->setWordWrap(true);
            l->setMaximumWidth(150);
        });
        // Two words are narrower than half the 80-character room, so sizeForWidth keeps that room;
        // the longer wrapped texts can take its half and quarter retries.
        QTest::newRow("short wrapped") << QStringLiteral("Two words") << Setup([](QLabel* l) { l->setWordWrap(true); });
        QTest::newRow("wrapped") << QStringLiteral("Welcome to Kinlume. Take the test today and know the kind of "
                                                   "relationship you share with your friends.")
                                 << Setup([](QLabel* l) {
                                        l->setWordWrap(true);
                                        l->setFont(ProgramFont(8.25, true));
                                    });
    }

    void sizesAsQLabel() {
        QFETCH(QString, text);
        QFETCH(Setup, setup);
        Pair pair(text, setup);
        pair.compare();
    }

    // Every change that moves the text is measured anew.
    void followsChanges_data() {
        QTest::addColumn<Setup>("change");
        QTest::newRow("text") << Setup([](QLabel* l) { l->setText(QStringLiteral("A much longer text than before")); });
        QTest::newRow("font") << Setup([](QLabel* l) { l->setFont(ProgramFont(14, true)); });
        // Only the underline changes, not the family or size, so the kept sizes are forgotten only
        // because Measured compares whole fonts.
        QTest::newRow("underline") << Setup([](QLabel* l) {
            QFont font = l->font();
            font.setUnderline(true);
            l->setFont(font);
        });
        QTest::newRow("contents margins") << Setup([](QLabel* l) { l->setContentsMargins(5, 5, 5, 5); });
        // The least size is part of Measured and also widens the result through expandedTo.
        QTest::newRow("least size") << Setup([](QLabel* l) { l->setMinimumWidth(500); });
        // Turning wrap on changes which width sizeForWidth keys its answer by, so a kept unwrapped
        // size must not be reused.
        QTest::newRow("word wrap") << Setup([](QLabel* l) { l->setWordWrap(true); });
        // With a focus policy, isPlainText turns false, and the link must switch from its kept
        // sizes to QLabel's.
        QTest::newRow("focus") << Setup([](QLabel* l) { l->setFocusPolicy(Qt::StrongFocus); });
    }

    void followsChanges() {
        QFETCH(Setup, change);
        const QString text = QStringLiteral("Parent Compatibility Test");
        const Setup setup = [](QLabel* l) { l->setFont(ProgramFont(9)); };
        Pair pair(text, setup);
        // The first compare fills the link's kept sizes, so the change that follows has a stale
        // answer to replace.
        pair.compare();
        pair.apply(change);
        // As a label made that way from the start measures.
        const Pair fresh(text, [&](QLabel* l) {
            setup(l);
            change(l);
        });
        // The answer is compared with a fresh plain label, not the changed one, so the check does
        // not rest on QLabel itself following the change.
        QCOMPARE(pair.link->sizeHint(), fresh.plain->sizeHint());
        QCOMPARE(pair.link->minimumSizeHint(), fresh.plain->minimumSizeHint());
    }
};

QTEST_MAIN(LinkLabelTest)
#include "link_label_test.moc"
