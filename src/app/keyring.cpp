/*
 * Gives the engine's SecretStore a home in the system keyring. Read and Write each build a
 * QtKeychain job for the service name, start it and return at once. The caller's callback runs
 * later, from the job's finished signal. Writing an empty value deletes the entry instead of
 * storing an empty secret.
 */
#include "app/keyring.h"

#include <qt6keychain/keychain.h>

namespace quillop::app {

KeyringSecretStore::KeyringSecretStore(QString service) : service_(std::move(service)) {}

void KeyringSecretStore::Read(const std::string& key,
                              std::function<void(bool ok, std::string value)> done) {
    // The job is created on the heap and frees itself after finishing. No owner has to track it
    // across the asynchronous wait.
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a password in a plain file
    job->setKey(QString::fromStdString(key));
    // `done` is captured by value because Read has already returned when the job finishes. On any
    // error the callback gets an empty string rather than partial data.
    QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* j) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(j);
        bool ok = read->error() == QKeychain::NoError;
        if (done) done(ok, ok ? read->textData().toStdString() : std::string());
    });
    job->start();
}

void KeyringSecretStore::Write(const std::string& key, const std::string& value,
                               std::function<void(bool ok)> done) {
    QKeychain::Job* job;
    // An empty value selects a delete job, so callers clear a secret by writing "".
    if (value.empty()) {
        job = new QKeychain::DeletePasswordJob(service_);
    } else {
        auto* write = new QKeychain::WritePasswordJob(service_);
        write->setTextData(QString::fromStdString(value));
        job = write;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    // `value` is captured only to tell a delete from a write. Deleting a key that is already
    // absent (EntryNotFound) still reports success.
    QObject::connect(job, &QKeychain::Job::finished, [done, value](QKeychain::Job* j) {
        bool ok = j->error() == QKeychain::NoError ||
                  (value.empty() && j->error() == QKeychain::EntryNotFound);
        if (done) done(ok);
    });
    job->start();
}

}  // namespace quillop::app
