// Passwords (proxy and FTP) live in the system keyring, never in a file.
// The engine sees the keyring through SecretStore; the programs install the
// QtKeychain implementation. Where no keyring answers, passwords are kept for
// the session only and the user is told once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quillop::store {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // `done` runs later on the caller's thread, from the event loop (or at
    // once), with ok false when no keyring answered or nothing is stored.
    virtual void Read(const std::string& key,
                      std::function<void(bool ok, std::string value)> done) = 0;
    // An empty value removes the password.
    virtual void Write(const std::string& key, const std::string& value,
                       std::function<void(bool ok)> done) = 0;
};

// The passwords of this run: read from the keyring, written to it, kept in
// memory for the session when the keyring fails.
class Passwords {
public:
    // `store` may be null: every password is then for the session only.
    // `tell_user` shows a message; it is called at most once per run.
    Passwords(SecretStore* store, std::function<void(const std::string&)> tell_user);

    // Reads `key` from the keyring into memory; `done` runs when it is known.
    void Load(const std::string& key, std::function<void()> done = nullptr);
    // A password found in the settings file: used for this run and written
    // to the keyring; `moved` runs once the keyring holds it (the file may
    // then lose it). Without a keyring it stays in the file, and the user is
    // told once.
    void Adopt(const std::string& key, const std::string& value, std::function<void()> moved);
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);
    // Whether the password is kept for this session only.
    bool SessionOnly(const std::string& key) const;
    // Whether keyring answers are awaited; `on_settled` is told when the
    // last one has come.
    bool busy() const { return pending_ > 0; }
    std::function<void()> on_settled;

private:
    void Failed();
    void KeptInFile();
    void Answered();
    int pending_ = 0;
    SecretStore* store_;
    // Keyring answers that come after this object is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool told_in_file_ = false;
    std::function<void(const std::string&)> tell_user_;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> session_only_;
    bool told_ = false;
};

}  // namespace quillop::store
