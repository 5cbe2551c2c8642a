/*
 * Opens, holds and closes a data folder's tables, settings file, keyring passwords, agents and
 * black list, and passes messages and changes to the StoreEvents hooks. The Passwords object is
 * built in Open, so passwords() needs Open first. open_ is set only when every step of Open
 * succeeded, so after a failed open neither Close nor the destructor writes anything back. Hooks
 * set before Open already receive the messages raised while the tables load.
 */
#include "store/store.h"

#include "store/agents.h"
#include "base/clock.h"
#include "xbase/errors.h"

namespace quillop::store {

using xbase::DefaultFileSystem;

// black_list_ keeps a reference to tables_.blacklist, which is declared earlier and so is already
// built. The letter generator is seeded once per Store.
Store::Store()
    : fs_(DefaultFileSystem()),
      agents_(std::make_unique<AgentTable>(*this)),
      black_list_(std::make_unique<BlackList>(tables_.blacklist)),
      random_(std::random_device{}()) {}

Store::~Store() {
    if (open_) Close();
}

Status Store::ReplaceBlackList(const std::string& dbf, const std::string& nsx) {
    StoreContext ctx;
    ctx.fs = fs_;
    ctx.data_dir = data_dir_;
    const std::string live_dbf = StorePath(*fs_, data_dir_, StoreFile::kBlackListDbf);
    const std::string live_nsx = StorePath(*fs_, data_dir_, StoreFile::kBlackListNsx);
    const std::string kept_dbf = live_dbf + ".kept", kept_nsx = live_nsx + ".kept";
    Status s = tables_.blacklist.Close();
    if (!s.ok()) return s;
    // Leftover .kept files from an earlier call are removed before the live files are moved aside,
    // so each rename has a free target. The index is moved only where it exists.
    fs_->Remove(kept_dbf);
    fs_->Remove(kept_nsx);
    s = fs_->Rename(live_dbf, kept_dbf);
    if (s.ok() && fs_->Exists(live_nsx)) s = fs_->Rename(live_nsx, kept_nsx);
    if (s.ok()) s = fs_->Rename(dbf, live_dbf);
    if (s.ok() && fs_->Exists(nsx)) s = fs_->Rename(nsx, live_nsx);
    if (s.ok()) s = OpenStoreTable(ctx, TableKind::kBlackList, tables_.blacklist);
    // s holds the first failing step. Restoring the kept files ignores its own errors and still
    // returns that first status.
    if (!s.ok()) {
        // The old list comes back.
        tables_.blacklist.Close();
        fs_->Remove(live_dbf);
        fs_->Remove(live_nsx);
        fs_->Rename(kept_dbf, live_dbf);
        if (fs_->Exists(kept_nsx)) fs_->Rename(kept_nsx, live_nsx);
        OpenStoreTable(ctx, TableKind::kBlackList, tables_.blacklist);
        black_list_->Invalidate();
        return s;
    }
    fs_->Remove(kept_dbf);
    fs_->Remove(kept_nsx);
    // BlackList is told of the change on both outcomes, because the table was closed and reopened
    // either way.
    black_list_->Invalidate();
    return Status::Ok();
}

Status Store::Open(const std::string& data_dir, SecretStore* secrets,
                   ProgressReporter* progress) {
    data_dir_ = data_dir;
    if (!data_dir_.empty() && data_dir_.back() != '/') data_dir_.push_back('/');
    Status s = fs_->CreateDirectories(data_dir_);
    if (!s.ok()) return s;
    StoreContext ctx;
    ctx.fs = fs_;
    ctx.data_dir = data_dir_;
    ctx.progress = progress;
    // Every error except a lock marks the indexes suspect. Bad indexes and damaged files are
    // listed in repairs_. Write and create failures go to NoteWriteFailure, which keeps only the
    // first.
    ctx.on_error = [this](const Status& e) {
        if (e.code() != xbase::kErrLocked) options_.RebuildIndexes = true;
        if (e.code() == xbase::kErrBadIndex) repairs_.push_back(e.message());
        // Records lost to a damaged file: what can be read is kept, and the
        // user hears of the loss.
        if (e.code() == xbase::kErrBadHeader || e.code() == xbase::kErrBadRecord) {
            repairs_.push_back(e.message());
            ShowInfo(e.message());
        }
        if (e.code() == xbase::kErrWrite || e.code() == xbase::kErrCreate) NoteWriteFailure(e.message());
    };
    s = OpenStore(ctx, tables_);
    if (!s.ok()) return s;
    // An index rebuilt as the tables opened is sound again.
    options_.RebuildIndexes = false;
    passwords_ = std::make_unique<Passwords>(secrets, [this](const std::string& t) { ShowInfo(t); });
    settings_file_.Load(*fs_, data_dir_ + kSettingsFileName);
    // ChargeOptions answers true when it changed the ini text, for example by removing passwords
    // the keyring now holds; only then is the file written back.
    if (ChargeOptions(settings_file_, options_, Now(), passwords_.get())) SaveSettings();
    for (const char* key : {kHttpProxyPassKey, kFtpProxyPassKey, kSocksProxyPassKey}) {
        passwords_->Load(key);
    }
    // The agent list is read before the open agents are restored from it.
    agents_->ChargeListeAgents();
    agents_->ChargeAgentsOuverts();
    black_list_->Invalidate();
    // A black-list hook the caller set is kept; otherwise the store's BlackList answers.
    if (!events_.is_black_listed) {
        events_.is_black_listed = [this](const std::string& address) { return black_list_->Contains(address); };
    }
    open_ = true;
    return Status::Ok();
}

Status Store::SaveSettings() {
    return settings_file_.Save(*fs_, data_dir_ + kSettingsFileName);
}

Status Store::Close() {
    if (!open_) return Status::Ok();
    // open_ is cleared first so a second Close, or the destructor, returns at once. The tables
    // close even if saving the settings failed, and a settings error is returned in preference to
    // a table error.
    open_ = false;
    agents_->SauveAgentsOuverts();
    SauveOptions(settings_file_, options_, Now());
    Status s = SaveSettings();
    Status closed = tables_.Close();
    return s.ok() ? closed : s;
}

void Store::ShowInfo(const std::string& text) {
    if (events_.show_info) events_.show_info(text);
}

void Store::Announce(TableId table, uint32_t recno, ChangeMode mode) {
    if (events_.changed) events_.changed(table, recno, mode);
}

std::string Store::RandomLetters(size_t length) {
    // Both bounds are inclusive, so all 26 letters can come out. A length of 0 gives an empty
    // string.
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string out(length, 'a');
    for (char& c : out) c = static_cast<char>(letter(random_));
    return out;
}

}  // namespace quillop::store
