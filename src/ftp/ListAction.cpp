/*
 * Lists one remote directory. SendCommand either lists at once or first sends the change of
 * directory. GotResponse follows the state from "CWD", which expects 250, to "LIST", which expects
 * 226, and builds an FTPListing from the received text as the result. Any other code marks the
 * action failed.
 */
#include "ftp/ListAction.h"

#include "ftp/FTPLimits.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPTransfer.h"

ListAction::ListAction(const QString& path, bool allFiles)
    : myPath(path), myAll(allFiles), myName(FTPModule::NameFromPath(path))
{
    EnsureInitialized();
}

void ListAction::Initialize()
{
    SetName(QStringLiteral("LIST"));
    SetTask(QStringLiteral("Listing..."));
}

std::shared_ptr<FTPCommand> ListAction::SendCommand(FTPStatus& status, QString& step)
{
    // The whole texts are compared: a trailing "/" makes two paths differ.
    std::shared_ptr<FTPCommand> change;
    // False means no change is needed, so the list command goes out directly.
    if (!FTPModule::ChangeDirectories(myPath, status.CurrentDirectory(), change)) {
        step = TransferStep();
        return ListCommand();
    }
    SetState(QStringLiteral("CWD"));
    step = QStringLiteral("Changing Directories");
    return change;
}

bool ListAction::GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>&,
                             const std::shared_ptr<FTPResponse>& reply,
                             std::shared_ptr<FTPCommand>& nextCommand, QString& step)
{
    const QString state = State();
    if (FTPModule::SameWord(state, "CWD")) {
        // A refused change ends the action without listing.
        if (reply->Code() != 250) {
            SetFailed(true);
            return false;
        }
        step = TransferStep();
        nextCommand = ListCommand();
        return true;
    }
    if (FTPModule::SameWord(state, "LIST")) {
        if (reply->Code() != 226) {
            SetFailed(true);
            return false;
        }
        // The directory as the server reported it, not the text the caller passed.
        const auto listing = std::make_shared<FTPListing>(status.CurrentDirectory(), reply->DataText());
        // Too many items fail with a reply of code 0, whose message names the directory and the
        // limit.
        if (listing->Overflowed()) {
            Fail(std::make_shared<FTPResponse>(
                0,
                QStringLiteral("The listing of \"%1\" holds more than %2 items.")
                    .arg(listing->Path())
                    .arg(FTPLimits::kListingItems),
                false));
            return false;
        }
        SetResult(QVariant::fromValue(listing));
    }
    // Returning false ends the action; the listing, when one was built, is its result.
    return false;
}

QString ListAction::TransferStep() const
{
    // An empty name, as for the current directory, shows "Transferring List".
    return myName.isEmpty() ? QStringLiteral("Transferring List")
                            : QStringLiteral("Transferring ") + FTPModule::Quote(myName);
}

std::shared_ptr<FTPCommand> ListAction::ListCommand()
{
    // The state is set here so that both routes, direct and after "CWD", expect 226 next.
    SetState(QStringLiteral("LIST"));
    // A text transfer into memory, its line ends as sent: the listing tells a line's end from a
    // line break inside a name by them.
    auto transfer = myAll ? std::make_shared<FTPTransfer>(QStringLiteral("LIST"), QStringLiteral("-a"))
                          : std::make_shared<FTPTransfer>(QStringLiteral("LIST"), false);
    transfer->SetKeepsLineEnds(true);
    return transfer;
}
