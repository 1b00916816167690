#pragma once
// LoginAction: the "LOGIN" action that takes a control connection from the server's greeting to a
// logged-in state: explicit TLS when asked for ("AUTH TLS", "PBSZ 0", "PROT P"), then the user
// name, the password and the working directory.

#include "ftp/FTPAction.h"

#include <QString>

class LoginAction : public FTPAction
{
public:
    LoginAction(const QString& user, const QString& password, bool secure);

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    // Sets the state to the verb and returns the command.
    std::shared_ptr<FTPCommand> Next(const QString& verb, const QString& parameter);

    QString myUser;
    QString myPass;
    bool mySecure;
};
