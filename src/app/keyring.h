// The system keyring through QtKeychain (Secret Service, KWallet), for the
// engine's SecretStore. Kept out of the engine library, which links QtCore
// and QtNetwork only.
#pragma once

#include <QString>

#include "store/secrets.h"

namespace quillop::app {

class KeyringSecretStore final : public store::SecretStore {
public:
    explicit KeyringSecretStore(QString service = QStringLiteral("Quillop"));
    // Jobs run on the Qt event loop; `done` runs from it.
    void Read(const std::string& key,
              std::function<void(bool ok, std::string value)> done) override;
    void Write(const std::string& key, const std::string& value,
               std::function<void(bool ok)> done) override;

private:
    QString service_;
};

}  // namespace quillop::app
