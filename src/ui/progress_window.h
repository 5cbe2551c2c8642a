// The progress window of long store work (packing, archives, imports): a
// banner with the time left and the item at work, a gauge, and a stop
// button when the work can stop. It is the work's ProgressReporter: each
// report repaints it and lets the event loop run a moment, so the program
// stays responsive while the work runs on the calling thread; the main
// window is blocked meanwhile (the window is modal while shown).
#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "base/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace quillop::application {
class Application;
}  // namespace quillop::application

namespace quillop::ui {

class ProgressWindow : public QDialog, public ProgressReporter {
    Q_OBJECT
public:
    // `can_stop` shows the stop button (Escape asks too). With `app`, which
    // must outlive the window, the places of its store's MAIN and IMG
    // cursors are kept across each turn of the event loop, so that a window
    // reading the store meanwhile cannot move the work's walk over a table.
    // The store is looked up at each turn: work that closes the application
    // (packing) leaves no store behind to read.
    ProgressWindow(bool can_stop, QWidget* parent = nullptr, application::Application* app = nullptr);

    void Begin(const std::string& title, const std::string& line) override;
    void Update(uint64_t done, uint64_t total) override;
    void End() override;
    void Item(const std::string& text) override;
    bool Cancelled() override;

    ~ProgressWindow() override;

    // Whether some work shows a progress window now; `StopAll` asks every
    // such work to stop without a question (the program is asked to end).
    static bool Running();
    static void StopAll();

    QProgressBar* gauge() const { return gauge_; }
    QPushButton* stop() const { return stop_; }
    QLabel* time_left() const { return top1_; }
    QLabel* item() const { return top2_; }
    // Answers the stop question; by default a message box (Yes/No).
    std::function<bool()> confirm_stop;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}  // closing is the work's to decide

private:
    void AskStop();
    // Lets the event loop run when the last time is long enough ago.
    void Breathe(bool now = false);

    QLabel *title_ = nullptr, *top1_ = nullptr, *top2_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* stop_ = nullptr;
    QElapsedTimer started_, breathed_;
    application::Application* app_ = nullptr;
    bool abort_ = false;
    bool asking_ = false;
};

}  // namespace quillop::ui
