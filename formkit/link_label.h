#pragma once

#include <QHash>
#include <QLabel>

namespace kinlume {

// A label that can be clicked; pointer moves over it stop at the label.
// One that opens something (a page, a reading) is a link to screen readers,
// with a press action, and answers Space and Enter once it takes the focus.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool handPointer = true);

    // Whether a click opens something; a label with the hand pointer does.
    bool isLink() const { return link_; }
    void setLink(bool link) { link_ = link; }
    // A label that lies wholly behind another one cannot be seen, so it is
    // no link for the keyboard or a screen reader either.
    bool isCovered() const { return covered_; }
    void setCovered(bool covered);

    // Layouts ask a label for its size, its least size and, if it wraps,
    // its height at a few widths, again and again; QLabel lays the whole
    // text out for each answer, and for its size hints three to five times.
    // A label of plain text measures it once for each width and keeps the
    // answers while nothing they depend on changes. The width asked about is
    // first brought within the label's least and greatest widths.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void mouseMoved();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a size for a width depends on besides the width.
    struct Measured {
        QString text;
        QFont font;
        Qt::TextFormat format = Qt::AutoText;
        int alignment = 0;
        bool wordWrap = false;
        int indent = 0;
        int margin = 0;
        bool mnemonic = false;
        int frameWidth = 0;
        QMargins contentsMargins;
        QSize minimumSize;
        int maximumWidth = 0;
        int dpi = 0;
        bool operator==(const Measured&) const = default;
    };
    Measured measured() const;
    // Forgets the kept sizes if anything they depend on has changed.
    void checkKeptAnswers() const;
    // Whether QLabel would draw the text as plain text, measured by the
    // text's size alone.
    bool isPlainText() const;
    // The label's size for a width (-1 for its own choice), as QLabel
    // measures plain text.
    QSize sizeForWidth(int width) const;

    bool link_;
    bool covered_ = false;
    mutable Measured sizesFor_;
    mutable QHash<int, QSize> sizes_;
    // Heights of a label that QLabel measures itself.
    mutable QHash<int, int> heights_;
};

// Puts every link under `root` that can be seen into the Tab order, for
// windows whose order of controls leaves room for them.
void LetTabReachLinks(QWidget* root);
void LetTabReachLinks(const QList<LinkLabel*>& labels);

}  // namespace kinlume
