// A window that leaks on purpose, twice: once while it is made and once while
// it is painted, where the stack runs through the display platform's code.
// The sanitizer build's leak_check_test starts it on each display platform
// the tests use, to show that the leak suppressions set aside the system
// libraries' leaks only, never the program's.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <vector>

namespace {

// Each leaves a list that nothing owns; the names show in the leak reports.
// (A widget without a parent is no use here: Qt's own caches may still
// point to it at the end, and a leak check only reports memory that nothing
// points to.)
__attribute__((noinline)) void LeakWhileMade() { new std::vector<int>(100, 1); }
__attribute__((noinline)) void LeakWhilePainted() { new std::vector<int>(200, 2); }

class PaintedArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (painted_) return;
        painted_ = true;
        LeakWhilePainted();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    LeakWhileMade();
    window.setCentralWidget(new PaintedArea);
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}
