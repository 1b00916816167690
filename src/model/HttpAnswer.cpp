/*
 * Reads one HTTP/1.x answer with a state machine that is fed bytes piece by piece. Received
 * appends the head's bytes to m_pending, and ReadHead takes lines off it until the blank line.
 * StartBody then picks the framing from Transfer-Encoding or Content-Length, and later bytes go
 * straight to ReadBody, which keeps them by length, until the close, or through ReadChunks. Keep
 * is the one place the body grows and holds its limit, while m_headBytes counts both the head and
 * the trailer against kMostHeadBytes. Once the state leaves Head and Body, Received, Closed and
 * Broken do nothing.
 */
#include "model/HttpAnswer.h"

#include <algorithm>
#include <utility>

namespace {

// The longest line of the chunk framing: a size in hex and its extensions.
constexpr qsizetype kMostChunkLine = 4096;

bool allOf(QByteArrayView text, bool (*test)(char))
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), test);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only printable ASCII other than the colon passes; space, tab and control bytes are refused.
bool isFieldNameChar(char c)
{
    return c > ' ' && c < 127 && c != ':';
}

} // namespace

QByteArray HttpAnswer::header(QByteArrayView name) const
{
    for (const auto& [field, value] : m_headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Empty values are left out, so fields "gzip", "" and "chunked" give "gzip, chunked".
QByteArray HttpAnswer::headerList(QByteArrayView name) const
{
    QByteArrayList values;
    for (const auto& [field, value] : m_headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0 && !value.isEmpty())
            values.append(value);
    }
    return values.join(", ");
}

// Empty input does not mark the answer as begun. Once the body has started, bytes go straight to
// ReadBody and not through m_pending.
void HttpAnswer::Received(QByteArrayView bytes)
{
    if (finished() || bytes.isEmpty())
        return;
    m_begun = true;
    if (m_state == State::Body) {
        ReadBody(bytes);
        return;
    }
    m_pending.append(bytes);
    ReadHead();
}

// Only a body with neither a length nor chunks ends by the close; a head, or a length or chunked
// body still coming, is cut short.
void HttpAnswer::Closed()
{
    if (finished())
        return;
    const bool endFramesIt = m_state == State::Body && m_framing == Framing::UntilClosed;
    m_state = endFramesIt ? State::Whole : State::CutShort;
}

void HttpAnswer::Broken()
{
    if (!finished())
        m_state = State::CutShort;
}

// A line may end in LF alone, and the CR is dropped only when it comes just before the LF. A
// partial line stays in m_pending for the next call.
bool HttpAnswer::TakeLine(QByteArray& line)
{
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0)
        return false;
    line = m_pending.left(end);
    m_pending.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

void HttpAnswer::ReadHead()
{
    QByteArray line;
    while (m_state == State::Head) {
        if (!TakeLine(line)) {
            // With no line end yet, the unread bytes alone can pass the limit, as a single
            // 70000-byte line would.
            if (m_pending.size() > kMostHeadBytes)
                m_state = State::HeadTooLong;
            return;
        }
        m_headBytes += line.size() + 2;
        if (m_headBytes > kMostHeadBytes) {
            m_state = State::HeadTooLong;
            return;
        }
        if (m_status == 0) {
            // An empty line before the status line is passed over, as the protocol allows.
            if (line.isEmpty())
                continue;
            // "HTTP/1.1 200 OK" passes: a digit at 7, a space at 8, three digits at 9 to 11, then
            // the end or a space, with the reason from 13.
            const bool statusLine = line.size() >= 12 && line.startsWith("HTTP/1.") && isDigit(line.at(7)) &&
                                    line.at(8) == ' ' && allOf(line.mid(9, 3), isDigit) &&
                                    (line.size() == 12 || line.at(12) == ' ');
            const int status = statusLine ? line.mid(9, 3).toInt() : 0;
            // A line that is no status line gets 0 here and so is malformed, as is any code
            // outside 100 to 599.
            if (status < 100 || status > 599) {
                m_state = State::Malformed;
                return;
            }
            m_status = status;
            m_reason = line.mid(13).trimmed();
            continue;
        }
        if (line.isEmpty()) {
            // An interim answer (100 Continue) is followed by the real one.
            if (m_status < 200) {
                m_status = 0;
                m_reason.clear();
                m_headers.clear();
                continue;
            }
            // The bytes left after the blank line are the body's first bytes; exchange empties
            // m_pending, so the chunk reader starts with no head bytes left over.
            if (StartBody())
                ReadBody(std::exchange(m_pending, QByteArray()));
            return;
        }
        if (line.front() == ' ' || line.front() == '\t') {
            // A field folded over lines goes on the one before.
            if (m_headers.isEmpty()) {
                m_state = State::Malformed;
                return;
            }
            m_headers.last().second = (m_headers.last().second + ' ' + line.trimmed()).trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A colon in first place leaves an empty name, and a space before the colon fails the name
        // test; both are malformed.
        if (colon <= 0 || !allOf(QByteArrayView(line).first(colon), isFieldNameChar)) {
            m_state = State::Malformed;
            return;
        }
        m_headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
}

// Returns whether body bytes are still to be read. The state is set to Body first, so the length
// case can end by testing it.
bool HttpAnswer::StartBody()
{
    m_state = State::Body;
    if (m_status == 204 || m_status == 304) {
        m_state = State::Whole;
        return false;
    }
    const QByteArray codings = headerList("Transfer-Encoding");
    if (!codings.isEmpty()) {
        // Chunks are the one coding read here: a body also coded otherwise (gzip under the
        // chunks) would reach the reader as the raw bytes of that coding.
        QByteArrayList named;
        for (const QByteArray& coding : codings.split(',')) {
            const QByteArray trimmed = coding.trimmed();
            if (!trimmed.isEmpty())
                named.append(trimmed);
        }
        // Only a single "chunked" is taken, so "gzip, chunked" is Encoded. Transfer-Encoding is
        // checked before Content-Length and wins when both are given.
        if (named.size() != 1 || named.first().compare("chunked", Qt::CaseInsensitive) != 0) {
            m_state = State::Encoded;
            return false;
        }
        m_framing = Framing::Chunks;
        return true;
    }
    // Every Content-Length given (a field may repeat, or list values) must say the same.
    QByteArray length;
    for (const auto& [field, value] : std::as_const(m_headers)) {
        if (field.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& each : value.split(',')) {
            const QByteArray digits = each.trimmed();
            // At most 18 digits keep toLongLong inside qint64. "10, 10" passes, while "10, 12" or
            // "10," is malformed.
            if (!allOf(digits, isDigit) || digits.size() > 18 || (!length.isEmpty() && digits != length)) {
                m_state = State::Malformed;
                return false;
            }
            length = digits;
        }
    }
    if (length.isEmpty()) {
        m_framing = Framing::UntilClosed;
        return true;
    }
    m_framing = Framing::Length;
    m_length = length.toLongLong();
    if (m_length > m_mostBody) {
        m_state = State::TooLarge;
        return false;
    }
    // A length of 0 is whole at once, and returning false keeps ReadBody from being called.
    if (m_length == 0)
        m_state = State::Whole;
    return m_state == State::Body;
}

bool HttpAnswer::Keep(QByteArrayView bytes)
{
    // The test comes before the append, so no byte past the limit is ever kept.
    if (m_body.size() + bytes.size() > m_mostBody) {
        m_state = State::TooLarge;
        return false;
    }
    m_body.append(bytes);
    return true;
}

void HttpAnswer::ReadBody(QByteArrayView bytes)
{
    switch (m_framing) {
    case Framing::Length: {
        // Bytes past the announced length are dropped: with 10 announced, 6 kept and 8 arriving, 4
        // are taken.
        const qsizetype wanted = qsizetype(std::min<qint64>(bytes.size(), m_length - m_body.size()));
        if (Keep(bytes.first(wanted)) && m_body.size() == m_length)
            m_state = State::Whole;
        return;
    }
    case Framing::UntilClosed:
        Keep(bytes);
        return;
    case Framing::Chunks:
        ReadChunks(bytes);
        return;
    }
}

void HttpAnswer::ReadChunks(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_state == State::Body) {
        if (m_chunkPart == ChunkPart::Data) {
            // Chunk data is kept straight from the input, not through m_pending.
            const qsizetype taken = qsizetype(std::min<qint64>(m_chunkLeft, bytes.size() - at));
            if (!Keep(bytes.sliced(at, taken)))
                return;
            at += taken;
            m_chunkLeft -= taken;
            if (m_chunkLeft == 0)
                m_chunkPart = ChunkPart::DataEnd;
            continue;
        }
        // A line of the framing: a chunk's size, the end of its data, or a trailer field.
        const qsizetype newline = bytes.indexOf('\n', at);
        // Everything up to and including the next LF, or the rest when none has come, joins
        // m_pending, so a framing line split over calls builds up there.
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        m_pending.append(bytes.sliced(at, end - at));
        at = end;
        if (m_pending.size() > kMostChunkLine) {
            m_state = State::Malformed;
            return;
        }
        QByteArray line;
        if (!TakeLine(line))
            return;
        switch (m_chunkPart) {
        case ChunkPart::Size: {
            const qsizetype extensions = line.indexOf(';');
            const QByteArray size = (extensions < 0 ? line : line.left(extensions)).trimmed();
            // At most 15 hex digits keep the size, and its sum with the body size, inside qint64.
            // Extensions after ';' are ignored.
            if (!allOf(size, isHexDigit) || size.size() > 15) {
                m_state = State::Malformed;
                return;
            }
            m_chunkLeft = size.toLongLong(nullptr, 16);
            if (m_chunkLeft == 0) {
                m_chunkPart = ChunkPart::Trailer;
            } else if (m_body.size() + m_chunkLeft > m_mostBody) {
                // The chunk announces more than the body may hold.
                m_state = State::TooLarge;
                return;
            } else {
                m_chunkPart = ChunkPart::Data;
            }
            break;
        }
        case ChunkPart::DataEnd:
            // The chunk's data must be followed straight away by an empty line.
            if (!line.isEmpty()) {
                m_state = State::Malformed;
                return;
            }
            m_chunkPart = ChunkPart::Size;
            break;
        case ChunkPart::Trailer:
            // Trailer lines count against the head limit and are not stored. The empty line ends
            // the answer, and any bytes after it are left unread.
            m_headBytes += line.size() + 2;
            if (line.isEmpty())
                m_state = State::Whole;
            else if (m_headBytes > kMostHeadBytes)
                m_state = State::HeadTooLong;
            break;
        case ChunkPart::Data:
            break;
        }
    }
}
