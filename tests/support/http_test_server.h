#pragma once
// A scripted HTTP server on 127.0.0.1 (any free port) for network tests: each path gets
// a body, a status, a declared length that may exceed the body, or a stall that sends
// nothing after the headers (or nothing at all). One request per connection.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace testsupport {

class HttpTestServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        qint64 declaredLength = -1;  // -1: the body's size; larger: the connection closes short
        bool stallBeforeHeaders = false;
        bool stallAfterHeaders = false;  // headers, then the first half of the body, then silence
    };

    HttpTestServer();
    ~HttpTestServer() override;
    bool listening() const { return server_.isListening(); }
    // http://127.0.0.1:<port><path>
    QUrl url(const QString& path) const;
    QString base() const;  // "http://127.0.0.1:<port>/"
    // "http://127.0.0.1:<port>/" of a port nothing listens on, so a connection is refused.
    static QString refusedBase();

    void set(const QString& path, const Response& response) { routes_[path] = response; }
    void setBody(const QString& path, const QByteArray& body) { routes_[path] = Response{200, body}; }
    // Paths asked for, in order.
    QStringList requests;

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Response> routes_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

}  // namespace testsupport
