#pragma once
// A scripted FTP server on 127.0.0.1 for the wire tests of the FTP client. It greets each
// connection, answers every command line from a script or with a plain default, runs passive and
// active data connections, and records every command line it receives.

#include "ChildGuard.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class ScriptedFtpServer : public QObject
{
    Q_OBJECT
public:
    // An empty greeting leaves each new connection waiting in silence.
    explicit ScriptedFtpServer(const QByteArray& greeting = "220 Scripted server ready");
    ~ScriptedFtpServer() override;

    quint16 Port() const { return myServer.serverPort(); }

    // The next command with this verb gets these reply lines (each sent with CR LF, all in one
    // write) instead of the default answer; no lines: no answer at all. Answers of one verb are
    // used in the order given.
    void Answer(const QString& verb, const QStringList& lines);
    // This very command line gets this one reply line, whenever it comes.
    void AnswerLine(const QString& line, const QString& reply) { myLineAnswers.insert(line, reply); }
    // Writes the bytes as they are on the control connection.
    void Raw(const QByteArray& bytes);

    // Every command line received, in order, without its CR LF.
    const QStringList& Commands() const { return myCommands; }
    void ClearCommands() { myCommands.clear(); }
    bool WaitForCommands(int count, int milliseconds = ChildGuard::kMilliseconds);

    // What "LIST" and "RETR" send over the data connection, unless SetContent names other bytes.
    void SetData(const QByteArray& data) { myData = data; }
    // What "LIST" sends in this directory, or "RETR" sends for this file (absolute paths).
    void SetContent(const QString& path, const QByteArray& data) { myContent.insert(path, data); }
    // "226" before the data connection closes, instead of after.
    void SetReplyBeforeClose(bool first) { myReplyFirst = first; }
    // The replies that open and end each data transfer instead of "150 Opening data connection"
    // and "226 Transfer complete".
    void SetOpeningReply(const QString& reply) { myOpeningReply = reply; }
    void SetTransferReply(const QString& reply) { myTransferReply = reply; }
    // The data is sent only by SendData and EndData.
    void SetManualData(bool manual) { myManualData = manual; }
    bool WaitForDataConnection(int milliseconds = ChildGuard::kMilliseconds);
    void SendData(const QByteArray& data);
    void EndData();
    // The address the 227 reply names, as four numbers ("10,0,0,5"); the data port is always this
    // server's own on 127.0.0.1.
    void SetPassiveAddress(const QString& numbers) { myPassiveAddress = numbers; }
    // What the last "STOR" or "APPE" delivered.
    const QByteArray& Received() const { return myReceived; }
    // The directory "PWD" names; "CWD" to an absolute path and "CDUP" change it. "MKD" answers
    // with the absolute path of the new directory; both quote it with each inner quote doubled.
    // "DELE", "RMD", "RNFR", "RNTO", "REST" and "SITE" succeed.
    void SetDirectory(const QString& directory) { myDirectory = directory; }
    const QString& Directory() const { return myDirectory; }

private:
    void NewConnection();
    void ReadCommands();
    void HandleCommands(QTcpSocket* control);
    void Reply(const QStringList& lines);
    void Default(const QString& verb, const QString& parameter);
    void StartPassive();
    void StartActive(const QString& parameter);
    void DataConnected(QTcpSocket* data);
    void TryStartTransfer();
    void FinishSending();
    void FinishReceiving();
    // Sends the transfer's final reply and goes on with the commands that waited for it, on every
    // connection.
    void Complete();
    QString Absolute(const QString& path) const;

    QTcpServer myServer;
    QByteArray myGreeting;
    // The newest control connection, and the one whose command is being answered.
    QPointer<QTcpSocket> myControl;
    QPointer<QTcpSocket> myCurrent;
    QHash<QTcpSocket*, QByteArray> myInput;
    QHash<QString, QList<QStringList>> myAnswers;
    QHash<QString, QString> myLineAnswers;
    QStringList myCommands;
    QString myDirectory = QStringLiteral("/");

    QTcpServer myDataServer;
    QPointer<QTcpSocket> myDataSocket;
    bool myDataClosed = false;
    QString myPassiveAddress = QStringLiteral("127,0,0,1");
    // The data verb whose final reply is still owed; the commands after it wait.
    QString myPendingTransfer;
    QByteArray myData;
    QHash<QString, QByteArray> myContent;
    // What the pending "LIST" or "RETR" sends.
    QByteArray myOutgoing;
    bool myReplyFirst = false;
    QString myOpeningReply = QStringLiteral("150 Opening data connection");
    QString myTransferReply = QStringLiteral("226 Transfer complete");
    bool myManualData = false;
    QByteArray myReceived;
};
