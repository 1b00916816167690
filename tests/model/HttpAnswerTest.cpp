// An HTTP answer read as its bytes arrive, at once or one byte at a time: whole only when its
// framing says so, cut short when the connection ends first, and stopped past its limits.
#include "model/HttpAnswer.h"

#include <gtest/gtest.h>

namespace {

using State = HttpAnswer::State;

// The body limit given to every answer read here. The limit cases step just past it: a length of
// 101, a chunk of hex 65 (101), and chunks of hex 32 and 33, which are 50 and 51 bytes and so 101
// together.
constexpr qint64 kMost = 100;

// The answer to these bytes, given in pieces of the size, then the connection's end if told.
HttpAnswer read(const QByteArray& bytes, qsizetype piece, bool closed)
{
    HttpAnswer answer(kMost);
    // Hands over the bytes in pieces of the given size, with a shorter last piece. For example, 10
    // bytes in pieces of 4 go as 4, 4 and 2.
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        answer.Received(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    // The connection's end comes only after every byte. An answer framed by that end can be whole
    // only once Closed is called.
    if (closed)
        answer.Closed();
    return answer;
}

// A status line without the blank line that ends the head, so each case adds its own fields and
// then the blank line.
const QByteArray kOk = "HTTP/1.1 200 OK\r\n";

} // namespace

TEST(HttpAnswerTest, EachFramingIsWholeOnlyWhenItSaysSo)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool closed; // the connection ended after the bytes
        // The state every piece size must reach.
        State state;
        // Compared only when the expected state is Whole.
        QByteArray body;
    } cases[] = {
        {"a length", kOk + "Content-Length: 5\r\n\r\nhello", false, State::Whole, "hello"},
        {"a length, more bytes after it", kOk + "Content-Length: 2\r\n\r\nhello", false, State::Whole, "he"},
        {"short of its length", kOk + "Content-Length: 9\r\n\r\nhello", true, State::CutShort, {}},
        {"chunks", kOk + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2;x=y\r\nlo\r\n0\r\nTrailer: t\r\n\r\n", false,
         State::Whole, "hello"},
        {"chunks in upper case hex, LF only", kOk + "transfer-encoding: Chunked\n\nA\n0123456789\n0\n\n", false,
         State::Whole, "0123456789"},
        {"chunks without the last", kOk + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", true, State::CutShort, {}},
        {"chunks cut inside one", kOk + "Transfer-Encoding: chunked\r\n\r\n5\r\nhel", true, State::CutShort, {}},
        {"chunks without the blank line after the last", kOk + "Transfer-Encoding: chunked\r\n\r\n0\r\n", true,
         State::CutShort, {}},
        {"until the connection ends", kOk + "\r\nhello", true, State::Whole, "hello"},
        {"a head cut short", "HTTP/1.1 200 OK\r\nContent-Le", true, State::CutShort, {}},
        {"nothing", {}, true, State::CutShort, {}},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + kOk + "Content-Length: 2\r\n\r\nok", false,
         State::Whole, "ok"},
        {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", false, State::Whole, {}},
        {"an error page", "HTTP/1.0 500 Internal Server Error\r\nContent-Length: 4\r\n\r\ngone", false, State::Whole,
         "gone"},
        {"no HTTP", "hello there\r\n\r\n", false, State::Malformed, {}},
        {"a status out of range", "HTTP/1.1 700 What\r\n\r\n", false, State::Malformed, {}},
        {"two lengths", kOk + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello", false, State::Malformed, {}},
        {"a length that is no number", kOk + "Content-Length: -5\r\n\r\nhello", false, State::Malformed, {}},
        {"a chunk size that is no number", kOk + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", false, State::Malformed,
         {}},
        {"a chunk without its line end", kOk + "Transfer-Encoding: chunked\r\n\r\n2\r\nhiX\r\n0\r\n\r\n", false,
         State::Malformed, {}},
        {"a coding that is not read", kOk + "Transfer-Encoding: gzip\r\n\r\nxx", false, State::Encoded, {}},
        // Chunks whose data is gzip would reach the reader as gzip's raw bytes.
        {"gzip under the chunks", kOk + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n\x1f\x8b\r\n0\r\n\r\n", false,
         State::Encoded, {}},
        {"gzip over the chunks", kOk + "Transfer-Encoding: chunked, gzip\r\n\r\n2\r\nxx\r\n0\r\n\r\n", false,
         State::Encoded, {}},
        {"gzip in a field of its own", kOk + "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n", false,
         State::Encoded, {}},
        {"a field without a name", kOk + ": x\r\n\r\n", false, State::Malformed, {}},
        {"a length past the limit", kOk + "Content-Length: 101\r\n\r\n", false, State::TooLarge, {}},
        {"a chunk past the limit", kOk + "Transfer-Encoding: chunked\r\n\r\n65\r\n", false, State::TooLarge, {}},
        {"chunks past the limit together", kOk + "Transfer-Encoding: chunked\r\n\r\n32\r\n" + QByteArray(50, 'x') +
                                               "\r\n33\r\n",
         false, State::TooLarge, {}},
        {"past the limit until the end", kOk + "\r\n" + QByteArray(101, 'x'), false, State::TooLarge, {}},
        {"a head past its limit", kOk + "X: " + QByteArray(HttpAnswer::kMostHeadBytes, 'x'), false,
         State::HeadTooLong, {}},
        {"a head of many short fields", kOk + QByteArray("X: y\r\n").repeated(HttpAnswer::kMostHeadBytes / 6 + 1),
         false, State::HeadTooLong, {}},
        {"a trailer past its limit", kOk + "Transfer-Encoding: chunked\r\n\r\n0\r\n" +
                                         QByteArray("T: z\r\n").repeated(HttpAnswer::kMostHeadBytes / 6 + 1),
         false, State::HeadTooLong, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte at a time, seven at a time, and all at once. qMax keeps the size at 1 for the
        // case with no bytes, so the piece is never zero.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qMax<qsizetype>(1, c.bytes.size())}) {
            SCOPED_TRACE(piece);
            const HttpAnswer answer = read(c.bytes, piece, c.closed);
            EXPECT_EQ(answer.state(), c.state);
            // A body is expected only from a whole answer. For every other state, only the state
            // is checked.
            if (c.state == State::Whole) {
                EXPECT_EQ(answer.body(), c.body);
            }
        }
    }
}

// Broken, unlike Closed, is an end the server did not give.
TEST(HttpAnswerTest, AConnectionThatBreaksEndsNoAnswerThatIsNotWhole)
{
    // Framed by the connection's end, an answer is whole only when that end was the server's.
    HttpAnswer untilClosed = read(kOk + "\r\nhel", 4, false);
    // "hel" was to run until the connection's end, which never came from the server, so it is cut
    // short. The answer with a length had all five bytes before the break, so it stays whole.
    untilClosed.Broken();
    EXPECT_EQ(untilClosed.state(), State::CutShort);
    HttpAnswer withLength = read(kOk + "Content-Length: 5\r\n\r\nhello", 4, false);
    withLength.Broken();
    EXPECT_EQ(withLength.state(), State::Whole);
    EXPECT_EQ(withLength.body(), QByteArray("hello"));
}

TEST(HttpAnswerTest, TheHeadIsReadAsSent)
{
    // Pieces of three bytes split the status line and fields across calls. The folded "X-Folded"
    // field goes on onto a line that starts with a blank.
    const HttpAnswer answer =
        read("HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nX-Folded: one\r\n two\r\ncontent-length: 0\r\n\r\n",
             3, false);
    ASSERT_EQ(answer.state(), State::Whole);
    EXPECT_EQ(answer.status(), 404);
    EXPECT_EQ(answer.reason(), QByteArray("Not Found"));
    // A field is found whatever the case of its name: "CONTENT-TYPE" finds "Content-Type".
    EXPECT_EQ(answer.header("CONTENT-TYPE"), QByteArray("text/plain"));
    // The folded lines come back joined by one space.
    EXPECT_EQ(answer.header("X-Folded"), QByteArray("one two"));
    // The length the lower-case "content-length" field announced.
    EXPECT_EQ(answer.announced(), 0);
    EXPECT_TRUE(answer.header("Location").isEmpty());
    EXPECT_TRUE(answer.begun());
    // A fresh answer that has been given no bytes has not begun.
    EXPECT_FALSE(HttpAnswer(kMost).begun());
}
