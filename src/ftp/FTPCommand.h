#pragma once
// FTPCommand: one command the client sends over the control connection: a verb, an optional
// parameter, and a flag for the commands the connection issues for its own bookkeeping.

#include <QString>
#include <QVariant>

class FTPCommand
{
public:
    FTPCommand() = default;
    FTPCommand(const QString& verb, const QString& parameter, bool internal = false);
    // Without it a literal parameter would pick the Boolean form.
    FTPCommand(const QString& verb, const char* parameter, bool internal = false);
    // The number in decimal digits as the parameter ("PBSZ 0", "REST 4096").
    FTPCommand(const QString& verb, int number, bool internal = false);
    FTPCommand(const QString& verb, qint64 number, bool internal = false);
    FTPCommand(const QString& verb, bool internal);
    virtual ~FTPCommand() = default;

    // Sets the verb and the parameter from a value: a number becomes its nearest whole number in
    // decimal, a text stays as it is, anything else (none, a Boolean, a date) gives no parameter.
    // The internal flag is not touched.
    void Create(const QString& verb, const QVariant& value);
    // Splits a command line at its first blank into verb and parameter; nothing is trimmed.
    void Parse(const QString& line);

    const QString& Command() const { return myCommand; }
    const QString& Parameter() const { return myParameter; }
    bool HasParameter() const { return !myParameter.isEmpty(); }
    // The parameter's leading whole number ("REST 1000"); 0 when it does not begin with one.
    qint64 Numeric() const;
    // The verb, then a blank and the parameter when there is one; no line end.
    QString Text() const;

    bool Internal() const { return myInternal; }
    void SetInternal(bool internal) { myInternal = internal; }

    // True when the verb or the parameter holds CR, LF or NUL. Such a command is never sent: a
    // name from a user or a server must not smuggle a second command onto the line.
    bool HasLineBreak() const;

private:
    QString myCommand;
    QString myParameter;
    bool myInternal = false;
};
