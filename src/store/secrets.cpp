/*
 * Keeps this run's passwords in memory and forwards reads and writes to the keyring. Each Read or
 * Write raises pending_ before the call, and its answer lowers it through Answered, so on_settled
 * fires once every answer is in, even when a store answers at once. Answers arriving after
 * destruction are dropped through the weak pointer to alive_.
 */
#include "store/secrets.h"

#include "store/settings.h"
#include "language/texts.h"

namespace quillop::store {

using language::Format;
using language::Msg;

Passwords::Passwords(SecretStore* store, std::function<void(const std::string&)> tell_user)
    : store_(store), tell_user_(std::move(tell_user)) {}

void Passwords::Load(const std::string& key, std::function<void()> done) {
    if (store_ == nullptr) {
        if (done) done();
        return;
    }
    ++pending_;
    store_->Read(key, [this, alive = std::weak_ptr<bool>(alive_), key, done](bool ok, std::string value) {
        if (alive.expired()) return;
        // A value set meanwhile is newer than the keyring's.
        if (ok && values_.find(key) == values_.end()) values_[key] = std::move(value);
        if (done) done();
        Answered();
    });
}

std::string Passwords::Get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool Passwords::SessionOnly(const std::string& key) const {
    auto it = session_only_.find(key);
    return it != session_only_.end() && it->second;
}

// Without a keyring the value is for this session; clearing with an empty value warns nobody.
void Passwords::Set(const std::string& key, const std::string& value) {
    values_[key] = value;
    if (store_ == nullptr) {
        session_only_[key] = true;
        if (!value.empty()) Failed();
        return;
    }
    ++pending_;
    store_->Write(key, value, [this, alive = std::weak_ptr<bool>(alive_), key, value](bool ok) {
        if (alive.expired()) return;
        // The session-only mark follows the answer to the latest write.
        session_only_[key] = !ok;
        if (!ok && !value.empty()) Failed();
        Answered();
    });
}

// The value serves this run at once; `moved` runs only after a successful write, so otherwise the
// file keeps the password.
void Passwords::Adopt(const std::string& key, const std::string& value, std::function<void()> moved) {
    values_[key] = value;
    if (store_ == nullptr) {
        KeptInFile();
        return;
    }
    ++pending_;
    store_->Write(key, value, [this, alive = std::weak_ptr<bool>(alive_), moved](bool ok) {
        if (alive.expired()) return;
        if (!ok) {
            KeptInFile();
        } else if (moved) {
            moved();
        }
        Answered();
    });
}

void Passwords::Answered() {
    if (--pending_ == 0 && on_settled) on_settled();
}

// Each of the two warnings is given at most once, each by its own flag.
void Passwords::KeptInFile() {
    if (told_in_file_) return;
    told_in_file_ = true;
    if (tell_user_) tell_user_(Format(Msg("@PasswordKeptInFile"), {kSettingsFileName}));
}

void Passwords::Failed() {
    if (told_) return;
    told_ = true;
    if (tell_user_) tell_user_(Msg("@PasswordsForSessionOnly"));
}

}  // namespace quillop::store
