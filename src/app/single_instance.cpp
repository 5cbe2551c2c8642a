/*
 * Keeps one running program per executable and data folder, using a local socket whose name comes
 * from the user id and a hash of both paths. Claim first tries to reach an existing owner. If one
 * answers, Claim sends it this start's arguments as a serialized string list and returns false.
 * Otherwise Claim removes a leftover socket and listens. The server side reads each incoming list
 * and emits Activated, then disconnects that peer.
 */
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalSocket>
#include <unistd.h>

namespace quillop::app {

SingleInstance::SingleInstance(const QString& executable, const QString& data_dir,
                               QObject* parent)
    : QObject(parent) {
    // The newline keeps executable and folder apart in the hashed key. Only the first 24 hex
    // characters of the SHA-256 are kept, which keeps the socket name short.
    QByteArray key = executable.toUtf8() + '\n' + data_dir.toUtf8();
    // One name per user: the socket lives in the user's runtime folder.
    name_ = QStringLiteral("quillop-%1-%2")
                .arg(getuid())
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24)));
    // The handler is connected here, before Claim ever listens, so no connection can arrive
    // unhandled.
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        // nextPendingConnection returns null once the queue is empty. The loop therefore takes
        // every client that arrived before this signal was handled.
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                QDataStream in(peer);
                QStringList arguments;
                in >> arguments;
                // A malformed or incomplete list leaves the stream status not Ok, and then
                // Activated is not emitted.
                if (in.status() == QDataStream::Ok) emit Activated(arguments);
                peer->disconnectFromServer();
            });
            // Each peer socket deletes itself once the client side is gone.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::Claim(const QStringList& arguments) {
    QLocalSocket peer;
    peer.connectToServer(name_);
    // A connection within 1000 ms means another instance owns this executable and folder.
    if (peer.waitForConnected(1000)) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << arguments;
        peer.write(data);
        peer.waitForBytesWritten(1000);
        peer.disconnectFromServer();
        // Returning false tells the caller to end after handing over its arguments.
        return false;
    }
    // Nobody answers: a socket left by a program that died is removed.
    QLocalServer::removeServer(name_);
    // The socket is restricted to the current user, so other users cannot connect to it.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A failed listen also returns false, so the caller ends then as well.
    return server_.listen(name_);
}

}  // namespace quillop::app
