#pragma once
// ListAction: the "LIST" action that lists one remote directory: it changes to the directory when
// it is not the current one, then sends "LIST" (with "-a" for hidden entries) over a data
// connection and reads the received text into an FTPListing, its Result. A listing of more items
// than FTPLimits::kListingItems fails.

#include "ftp/FTPAction.h"

#include <QString>

class ListAction : public FTPAction
{
public:
    // An empty path lists the current directory.
    ListAction(const QString& path, bool allFiles);

    const QString& Path() const { return myPath; }
    // Does not change the name shown in the step text.
    void SetPath(const QString& path) { myPath = path; }
    bool AllFiles() const { return myAll; }
    void SetAllFiles(bool allFiles) { myAll = allFiles; }

protected:
    void Initialize() override;
    std::shared_ptr<FTPCommand> SendCommand(FTPStatus& status, QString& step) override;
    bool GotResponse(FTPStatus& status, const std::shared_ptr<FTPCommand>& command,
                     const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>& nextCommand,
                     QString& step) override;

private:
    QString TransferStep() const;
    std::shared_ptr<FTPCommand> ListCommand();

    QString myPath;
    bool myAll;
    QString myName;
};
