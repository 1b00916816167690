#pragma once
// HttpAnswer: one HTTP/1.1 answer read as its bytes arrive: the status line and the header
// fields, then the body as its framing says (its Content-Length, chunks up to the last one, or
// the end of the connection). It tells a whole answer from one cut short, and stops one that
// runs past its limits the moment it does, before keeping the bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

class HttpAnswer
{
public:
    enum class State {
        Head,      // the status line and header fields are coming
        Body,      // the body is coming
        Whole,     // the whole answer has come
        CutShort,  // the connection ended before the whole answer had come
        TooLarge,  // the body runs, or is announced to run, past the most it may hold
        HeadTooLong, // the status line and header fields (or the chunks' trailer) run past theirs
        Encoded,   // the body comes in a transfer coding other than chunks, which is not undone here
        Malformed, // no HTTP answer, or framed in a way no reader can follow
    };

    // The most a head (status line and header fields) may hold.
    static constexpr qsizetype kMostHeadBytes = 64 * 1024;

    explicit HttpAnswer(qint64 mostBodyBytes) : m_mostBody(mostBodyBytes) {}

    // Takes the next bytes of the connection. Bytes after a whole answer are not read.
    void Received(QByteArrayView bytes);
    // The connection has ended: a body framed by that end is whole; any other answer not yet
    // whole is cut short.
    void Closed();
    // The connection broke (a reset, a socket error): an answer not yet whole is cut short,
    // one framed by the connection's end too, since that end was no end the server gave.
    void Broken();

    State state() const { return m_state; }
    bool finished() const { return m_state != State::Head && m_state != State::Body; }
    // Whether any byte of an answer has come.
    bool begun() const { return m_begun; }

    int status() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    // The first header field of that name (any letter case), its value trimmed; empty when none.
    QByteArray header(QByteArrayView name) const;
    // The values of every header field of that name, in order, as one list joined by ", ".
    QByteArray headerList(QByteArrayView name) const;
    // The Content-Length announced; -1 when none.
    qint64 announced() const { return m_length; }
    const QByteArray& body() const { return m_body; }

private:
    enum class Framing { Length, Chunks, UntilClosed };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    void ReadHead();
    bool StartBody();
    void ReadBody(QByteArrayView bytes);
    void ReadChunks(QByteArrayView bytes);
    bool Keep(QByteArrayView bytes);
    // A line of the head or of the chunk framing, its CR LF (or LF) taken off; false while the
    // line has not ended.
    bool TakeLine(QByteArray& line);

    qint64 m_mostBody;
    State m_state = State::Head;
    bool m_begun = false;
    QByteArray m_pending; // bytes not read yet: the head, or a line of the chunk framing
    qsizetype m_headBytes = 0; // the head's and the trailer's bytes so far
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    Framing m_framing = Framing::UntilClosed;
    qint64 m_length = -1;
    ChunkPart m_chunkPart = ChunkPart::Size;
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
};
