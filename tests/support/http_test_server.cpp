/*
 * Answers each path with the response a test has set for it. A new connection's socket is taken
 * over by the server, its bytes gather in pending_ until the request headers are complete, and the
 * reply is then written from routes_ or withheld to stage a stall. Everything runs from Qt
 * signals, so the thread that owns the server needs a running event loop.
 */
#include "tests/support/http_test_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace testsupport {

HttpTestServer::HttpTestServer() {
    connect(&server_, &QTcpServer::newConnection, this, &HttpTestServer::onConnection);
    server_.listen(QHostAddress::LocalHost, 0);
}

HttpTestServer::~HttpTestServer() {
    // Stalled connections are still open; close them before the bookkeeping goes.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
        // Cuts the readyRead link only. The disconnected handler has the socket itself as
        // receiver, so abort() can still run it while pending_ exists.
        socket->disconnect(this);
        socket->abort();
    }
}

QUrl HttpTestServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

QString HttpTestServer::base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }

void HttpTestServer::onConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // The destructor finds open sockets among this object's children, so they must not stay
        // children of server_.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadable(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // "GET /a?x=1 HTTP/1.1" gives "/a": the query is dropped, so routes are looked up without it.
    const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString path = first.size() > 1 ? QUrl(QString::fromLatin1(first[1])).path() : QString();
    requests.append(path);
    const auto it = routes_.constFind(path);
    const Response r = it != routes_.constEnd() ? *it : Response{404, "not found"};
    if (r.stallBeforeHeaders)
        return;  // the client's timeout has to end it
    // With declaredLength 10 and a 4-byte body, the client is promised 10 bytes and gets 4 before
    // the close.
    const qint64 declared = r.declaredLength >= 0 ? r.declaredLength : r.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
    head += "Content-Length: " + QByteArray::number(declared) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (r.stallAfterHeaders) {
        socket->write(r.body.left(r.body.size() / 2));
        socket->flush();
        return;
    }
    socket->write(r.body);
    socket->flush();
    socket->disconnectFromHost();
}

QString HttpTestServer::refusedBase() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

}  // namespace testsupport
