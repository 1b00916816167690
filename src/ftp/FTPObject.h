#pragma once
// FTPObject: the common type of every operation an FTP queue holds, actions and sequences alike.

class FTPObject
{
public:
    virtual ~FTPObject() = default;

protected:
    FTPObject() = default;
};
