#pragma once
// FTPTimer: the reply time-out of an FTP control connection, a one-shot countdown that every sign
// of life restarts (a command written, a final reply, data that moves; a preliminary reply is
// none); when it runs out it tells the connection.

#include <QTimer>

class FTPSocket;

class FTPTimer : public QTimer
{
    Q_OBJECT
public:
    explicit FTPTimer(FTPSocket* socket);

    // Counts down the seconds once, from the full period.
    void Start(int seconds);
    void Stop();
    // Counts down again from the full period.
    void Reset();

private:
    void Expired();

    FTPSocket* mySocket;
};
