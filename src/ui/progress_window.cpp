/*
 * Implements ProgressReporter as a modal dialog that long work drives from its own thread of
 * control. The work calls Begin, then any mix of Update, Item and Cancelled, then End. Each call
 * repaints the dialog and, at most every 40 ms, runs the event loop briefly. A file-wide list of
 * live windows lets Running and StopAll reach whatever work is in progress. A stop request is only
 * a flag (abort_), which the work reads through Cancelled.
 */
#include "ui/progress_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "application/application.h"
#include "store/store.h"
#include "language/texts.h"
#include "xbase/table.h"
#include "ui/qt_text.h"

namespace quillop::ui {

using language::Msg;

using application::Application;

namespace {
// Resolution of the gauge: Update maps the fraction done onto 0..1000, so the bar moves in steps
// of 0.1%.
constexpr int kGaugeSteps = 1000;
// Every constructed window adds itself here and its destructor removes it, so the list holds
// exactly the live windows, in creation order.
std::vector<ProgressWindow*>& AtWork() {
    static std::vector<ProgressWindow*> windows;
    return windows;
}
}  // namespace

ProgressWindow::ProgressWindow(bool can_stop, QWidget* parent, Application* app)
    : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("TFormJauge"));
    setWindowTitle(QStringLiteral("Quillop"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    top1_ = new QLabel(this);
    top1_->setObjectName(QStringLiteral("LabelTop1"));
    top2_ = new QLabel(this);
    top2_->setObjectName(QStringLiteral("LabelTop2"));
    // Item texts such as file names and addresses are shown literally, never parsed as rich text.
    top2_->setTextFormat(Qt::PlainText);
    top2_->setMinimumWidth(400);
    layout->addWidget(top1_);
    layout->addWidget(top2_);
    auto* row = new QHBoxLayout;
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, kGaugeSteps);
    gauge_->setValue(0);
    row->addWidget(gauge_, 1);
    stop_ = new QPushButton(tr("Stop"), this);
    stop_->setObjectName(QStringLiteral("ButtonAllowStop"));
    // Without can_stop the button is hidden and disabled. keyPressEvent checks isEnabled, so
    // Escape is ignored as well.
    stop_->setVisible(can_stop);
    stop_->setEnabled(can_stop);
    row->addWidget(stop_);
    layout->addLayout(row);
    connect(stop_, &QPushButton::clicked, this, [this] { AskStop(); });
    // Public and replaceable, for example by code that must answer without a dialog. The default
    // button is No, so Enter in the box does not stop the work.
    confirm_stop = [this] {
        return QMessageBox::question(this, QStringLiteral("Quillop"), Q(Msg("@AbortCurrentOperation")),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    // Both timers run from construction, so elapsed() is meaningful even if Update or Breathe
    // comes before Begin.
    started_.start();
    breathed_.start();
    AtWork().push_back(this);
}

// Leaves the list before the QDialog base is destroyed, so StopAll never reaches a window being
// torn down.
ProgressWindow::~ProgressWindow() { std::erase(AtWork(), this); }

bool ProgressWindow::Running() { return !AtWork().empty(); }

void ProgressWindow::StopAll() {
    // Skips AskStop and its question. Each work sees the flag at its next Cancelled call.
    for (ProgressWindow* w : AtWork()) w->abort_ = true;
}

void ProgressWindow::Begin(const std::string& title, const std::string& line) {
    title_->setText(Q(title));
    top1_->clear();
    top2_->setText(Q(line));
    gauge_->setValue(0);
    // The time-left estimate in Update measures from the latest Begin, not from construction.
    started_.restart();
    if (!isVisible()) show();
    // Forced, so the new title appears at once even if the last turn of the event loop was under
    // 40 ms ago.
    Breathe(true);
}

void ProgressWindow::Update(uint64_t done, uint64_t total) {
    // With no total there is no fraction to show. The gauge and the time left keep their previous
    // values, and the event loop does not run.
    if (total == 0) return;
    // done beyond total is capped at a full gauge rather than overflowing the bar's range.
    const double part = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    gauge_->setValue(static_cast<int>(part * kGaugeSteps));
    // The time left, from the time so far and the part done.
    const qint64 elapsed = started_.elapsed();
    // No estimate until more than 1% is done and 2 s have passed, since early ratios swing widely.
    // Example: 10000 ms elapsed at part 0.25 gives 10000 × 0.75 / 0.25 = 30000 ms, shown as
    // 00:00:30.
    if (part > 0.01 && elapsed > 2000) {
        const qint64 left = static_cast<qint64>(static_cast<double>(elapsed) * (1 - part) / part);
        top1_->setText(tr("Time left: %1").arg(QTime(0, 0).addMSecs(static_cast<int>(left)).toString(QStringLiteral("HH:mm:ss"))));
    }
    Breathe();
}

void ProgressWindow::Item(const std::string& text) {
    top2_->setText(Q(text));
    Breathe();
}

void ProgressWindow::End() {
    gauge_->setValue(kGaugeSteps);
    hide();
}

// Breathes first, so a click on Stop or an Escape still queued is handled before the flag is read.
bool ProgressWindow::Cancelled() {
    Breathe();
    return abort_;
}

// Escape never reaches QDialog, whose default handling would go through reject().
void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (stop_->isEnabled()) AskStop();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressWindow::AskStop() {
    // The question box runs its own event loop, and Breathe calls from the work can arrive during
    // it. asking_ keeps a second click or Escape from opening a second box, and after a stop
    // nothing is asked again.
    if (abort_ || asking_) return;
    asking_ = true;
    if (confirm_stop()) abort_ = true;
    asking_ = false;
}

void ProgressWindow::Breathe(bool now) {
    // A few times a second is enough for the gauge and the stop button.
    if (!now && breathed_.elapsed() < 40) return;
    breathed_.restart();
    // The network waits (the proxies, the transfers): only the windows and
    // the timers turn, and the work's places in the tables are put back.
    std::optional<xbase::KeepPlace> main, img;
    store::Store* store = app_ != nullptr && app_->started() ? &app_->store() : nullptr;
    if (store != nullptr && store->main().is_open()) main.emplace(store->main());
    if (store != nullptr && store->img().is_open()) img.emplace(store->img());
    // Socket notifiers are excluded, so network handlers do not run inside the work. Each turn is
    // capped at 20 ms.
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers, 20);
}

}  // namespace quillop::ui
