/*
 * A two-step rename: SendCommand sends "RNFR" and sets that state, and GotResponse sends "RNTO" on
 * 350. The action fails on any other "RNFR" code or on an "RNTO" reply other than 250.
 */
#include "ftp/RenameAction.h"

#include "ftp/FTPModule.h"

RenameAction::RenameAction(const QString& oldPath, const QString& newPath)
{
    EnsureInitialized();
    OldPath = oldPath;
    NewPath = newPath;
}

void RenameAction::Initialize()
{
    SetName(QStringLiteral("RENAME"));
    SetTask(QStringLiteral("Renaming Item..."));
}

std::shared_ptr<FTPCommand> RenameAction::SendCommand(FTPStatus&, QString& step)
{
    step = QStringLiteral("Renaming From ") + FTPModule::Quote(OldPath);
    SetState(QStringLiteral("RNFR"));
    return std::make_shared<FTPCommand>(QStringLiteral("RNFR"), OldPath);
}

bool RenameAction::GotResponse(FTPStatus&, const std::shared_ptr<FTPCommand>&,
                               const std::shared_ptr<FTPResponse>& reply,
                               std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    const QString state = State();
    if (FTPModule::SameWord(state, "RNFR")) {
        // Anything but 350: nothing is to be renamed, so no "RNTO".
        if (reply->Code() != 350) {
            SetFailed(true);
            return false;
        }
        // The state moves on before "RNTO" goes out, so its reply reaches the second branch.
        SetState(QStringLiteral("RNTO"));
        step = QStringLiteral("Renaming To ") + FTPModule::Quote(NewPath);
        nextCommand = std::make_shared<FTPCommand>(QStringLiteral("RNTO"), NewPath);
        return true;
    }
    if (FTPModule::SameWord(state, "RNTO") && reply->Code() != 250)
        SetFailed(true);
    // A reply in any other state, or the reply to "RNTO", ends the action.
    return false;
}
