/*
 * A one-shot QTimer parented to the socket: Start arms it in seconds, Reset rearms the same
 * period, and on expiry it stops and calls the socket's TimesUp.
 */
#include "ftp/FTPTimer.h"

#include "ftp/FTPSocket.h"

#include <algorithm>
#include <limits>

FTPTimer::FTPTimer(FTPSocket* socket) : QTimer(socket), mySocket(socket)
{
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, &FTPTimer::Expired);
}

void FTPTimer::Start(int seconds)
{
    // The longest period the timer takes, some 24 days.
    constexpr int kMostSeconds = std::numeric_limits<int>::max() / 1000;
    stop();
    // Zero or fewer seconds still waits one second, and the cap keeps the product in milliseconds
    // within int.
    start(std::clamp(seconds, 1, kMostSeconds) * 1000);
}

void FTPTimer::Stop()
{
    stop();
}

void FTPTimer::Reset()
{
    stop();
    start();
}

void FTPTimer::Expired()
{
    stop();
    mySocket->TimesUp();
}
