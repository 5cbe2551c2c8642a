#include "application/application.h"

#include "application/searches.h"

#include <QString>
#include <array>
#include <cctype>
#include <filesystem>
#include <algorithm>
#include <iterator>

#include "application/downloads.h"
#include "application/page_analyzer.h"
#include "serving/capture_proxies.h"
#include "viewing/stored_lookup.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/record_copy.h"
#include "store/settings.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "base/text.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "xbase/table_maintenance.h"

namespace quillop::application {

using store::SecretStore;

using language::Format;
using language::Msg;
using store::ChargeOptions;
using store::IniFile;
using store::TOptGene;
using store::kProductToken;
using store::kSettingsFileName;
using xbase::DefaultFileSystem;
using xbase::FileSystem;
using xbase::FindCaseless;

namespace {

constexpr const char* kLockFile = "Quillop.lock";
constexpr const char* kAnalysisFile = "Analyzes.ini";
constexpr const char* kAnalysisSection = "ToAnalyze";
constexpr int kDownloadOnOpeningDelayMs = 2000;

// Splits "Quillop 4.0b943" into its number part and its beta number (none
// sorts after every beta).
std::pair<std::string, long> VersionParts(std::string_view v) {
    std::string text(Trim(v));
    for (char& c : text) {
        if (c == '/') c = ' ';
    }
    auto b = text.rfind('b');
    auto space = text.rfind(' ');
    if (b != std::string::npos && (space == std::string::npos || b > space) && b + 1 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[b + 1]))) {
        return {text.substr(0, b), std::stol(text.substr(b + 1))};
    }
    return {text, -1};
}

}  // namespace

bool VersionOlder(std::string_view a, std::string_view b) {
    auto [an, ab] = VersionParts(a);
    auto [bn, bb] = VersionParts(b);
    if (an != bn) return an < bn;
    if (ab == bb) return false;
    if (ab < 0) return false;  // a release is newer than its betas
    if (bb < 0) return true;
    return ab < bb;
}

Application::Application(UserInterface& ui, SecretStore* secrets, ProgressReporter* progress)
    : ui_(ui), secrets_(secrets), progress_(progress) {
    analysis_timer_.setInterval(300);
    connect(&analysis_timer_, &QTimer::timeout, this, [this] {
        idle_.RunOnePass();  // idle work goes on while the loop is busy
        if (on_analysis_tick) on_analysis_tick();
    });
    connection_timer_.setInterval(5000);
    connect(&connection_timer_, &QTimer::timeout, this, [this] {
        if (on_connection_tick) on_connection_tick();
    });
}

Application::~Application() {
    if (started_) Close();
    Unlock();
}

void Application::Unlock() {
    if (lock_) lock_->unlock();
    lock_.reset();
}

Status Application::Start(const std::string& data_dir) {
    data_dir_ = data_dir;
    if (!data_dir_.empty() && data_dir_.back() != '/') data_dir_.push_back('/');
    FileSystem& fs = *DefaultFileSystem();
    Status s = fs.CreateDirectories(data_dir_);
    if (!s.ok()) return s;

    // One program at a time on a store, whatever its path or kind; a lock
    // left by a process that died is taken over.
    lock_ = std::make_unique<QLockFile>(QString::fromStdString(data_dir_ + kLockFile));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // Not another program: the lock file itself cannot be written.
            lock_.reset();
            return Status::Error(xbase::kErrCreate, Text(translate("Engine", "cannot create %1 (is the disk full, or the folder read-only?)"),
                                                             data_dir_ + kLockFile));
        }
        qint64 pid = 0;
        QString host, app;
        lock_->getLockInfo(&pid, &host, &app);
        lock_.reset();
        return Status::Error(xbase::kErrLocked,
                             Format(Msg("@StoreInUse"), {data_dir_, std::to_string(pid)}));
    }

    s = CheckStoreFiles();
    if (s.ok()) s = ConvertOlderLayout();
    if (s.ok()) s = ApplyVersionRules();
    if (!s.ok()) {
        Unlock();
        return s;
    }

    s = OpenStore();
    // A damaged memo file of MAIN, or a damaged IMG table, need not lock the
    // user out: what can be rebuilt is, once the user agrees.
    if (!s.ok() && OfferRepair()) s = OpenStore();
    if (!s.ok()) {
        // Nothing ran: the next start finds the store as this one did.
        IniFile ini;
        const std::string ini_path = data_dir_ + kSettingsFileName;
        ini.Load(fs, ini_path);
        ini.SetBool("State", "IsRunning", was_running_);
        ini.Save(fs, ini_path);
        store_.reset();
        Unlock();
        return s;
    }
    // The lock file makes this the only program on the store, so the
    // tables' writer locks cost nobody anything, and with them each record
    // is read from disk once.
    for (store::TableId id : {store::TableId::kMain, store::TableId::kImg}) store_->table(id).LockForWriting();
    if (pack_at_exit_) store_->options().ToCompact = true;
    if (recovered_) store_->options().ToCompact = false;
    store_->agents().CheckAgents();
    if (recovered_) {
        // A program killed while it added elements may have left records
        // whose fields were never filled.
        const size_t half = store::RemoveHalfMadeElements(*store_);
        if (half > 0) ui_.ShowInfo(Format(Msg("@HalfMadeRemoved"), {std::to_string(half)}));
    }
    RemoveUnfinishedWrites();
    hub_.KeepPlaceOf({&store_->main(), &store_->img()});
    alarms_ = std::make_unique<AlarmList>(*store_, hub_);
    searches_ = std::make_unique<Searches>(*store_, *alarms_);
    alarms_->check_search = [this](uint32_t recno) { searches_->CheckCondition(recno); };
    alarms_->check_changed_words = [this](uint32_t recno) { searches_->CheckChangedWords(recno); };
    analyzer_ = std::make_unique<PageAnalyzer>(*this);
    // [General] Starting stays 1 until the first idle pass has run; from
    // now on the store is this version's.
    store_->options().Starting = true;
    store_->options().Version = kProductToken;
    IniFile& ini = store_->settings_file();
    ini.SetBool("General", "Starting", true);
    ini.Set("General", "Version", kProductToken);
    store_->SaveSettings();
    started_ = true;
    return Status::Ok();
}

void Application::NoteWriting(const std::string& final_path) {
    store_->settings_file().Set("State", "Writing", final_path);
    store_->SaveSettings();
}

void Application::NoteWritten() {
    store_->settings_file().Remove("State", "Writing");
    store_->SaveSettings();
}

void Application::RemoveUnfinishedWrites() {
    IniFile& ini = store_->settings_file();
    const std::string writing = ini.Get("State", "Writing", "");
    std::error_code ec;
    if (!writing.empty()) {
        // The volumes as they are written: NAME.part, NAME.002.part...
        const std::filesystem::path final_path(writing);
        const std::string stem = final_path.filename().string();
        for (const auto& entry : std::filesystem::directory_iterator(final_path.parent_path(), ec)) {
            const std::string name = entry.path().filename().string();
            if (!StartsWith(name, stem) || !EndsWith(name, ".part") || !entry.is_regular_file(ec)) continue;
            const std::string number = name.substr(stem.size(), name.size() - stem.size() - 5);
            const bool volume = number.empty() || (number.size() >= 4 && number[0] == '.' &&
                                                   number.find_first_not_of("0123456789", 1) == std::string::npos);
            if (volume) std::filesystem::remove(entry.path(), ec);
        }
        ini.Remove("State", "Writing");
        store_->SaveSettings();
    }
    // The working folders of exchanges: "exchange-" and the six characters
    // a temporary folder takes, nothing the user named.
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_, ec)) {
        const std::string name = entry.path().filename().string();
        const bool working = name.size() == 15 && StartsWith(name, "exchange-") &&
                             std::all_of(name.begin() + 9, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (working && entry.is_directory(ec) && !entry.is_symlink(ec)) std::filesystem::remove_all(entry.path(), ec);
    }
}

Status Application::OpenStore() {
    store_ = std::make_unique<store::Store>();
    store::StoreEvents& events = store_->events();
    events.show_info = [this](const std::string& text) { ui_.ShowInfo(text); };
    events.queue_for_analysis = [this](uint32_t recno, double priority) {
        QueueForAnalysis(recno, priority);
    };
    events.queue_action = [this](uint32_t recno, const std::string& action) { QueueAction(recno, action); };
    // Every change the store makes reaches the lists, views and queues.
    events.changed = [this](store::TableId table, uint32_t recno, ChangeMode mode) {
        hub_.Notify(table, recno, mode);
    };
    events.agents_changed = [this](bool opened) {
        if (downloads_) {
            if (opened) {
                downloads_->manager().AgentsOpened();
            } else {
                downloads_->manager().AgentsClosed();
            }
        }
        if (on_agents_changed) on_agents_changed(opened);
    };
    Status s = store_->Open(data_dir_, secrets_, progress_);
    if (!s.ok()) store_.reset();
    return s;
}

bool Application::OfferRepair() {
    FileSystem& fs = *DefaultFileSystem();
    store::StoreContext ctx;
    ctx.fs = &fs;
    ctx.data_dir = data_dir_;
    auto opens = [&](store::TableKind kind, Status* why) {
        xbase::Table table(&fs);
        *why = store::OpenStoreTable(ctx, kind, table);
        table.Close();
        return why->ok();
    };
    Status why;
    if (!opens(store::TableKind::kMain, &why)) {
        if (why.code() != xbase::kErrBadMemo) return false;
        if (ui_.AskUser(Msg("@AskMainMemoDamaged"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return false;
        auto had = xbase::RebuildMemoFile(fs, store::StorePath(fs, data_dir_, store::StoreFile::kMainDbf));
        if (!had.ok()) return false;
        fs.Remove(store::StorePath(fs, data_dir_, store::StoreFile::kMainNsx));
        ui_.ShowInfo(Format(Msg("@MainMemoRebuilt"), {std::to_string(*had)}));
        return true;
    }
    if (!opens(store::TableKind::kImg, &why)) {
        // IMG holds attached files only: they can all be fetched again. A
        // file that cannot be opened for another reason (rights, too many
        // files) is no damage and is left alone.
        const int damage[] = {xbase::kErrBadHeader, xbase::kErrBadMemo, xbase::kErrBadDefinition,
                              xbase::kErrBadRecord};
        if (std::find(std::begin(damage), std::end(damage), why.code()) == std::end(damage)) return false;
        if (ui_.AskUser(Msg("@AskImgIncomplete"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) return false;
        for (auto f : {store::StoreFile::kImgDbf, store::StoreFile::kImgSmt, store::StoreFile::kImgNsx}) {
            const std::string path = store::StorePath(fs, data_dir_, f);
            if (fs.Exists(path)) fs.Rename(path, path + ".damaged");
        }
        ui_.ShowInfo(Msg("@ImgRecreated"));
        return true;
    }
    return false;
}

Status Application::CheckStoreFiles() {
    FileSystem& fs = *DefaultFileSystem();
    using store::StoreFile;
    auto path = [&](StoreFile f) { return store::StorePath(fs, data_dir_, f); };
    auto named = [&](const std::string& name) { return FindCaseless(fs, data_dir_, name); };

    // An interrupted packing or verification: the O-files are the store.
    if (fs.Exists(path(StoreFile::kOldMainDbf)) && fs.Exists(path(StoreFile::kOldMainSmt)) &&
        fs.Exists(path(StoreFile::kOldImgDbf)) && fs.Exists(path(StoreFile::kOldImgSmt))) {
        ui_.ShowInfo(Msg("@PackAborted"));
        pack_at_exit_ = true;
        for (StoreFile f : {StoreFile::kMainDbf, StoreFile::kMainSmt, StoreFile::kImgDbf,
                            StoreFile::kImgSmt, StoreFile::kMainNsx, StoreFile::kImgNsx}) {
            fs.Remove(path(f));
        }
        const std::pair<StoreFile, StoreFile> back[] = {{StoreFile::kOldMainDbf, StoreFile::kMainDbf},
                                                        {StoreFile::kOldMainSmt, StoreFile::kMainSmt},
                                                        {StoreFile::kOldImgDbf, StoreFile::kImgDbf},
                                                        {StoreFile::kOldImgSmt, StoreFile::kImgSmt}};
        for (const auto& [from, to] : back) {
            fs.Rename(path(from), data_dir_ + store::CanonicalName(to));
        }
    } else {
        // Packing stopped while it renamed the tables to their O-names: a
        // table found only under its O-name goes back.
        const std::array<StoreFile, 4> pairs[] = {
            {StoreFile::kOldMainDbf, StoreFile::kOldMainSmt, StoreFile::kMainDbf, StoreFile::kMainSmt},
            {StoreFile::kOldImgDbf, StoreFile::kOldImgSmt, StoreFile::kImgDbf, StoreFile::kImgSmt}};
        for (const auto& [old_dbf, old_smt, dbf, smt] : pairs) {
            if (!fs.Exists(path(old_dbf)) || fs.Exists(path(dbf))) continue;
            ui_.ShowInfo(Msg("@PackAborted"));
            pack_at_exit_ = true;
            fs.Rename(path(old_dbf), data_dir_ + store::CanonicalName(dbf));
            if (fs.Exists(path(old_smt)) && !fs.Exists(path(smt))) {
                fs.Rename(path(old_smt), data_dir_ + store::CanonicalName(smt));
            }
        }
    }
    const std::string agent = Msg("@DefaultAgentName");
    const bool main_dbf = fs.Exists(path(StoreFile::kMainDbf));
    const bool main_smt = fs.Exists(path(StoreFile::kMainSmt));
    const bool img_dbf = fs.Exists(path(StoreFile::kImgDbf));
    const bool img_smt = fs.Exists(path(StoreFile::kImgSmt));
    bool complete = main_dbf && main_smt && img_dbf && img_smt;
    if (!complete && main_dbf && main_smt) {
        if (ui_.AskUser(Msg("@AskImgIncomplete"), Buttons::kYesNo, Answer::kNo) == Answer::kYes) {
            fs.Remove(path(StoreFile::kImgDbf));
            fs.Remove(path(StoreFile::kImgSmt));
            complete = true;
        }
    }
    if (!complete) {
        if (main_dbf || main_smt || fs.Exists(named(agent + ".qlp")) ||
            fs.IsDirectory(named("Agents"))) {
            ui_.ShowInfo(Msg("@MissingDBFiles"));
            return Status::Error(xbase::kErrOpen, Text(translate("Engine", "some store files are missing in %1"), data_dir_));
        }
        // A fresh data folder takes over the sample store it was given.
        const std::pair<std::string, std::string> init[] = {
            {"Agentsinit", "Agents"},          {"main.init.dbf", "Main.dbf"},
            {"main.init.smt", "Main.smt"},     {"img.init.dbf", "Img.dbf"},
            {"img.init.smt", "Img.smt"},       {agent + ".init.qlp", agent + ".qlp"}};
        for (const auto& [from, to] : init) {
            std::string source = named(from);
            if (fs.Exists(source)) fs.Rename(source, data_dir_ + to);
        }
    }
    // Leftovers of a sample store.
    for (const std::string& name : {agent + ".init.qlp", std::string("main.init.dbf"),
                                    std::string("main.init.smt"), std::string("img.init.dbf"),
                                    std::string("img.init.smt")}) {
        fs.Remove(named(name));
    }
    const std::string sample = named("Agentsinit");
    if (fs.IsDirectory(sample)) {
        for (const char* sub : {"/Files", "/Img"}) {
            store::DeleteFolder(sample + "/" + agent + sub);
        }
        store::DeleteFolder(sample + "/" + agent);
        store::DeleteFolder(sample);
    }
    return Status::Ok();
}

Status Application::ConvertOlderLayout() {
    store::StoreContext ctx;
    ctx.data_dir = data_dir_;
    if (!store::StoreHasOlderLayout(ctx)) return Status::Ok();
    // Today's fields are read by their places: nothing may read a table of
    // another layout before it is copied into today's.
    if (ui_.AskUser(Msg("@AskNeedToCompact"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
        return Status::Error(xbase::kErrOpen,
                             Text(translate("Engine", "The store in %1 has the layout of an older version: it opens once it is converted."),
                                  data_dir_));
    }
    FileSystem& fs = *DefaultFileSystem();
    IniFile ini;
    ini.Load(fs, data_dir_ + kSettingsFileName);
    TOptGene options;
    ChargeOptions(ini, options, Now());
    store::CopyRules rules;
    rules.keep_messages_main = options.KeepCommForMain;
    rules.keep_messages_img = options.KeepCommForImg;
    rules.delay_between_downloads = options.DelayBetweenDownloads;
    store::CopyProgress copy;
    uint64_t done = 0, total = 0;
    for (auto f : {store::StoreFile::kMainDbf, store::StoreFile::kImgDbf}) {
        const int64_t size = store::FileSize(store::StorePath(fs, data_dir_, f));
        total += static_cast<uint64_t>(std::max<int64_t>(size, 0) / 256 + 1);
    }
    copy.table = [this](store::TableKind kind) {
        if (progress_) progress_->Begin(Msg("@PackingDB"), Msg(kind == store::TableKind::kMain ? "@MainDocuments" : "@AttachedFiles"));
    };
    copy.step = [&] {
        if (progress_ && ++done % 64 == 0) progress_->Update(std::min(done, total), total);
        return true;  // a conversion once begun goes to its end
    };
    auto copied = store::CopyStoreTables(ctx, rules, copy);
    if (progress_) progress_->End();
    if (!copied.ok()) return copied.status();
    // The cleaning of a packing (duplicate, unused and lost files) is
    // offered when the program closes.
    pack_at_exit_ = true;
    return Status::Ok();
}

Status Application::ApplyVersionRules() {
    FileSystem& fs = *DefaultFileSystem();
    IniFile ini;
    const std::string ini_path = data_dir_ + kSettingsFileName;
    ini.Load(fs, ini_path);
    const std::string stored = ini.Get("General", "Version", kProductToken);
    if (stored != kProductToken) ini.SetBool("CheckUpDate", "WantCheck", true);
    const bool was_running = ini.GetBool("State", "IsRunning", false);
    if (VersionOlder(stored, "Quillop 4.0b943") || was_running) {
        for (auto f : {store::StoreFile::kMainNsx, store::StoreFile::kImgNsx,
                       store::StoreFile::kBlackListNsx}) {
            fs.Remove(store::StorePath(fs, data_dir_, f));
        }
    }
    if (was_running) {
        // The previous session did not end: copy the tables through their
        // O-names without damaged records; the indexes are rebuilt next.
        recovered_ = true;
        store::StoreContext ctx;
        ctx.data_dir = data_dir_;
        ctx.progress = progress_;
        const bool have_main = fs.Exists(store::StorePath(fs, data_dir_, store::StoreFile::kMainDbf));
        // A store the copy cannot read (a damaged memo file) is left as it
        // is: its opening fails next and offers the repair.
        if (have_main) store::VerifyStore(ctx);
        ini.SetBool("General", "ToCompact", false);
    }
    // From here until an orderly close, an end of the program is abnormal.
    was_running_ = was_running;
    ini.SetBool("State", "IsRunning", true);
    return ini.Save(fs, ini_path);
}

void Application::FirstIdlePass() {
    if (!started_ || first_idle_done_) return;
    first_idle_done_ = true;
    LoadAnalysisQueue();
    IniFile& ini = store_->settings_file();
    download_on_next_run_ = ini.GetBool("General", "DownLoadOnNextRun", false);
    store_->options().DownLoadOnNextRun = false;
    store_->options().Starting = false;
    ini.SetBool("General", "DownLoadOnNextRun", false);
    ini.SetBool("General", "Starting", false);
    store_->SaveSettings();
    alarms_->Load();
    analysis_timer_.start();
    connection_timer_.start();
    analyzer_->Wake();
    if (download_on_opening_ && (store_->options().DownLoadOnRun || download_on_next_run_)) {
        // Left a moment for the window to come up first.
        QTimer::singleShot(kDownloadOnOpeningDelayMs, this, [this] {
            if (started_) downloads().control().StartSession();
        });
    }
}

Downloads& Application::downloads() {
    if (!downloads_) downloads_ = std::make_unique<Downloads>(*this);
    return *downloads_;
}

viewing::StoredLookup& Application::lookup() {
    if (!lookup_) lookup_ = std::make_unique<viewing::StoredLookup>(*store_);
    return *lookup_;
}

serving::CaptureProxies& Application::proxies() {
    if (!proxies_) {
        Downloads& d = downloads();
        proxies_ = std::make_unique<serving::CaptureProxies>(lookup(), d.loop(),
                                                             [&d] { return d.control().IsConnectionUp(); });
    }
    return *proxies_;
}

void Application::StartProxies() {
    (void)proxies().StartExternal();  // a taken port leaves it stopped, silently
}

bool AnalysisEntry::is_analysis() const {
    bool ok = false;
    ParseNumber(text, &ok);
    return ok;
}

void Application::QueueForAnalysis(uint32_t recno, double priority) {
    for (const auto& entry : queue_) {
        if (entry.recno == recno && entry.is_analysis()) return;
    }
    queue_.insert(queue_.begin(), {std::string(Trim(FormatNumber(priority, 20, 6))), recno});
    if (first_idle_done_ && analyzer_) analyzer_->Wake();
}

void Application::QueueAction(uint32_t recno, const std::string& action) {
    for (const auto& entry : queue_) {
        if (entry.recno == recno && entry.text == action) return;  // already waiting
    }
    queue_.push_back({action, recno});
}

void Application::LoadAnalysisQueue() {
    FileSystem& fs = *DefaultFileSystem();
    const std::string path = data_dir_ + kAnalysisFile;
    IniFile ini;
    if (!fs.Exists(path) || !ini.Load(fs, path).ok()) return;
    store::TElement e(*store_, store::TableId::kMain);
    for (const std::string& line : ini.SectionLines(kAnalysisSection)) {
        auto sep = line.find(store::kPairSeparator);
        std::string address = line.substr(0, sep);
        std::string text = sep == std::string::npos ? std::string() : line.substr(sep + 1);
        if (text.empty()) text.push_back('0');
        if (e.FindURL(address)) queue_.push_back({text, e.RecNo()});
    }
    fs.Remove(path);
}

void Application::SaveAnalysisQueue() {
    FileSystem& fs = *DefaultFileSystem();
    const std::string path = data_dir_ + kAnalysisFile;
    if (queue_.empty()) {
        fs.Remove(path);
        return;
    }
    std::vector<std::string> lines;
    store::TElement e(*store_, store::TableId::kMain);
    for (const auto& entry : queue_) {
        if (!e.SetRecNo(entry.recno)) continue;
        lines.push_back(e.GetURL() + std::string(1, store::kPairSeparator) + entry.text);
    }
    IniFile ini;
    ini.SetSectionLines(kAnalysisSection, lines);
    ini.Save(fs, path);
}

bool Application::transfers_running() const {
    return downloads_ != nullptr && downloads_->manager().running() > 0;
}

Status Application::Close(bool keep_lock) {
    if (!started_) {
        if (!keep_lock) Unlock();
        return Status::Ok();
    }
    analysis_timer_.stop();
    connection_timer_.stop();
    // The proxies stop first: they use the transfer loop and the tables.
    proxies_.reset();
    lookup_.reset();
    // Running transfers end here; their partial files stay for a resume.
    downloads_.reset();
    // Searches stop; the alarm checks under way end and raise their alarms.
    searches_->Finish();
    // Pages being read are applied while the store is still open.
    analyzer_->Finish();
    started_ = false;
    Status result;
    // Each step is guarded: a failure does not stop the later ones.
    // After a failed write (a full disk) the next start verifies the store
    // and removes what was left half made, as after an abnormal end.
    store_->settings_file().SetBool("State", "IsRunning", !store_->write_failure().empty());
    SaveAnalysisQueue();
    analyzer_.reset();
    searches_.reset();
    alarms_.reset();
    const bool rebuild = store_->options().RebuildIndexes || repair_indexes_;
    hub_.KeepPlaceOf({});
    Status s = store_->Close();
    if (!s.ok()) result = s;
    store_.reset();
    if (repair_records_) {
        // Damaged records go as after an abnormal end: the tables are
        // copied through their O-names without them.
        store::StoreContext ctx;
        ctx.data_dir = data_dir_;
        ctx.progress = progress_;
        if (!store::VerifyStore(ctx) && result.ok()) {
            result = Status::Error(xbase::kErrBadHeader, Text(translate("Engine", "the store in %1 could not be repaired"), data_dir_));
        }
    }
    repair_indexes_ = repair_records_ = false;
    if (rebuild) {
        // An engine error made the indexes suspect: built anew now that the
        // three tables are closed.
        FileSystem& fs = *DefaultFileSystem();
        for (auto f : {store::StoreFile::kMainNsx, store::StoreFile::kImgNsx,
                       store::StoreFile::kBlackListNsx}) {
            fs.Remove(store::StorePath(fs, data_dir_, f));
        }
        store::StoreContext ctx;
        ctx.data_dir = data_dir_;
        ctx.progress = progress_;
        s = store::BuildMissingIndexes(ctx);
        if (result.ok() && !s.ok()) result = s;
    }
    if (!keep_lock) Unlock();
    return result;
}

Application::BackgroundHold::BackgroundHold(Application& app) : app_(app) {
    analysis_ = app_.analysis_timer_.isActive();
    connection_ = app_.connection_timer_.isActive();
    app_.analysis_timer_.stop();
    app_.connection_timer_.stop();
    if (app_.started()) {
        stop_ = app_.downloads().control().stop();
        app_.downloads().control().SetStop(true);
    }
}

Application::BackgroundHold::~BackgroundHold() {
    // The work may have closed the application (packing).
    if (!app_.started()) return;
    app_.downloads().control().SetStop(stop_);
    if (analysis_) app_.analysis_timer_.start();
    if (connection_) app_.connection_timer_.start();
}

}  // namespace quillop::application
