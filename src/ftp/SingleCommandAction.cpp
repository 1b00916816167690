/*
 * Ends the action on the first reply it gets; an empty code list accepts every code.
 */
#include "ftp/SingleCommandAction.h"

bool SingleCommandAction::GotResponse(FTPStatus&, const std::shared_ptr<FTPCommand>&,
                                      const std::shared_ptr<FTPResponse>& reply, std::shared_ptr<FTPCommand>&,
                                      QString&)
{
    if (!mySuccessCodes.isEmpty() && !mySuccessCodes.contains(reply->Code()))
        SetFailed(true);
    return false;
}
