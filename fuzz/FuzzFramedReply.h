#pragma once
// A reply of the data server as it comes over the wire: the bytes served on 127.0.0.1 by a server
// in this process, framed four ways (whole with its length, whole in chunks, shorter than its
// length, in chunks without the last one), and fetched by the data server's own client. Only a
// whole reply is a page, and it is exactly the bytes sent; a reply cut short is no page at all.

#include "model/DataServer.h"
#include "model/FileClass.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <optional>

class FramedReply : public QObject
{
public:
    enum class Framing { Whole, Chunked, Cut, ChunkedCut };

    FramedReply()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &FramedReply::Accept);
        // Far more than any answer from this process needs; it only ends a reply that hangs.
        m_request.setTimeout(20000);
    }

    // The framing and the chunks' size come from the first byte; the body is every byte.
    DataServer::Reply Fetch(const uint8_t* data, size_t size)
    {
        m_body = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
        const uint8_t first = size > 0 ? data[0] : 0;
        m_framing = Framing(first & 3);
        m_chunk = 1 + (first >> 2) * 17;
        DataServer::Reply answer;
        QEventLoop loop;
        const auto page = connect(&m_request, &DataServer::Request::PageReceived, &loop,
                                  [&](const DataServer::Reply& reply) {
                                      answer = reply;
                                      loop.quit();
                                  });
        const auto error = connect(&m_request, &DataServer::Request::Error, &loop,
                                   [&](int, const DataServer::Reply& reply) {
                                       answer = reply;
                                       loop.quit();
                                   });
        m_request.Get(m_store, QUrl(QStringLiteral("http://127.0.0.1:%1/reply").arg(m_server.serverPort())));
        loop.exec();
        disconnect(page);
        disconnect(error);
        return answer;
    }

    bool whole() const { return m_framing == Framing::Whole || m_framing == Framing::Chunked; }

    // What a fetch must give: the bytes as text when they came whole, no page otherwise.
    bool Kept(const DataServer::Reply& reply) const
    {
        if (whole())
            return reply.ok() && reply.text == QString::fromUtf8(m_body);
        return !reply.page() && reply.text.isEmpty();
    }

private:
    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
        }
    }

    // Once the request's head has come: the reply, then the connection closed.
    void Answer(QTcpSocket* socket)
    {
        if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
            return;
        socket->readAll();
        const bool chunked = m_framing == Framing::Chunked || m_framing == Framing::ChunkedCut;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
        if (chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: " + QByteArray::number(m_body.size() + (m_framing == Framing::Cut ? 1 : 0)) + "\r\n";
        socket->write(head + "\r\n");
        if (!chunked) {
            socket->write(m_body);
        } else {
            for (qsizetype at = 0; at < m_body.size(); at += m_chunk) {
                const QByteArray piece = m_body.mid(at, m_chunk);
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            }
            if (m_framing == Framing::Chunked)
                socket->write("0\r\n\r\n");
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    DataServer::Request m_request;
    FileClass m_store;
    QByteArray m_body;
    Framing m_framing = Framing::Whole;
    qsizetype m_chunk = 1;
};

// The bytes as the text of a whole reply, or nothing when they came cut short; a reply the client
// took in any other way stops the run.
inline std::optional<QString> FetchFramed(const uint8_t* data, size_t size)
{
    static FramedReply* const framed = new FramedReply;
    const DataServer::Reply reply = framed->Fetch(data, size);
    if (!framed->Kept(reply))
        __builtin_trap();
    if (!reply.ok())
        return std::nullopt;
    return reply.text;
}
