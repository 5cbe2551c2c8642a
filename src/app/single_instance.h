// One desktop program per executable and data folder: the first start
// listens on a local socket named from a hash of both; a second start hands
// it its arguments and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace quillop::app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const QString& executable, const QString& data_dir, QObject* parent = nullptr);

    // True when this is the first instance (it now listens); false when
    // another one answered and was handed `arguments`.
    bool Claim(const QStringList& arguments);
    const QString& name() const { return name_; }
    // Stops listening, so that a new start of the program is the first
    // instance again (the restart after packing).
    void Release() { server_.close(); }

signals:
    // Another start handed over its arguments: come to the front.
    void Activated(const QStringList& arguments);

private:
    QString name_;
    QLocalServer server_;
};

}  // namespace quillop::app
