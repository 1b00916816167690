// The data connections of the control connection: preparing a data command ("TYPE", "SIZE",
// "PASV" or "PORT"), progress, and matching the end of the data stream with the final reply.
#include "ftp/DownloadAction.h"
#include "ftp/FTPLimits.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPSocket.h"
#include "ftp/FTPSocketListener.h"
#include "ftp/TransferSocket.h"

#include <QFile>
#include <QSslSocket>

#include <algorithm>
#include <utility>

bool FTPSocket::PrepareTransfer()
{
    if (!myTransfer)
        return true;
    DropDataConnection();

    myProgressMark = 0;
    const QString wanted = myTransfer->IsText() ? QStringLiteral("A") : QStringLiteral("I");
    if (myType != wanted)
        return Send(std::make_shared<FTPCommand>(QStringLiteral("TYPE"), wanted, true), false);

    const QString verb = myTransfer->Command();
    const bool retrieve = FTPModule::SameWord(verb, "RETR");
    const bool append = FTPModule::SameWord(verb, "APPE");
    if (mySize == 0 && (retrieve || append) && !triedSize) {
        triedSize = true;
        return Send(std::make_shared<FTPCommand>(QStringLiteral("SIZE"), myTransfer->Parameter(), true),
                    false);
    }
    // A resumed upload starts in the local source where the remote file ends.
    if (append && myTransfer->Offset() == 0)
        myTransfer->SetOffset(mySize);

    if (myTransfer->Upload()) {
        if (myTransfer->UsingFile()) {
            QFile file(myTransfer->File().filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                FailAction(QStringLiteral("The local file \"%1\" could not be read: %2")
                               .arg(file.fileName(), file.errorString()));
                return false;
            }
            mySize = file.size();
        } else {
            mySize = myTransfer->Data().size();
        }
        // Sending nothing would pass for a finished resume.
        if (myTransfer->Offset() > mySize) {
            FailAction(
                QStringLiteral("\"%1\" was not resumed: the remote file (%2 bytes) is longer than the local "
                               "one (%3 bytes).")
                    .arg(myTransfer->Parameter())
                    .arg(myTransfer->Offset())
                    .arg(mySize));
            return false;
        }
    }

    if (myPort) {
        mySocket = NewDataConnection();
        if (!mySocket->Listen(myControl->localAddress(), myControl->peerAddress())) {
            FailAction(QStringLiteral("No port could be opened for the data connection."));
            return false;
        }
        return Send(std::make_shared<FTPCommand>(
                        QStringLiteral("PORT"),
                        PortParameter(myControl->localAddress(), mySocket->ListeningPort()), true),
                    false);
    }
    return Send(std::make_shared<FTPCommand>(QStringLiteral("PASV"), true), false);
}

bool FTPSocket::PassiveConnect(const std::shared_ptr<FTPResponse>& reply)
{
    const quint16 port = PassivePort(reply->Message());
    if (port == 0 || !myControl) {
        FailAction(reply);
        return false;
    }
    // Only the port is taken: a server must not aim the client at another host.
    mySocket = NewDataConnection();
    mySocket->ConnectTo(myControl->peerAddress(), port);
    return true;
}

TransferSocket* FTPSocket::NewDataConnection()
{
    auto* socket = new TransferSocket(myTransfer, this, myBufferSize > 0 ? myBufferSize : kDefaultBufferSize);
    if (myDataTLS)
        socket->UseTls(DataTlsConfiguration(), myHost);
    return socket;
}

QSslConfiguration FTPSocket::DataTlsConfiguration() const
{
    QSslConfiguration configuration = TlsConfiguration();
    if (myControl)
        configuration.setSessionTicket(myControl->sslConfiguration().sessionTicket());
    return configuration;
}

qint64 FTPSocket::AnnouncedBytes() const
{
    // "SIZE" gives the whole file; a 150 reply's count may be the whole file or what follows the
    // restart point, and bounds this transfer either way.
    if (myAnnouncedSize >= 0)
        return std::max<qint64>(0, myAnnouncedSize - myOffset);
    return myAnnouncedCount;
}

void FTPSocket::ForgetTransfer()
{
    mySize = 0;
    myOffset = 0;
    myProgressMark = 0;
    myAnnouncedSize = myAnnouncedCount = -1;
    triedSize = false;
    myWaiting = false;
    myCompleted = false;
    myData.clear();
    myDataEncoding.reset();
    myTransfer.reset();
    if (TransferSocket* socket = std::exchange(mySocket, nullptr)) {
        socket->Abort();
        socket->deleteLater();
    }
}

void FTPSocket::DropDataConnection()
{
    if (TransferSocket* socket = std::exchange(mySocket, nullptr)) {
        socket->Close();
        socket->deleteLater();
    }
}

void FTPSocket::UpdateTransfer(qint64 bytesDone, qint64 bytesThisTime)
{
    // Only real progress holds off the time-out: a byte now and then would hold it off for ever.
    if (bytesDone - myProgressMark >= FTPLimits::kLeastProgressBytes) {
        myProgressMark = bytesDone;
        ResetTimer();
    }
    if (myAborted && mySocket) {
        const bool parked = myWaiting;
        ForgetTransfer();
        if (parked)
            AbortCompleted();
        return;
    }
    if (myTransfer && FTPModule::SameWord(myTransfer->Command(), "LIST") &&
        bytesDone > FTPLimits::kListingBytes) {
        DropOverLimit(QStringLiteral("The listing ran past %1: the connection was closed.")
                          .arg(FTPModule::FormatBytes(FTPLimits::kListingBytes)));
        return;
    }
    // A text transfer may grow by its line ends, so only a binary one is held to the size.
    const bool binaryDownload =
        myTransfer && !myTransfer->IsText() && FTPModule::SameWord(myTransfer->Command(), "RETR");
    if (binaryDownload && AnnouncedBytes() >= 0 && bytesDone > AnnouncedBytes()) {
        FailAction(
            QStringLiteral("\"%1\" ran past the %2 bytes the server announced: the download was stopped.")
                .arg(myTransfer->Parameter())
                .arg(myAnnouncedSize >= 0 ? myAnnouncedSize : myAnnouncedCount));
        return;
    }
    if (myStatus.TransferMax() > 0)
        Events().TransferProgress(bytesDone + myStatus.TransferOffset() + myOffset, myStatus.TransferMax(),
                                  bytesThisTime);
    else
        Events().TransferProgress(bytesDone + myOffset, mySize, bytesThisTime);
}

void FTPSocket::UpdateFile()
{
    // Not for what an abort or a failure still writes while the transfer is dropped.
    if (myAborted || !myTransfer)
        return;
    // Mac file type and creator codes have no counterpart here: the answer is not needed.
    if (const auto* download = dynamic_cast<const DownloadAction*>(myAction.get()))
        Events().FileUpdated(download->Path(), download->File(), download->CustomMode(), download->IsText(),
                             download->Resumed());
}

void FTPSocket::TransferCompleted(const QByteArray& data)
{
    if (myAborted)
        return;
    std::optional<QStringConverter::Encoding> encoding;
    if (myTransfer && myTransfer->IsText())
        encoding = Encoding();
    if (myWaiting && myResponse) {
        const std::shared_ptr<FTPResponse> reply = myResponse;
        reply->SetData(data, encoding);
        ForgetTransfer();
        ProcessResponse(reply);
        return;
    }
    myData = data;
    myDataEncoding = encoding;
    myCompleted = true;
}

void FTPSocket::TransferFailed(const QString& reason)
{
    if (!myAborted)
        FailAction(reason);
}
