#pragma once
// FtpPaneLink: what the pool document asks of the FTP pane. The pane implements it and hands
// itself to the pool document when it binds to the window.

class FtpPaneLink
{
public:
    virtual ~FtpPaneLink() = default;

    // Stores the page's server fields and check boxes in the pool store before a save.
    virtual void SavePrefs() = 0;
    // Stops the transfer under way.
    virtual void AbortTransfer() = 0;
};
