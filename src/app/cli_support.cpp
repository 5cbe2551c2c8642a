#include "app/cli_support.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>

#include "store/element_commands.h"
#include "xbase/file_system.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "base/text.h"
#include "store/url_resolve.h"

namespace quillop::app {

using application::Buttons;

using application::Answer;

using store::Passwords;
using xbase::FileSystem;

using application::Application;
using application::Target;
using store::MaskPassword;
using xbase::DefaultFileSystem;

namespace {

// A progress line on a terminal; nothing when standard error is piped.
class TerminalProgress final : public ProgressReporter {
public:
    explicit TerminalProgress(std::ostream& err) : err_(err), shown_(ErrIsTerminal()) {}
    void Begin(const std::string& title, const std::string& line) override {
        title_ = title;
        last_ = -1;
        if (shown_) err_ << title_ << " " << line << "\n";
    }
    void Update(uint64_t done, uint64_t total) override {
        if (!shown_ || total == 0) return;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent == last_) return;
        last_ = percent;
        err_ << "\r" << title_ << " " << percent << "%" << std::flush;
    }
    void End() override {
        if (shown_ && last_ >= 0) err_ << "\r" << title_ << " 100%\n";
    }
    bool Cancelled() override { return Interrupted(); }

private:
    std::ostream& err_;
    bool shown_;
    std::string title_;
    int last_ = -1;
};

// Questions on the terminal, or the answer given with --yes or --no, or
// each question's default when nobody can be asked.
class TerminalUserInterface final : public application::UserInterface {
public:
    TerminalUserInterface(std::ostream& err, int forced) : err_(err), forced_(forced) {}
    void ShowInfo(const std::string& text) override { err_ << text << "\n"; }
    Answer AskUser(const std::string& text, Buttons buttons, Answer fallback) override {
        if (forced_ != 0) return forced_ > 0 ? Answer::kYes : Answer::kNo;
        if (::isatty(0) == 0) {
            // Said, so that a script's log tells what was not done.
            std::string taken;
            if (fallback == Answer::kYes) {
                taken = translate("Cli",
                                  "(no terminal to answer: taken as yes; --yes or --no answer it)");
            } else if (fallback == Answer::kCancel) {
                taken = translate(
                    "Cli", "(no terminal to answer: taken as cancel; --yes or --no answer it)");
            } else {
                taken = translate("Cli",
                                  "(no terminal to answer: taken as no; --yes or --no answer it)");
            }
            err_ << text << "\n" << taken << "\n";
            return fallback;
        }
        err_ << text << (buttons == Buttons::kYesNoCancel ? " [y/n/c] " : " [y/n] ") << std::flush;
        std::string line;
        if (!std::getline(std::cin, line)) return fallback;
        if (!line.empty() && (line[0] == 'y' || line[0] == 'Y')) return Answer::kYes;
        if (!line.empty() && (line[0] == 'c' || line[0] == 'C')) return Answer::kCancel;
        return line.empty() ? fallback : Answer::kNo;
    }

private:
    std::ostream& err_;
    int forced_;
};

// Ctrl+C and termination while the store is open: the signal is noted, a
// wait for input is cut short, the store is closed in order, and then the
// signal takes its usual effect.
std::atomic<int> g_signal{0};

extern "C" void NoteSignal(int sig) { g_signal = sig; }

class OrderlySignals {
public:
    OrderlySignals() {
        struct sigaction sa {};
        sa.sa_handler = NoteSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no restart: a blocked read returns at once
        for (size_t i = 0; i < 3; ++i) sigaction(kSignals[i], &sa, &old_[i]);
    }
    ~OrderlySignals() {
        for (size_t i = 0; i < 3; ++i) sigaction(kSignals[i], &old_[i], nullptr);
        if (int sig = g_signal.exchange(0)) raise(sig);
    }
    OrderlySignals(const OrderlySignals&) = delete;
    OrderlySignals& operator=(const OrderlySignals&) = delete;

private:
    static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old_[3];
};

}  // namespace

int Say(Context& c, const std::string& text, int status) {
    c.err << "quillop-cli: " << Printable(text) << "\n";
    return status;
}

std::string Shown(std::string_view text) { return Printable(MaskPassword(text)); }

std::string Padded(const std::string& text, size_t width) {
    // Every byte but the continuation bytes of a sequence starts a character.
    const auto has = static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
    return has >= width ? text : text + std::string(width - has, ' ');
}

bool ErrIsTerminal() { return ::isatty(2) != 0; }
bool OutIsTerminal() { return ::isatty(1) != 0; }

bool Interrupted() { return g_signal != 0; }

Result<std::string> DataFolder(const GlobalOptions& o) {
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!o.data_dir.empty()) where.override_dir = o.data_dir;
    return store::ChooseDataFolder(*DefaultFileSystem(), where);
}

int WithStore(Context& c, const std::function<int(Application&)>& body, bool create) {
    auto dir = DataFolder(c.global);
    if (!dir.ok()) return Fail(c, dir.status());
    FileSystem& fs = *DefaultFileSystem();
    // An interrupted repair leaves the store in its O-files: the start puts
    // it back.
    if (!create && !fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kMainDbf)) &&
        !fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kOldMainDbf))) {
        // A mistyped --data must not become a new empty store.
        return Say(
            c,
            Text(translate("Cli",
                           "no store in %1 (create one with quillop-cli init, or give --data)"),
                 *dir),
            kBadInput);
    }
    OrderlySignals orderly;
    TerminalProgress progress(c.err);
    TerminalUserInterface ui(c.err, c.global.answer);
    Application app(ui, c.secrets, &progress);
    Status s = app.Start(*dir);
    if (!s.ok()) return Fail(c, s, kProblems);
    app.FirstIdlePass();
    // The keyring answers through the event loop: its passwords are known
    // (and one left in the settings file moved there, or the user told it
    // stays) before the command runs.
    Passwords& passwords = app.store().passwords();
    if (passwords.busy()) {
        QEventLoop wait;
        passwords.on_settled = [&wait] { wait.quit(); };
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        QTimer interrupt;
        QObject::connect(&interrupt, &QTimer::timeout, &wait, [&wait] {
            if (Interrupted()) wait.quit();
        });
        interrupt.start(100);
        wait.exec();
        passwords.on_settled = nullptr;
    }
    int status = Interrupted() ? kInterrupted : body(app);
    // One clear message when the store could not be written: what was
    // committed before stands.
    // (A command that packs the store has closed it already.)
    if (app.started() && !app.store().write_failure().empty()) {
        Say(c, Text(translate("Cli", "the work stopped: %1"), app.store().write_failure()),
            kProblems);
        if (status == kOk) status = kProblems;
    }
    // A packing left pending (interrupted, or after the conversion of an
    // older store) is told once the command has done its work.
    const bool pack_pending = app.started() && app.store().options().ToCompact;
    s = app.Close();
    if (!s.ok()) {
        Fail(c, s, kProblems);
        return status == kOk ? kProblems : status;
    }
    if (pack_pending) c.err << "quillop-cli: " << translate("Cli", "the store should be packed (quillop-cli pack)") << "\n";
    return status;
}

Status ResolveIfGiven(store::Store& st, const std::string& id, uint32_t* recno, uint32_t below) {
    if (id.empty()) return Status::Ok();
    auto r = store::ResolveElement(st, id, below);
    if (!r.ok()) return r.status();
    *recno = *r;
    return Status::Ok();
}

Result<Target> Elements(store::Store& st, const std::vector<std::string>& ids) {
    Target target;
    for (const std::string& id : ids) {
        auto r = store::ResolveElement(st, id);
        if (!r.ok()) return r.status();
        target.push_back(static_cast<int32_t>(*r));
    }
    return target;
}

bool ReadInput(const std::string& path, std::string* text) {
    // Read to the end, whatever size the file reports (pipes report none).
    const int fd = path == "-" ? ::dup(0) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text->clear();
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text->append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

int WriteOut(Context& c, const std::string& text, const std::string& path) {
    if (path.empty()) {
        c.out << text;
        return kOk;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) return Say(c, Text(translate("Cli", "cannot write %1"), path), kProblems);
    return kOk;
}

}  // namespace quillop::app
