#include "ftp/LoginAction.h"

#include "ftp/FTPModule.h"

namespace {
const QString kSecuring = QStringLiteral("Securing Connection");
const QString kUsername = QStringLiteral("Sending Username");
} // namespace

LoginAction::LoginAction(const QString& user, const QString& password, bool secure)
    : myUser(user), myPass(password), mySecure(secure)
{
    EnsureInitialized();
}

void LoginAction::Initialize()
{
    SetName(QStringLiteral("LOGIN"));
    SetTask(QStringLiteral("Logging In..."));
}

std::shared_ptr<FTPCommand> LoginAction::SendCommand(FTPStatus& status, QString& step)
{
    if (!status.LoggedIn())
        return nullptr; // the server's next reply stands for the greeting
    // The state stays empty: the reply to "REIN" plays the part of the greeting.
    status.SetLoggedIn(false);
    step = QStringLiteral("Initializing session");
    return std::make_shared<FTPCommand>(QStringLiteral("REIN"), QString());
}

bool LoginAction::GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>&,
                              const std::shared_ptr<FTPResponse>& reply,
                              std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    const QString state = State();
    if (state.isEmpty()) {
        // The greeting is not judged: the answer to the first command decides.
        step = mySecure ? kSecuring : kUsername;
        nextCommand = mySecure ? Next(QStringLiteral("AUTH"), QStringLiteral("TLS"))
                               : Next(QStringLiteral("USER"), myUser);
        return true;
    }
    if (FTPModule::SameWord(state, "USER") && reply->Code() == 230)
        return false; // logged in without a password
    if (FTPModule::SameWord(state, "PWD")) {
        status.SetLoggedIn(true);
        return false;
    }

    // Each step, the code that lets the login go on, and the command that follows. "PROT P":
    // protected data connections, as many servers refuse clear ones under TLS.
    const struct
    {
        const char* state;
        int success;
        const char* verb;
        QString parameter;
        QString step;
    } steps[] = {
        {"AUTH", 234, "PBSZ", QStringLiteral("0"), kSecuring},
        {"PBSZ", 200, "PROT", QStringLiteral("P"), kSecuring},
        {"PROT", 200, "USER", myUser, kUsername},
        {"USER", 331, "PASS", myPass, QStringLiteral("Sending Password")},
        {"PASS", 230, "PWD", QString(), QStringLiteral("Getting Directory")},
    };
    for (const auto& next : steps) {
        if (!FTPModule::SameWord(state, next.state))
            continue;
        if (reply->Code() != next.success) {
            SetFailed(true);
            return false;
        }
        step = next.step;
        nextCommand = Next(QString::fromLatin1(next.verb), next.parameter);
        return true;
    }
    return false;
}

std::shared_ptr<FTPCommand> LoginAction::Next(const QString& verb, const QString& parameter)
{
    SetState(verb);
    return std::make_shared<FTPCommand>(verb, parameter);
}
