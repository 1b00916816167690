/*
 * Builds and reads one control-connection command. The constructors turn text, a C string or a
 * number into the parameter, Create does the same from a QVariant, Parse splits a line, and Text
 * joins the two parts for sending.
 */
#include "ftp/FTPCommand.h"

#include "ftp/FTPModule.h"

#include <cmath>
#include <limits>

FTPCommand::FTPCommand(const QString& verb, const QString& parameter, bool internal)
    : myCommand(verb), myParameter(parameter), myInternal(internal)
{}

FTPCommand::FTPCommand(const QString& verb, const char* parameter, bool internal)
    : FTPCommand(verb, QString::fromUtf8(parameter), internal)
{}

FTPCommand::FTPCommand(const QString& verb, int number, bool internal)
    : FTPCommand(verb, QString::number(number), internal)
{}

FTPCommand::FTPCommand(const QString& verb, qint64 number, bool internal)
    : FTPCommand(verb, QString::number(number), internal)
{}

FTPCommand::FTPCommand(const QString& verb, bool internal) : FTPCommand(verb, QString(), internal)
{}

void FTPCommand::Create(const QString& verb, const QVariant& value)
{
    myCommand = verb;
    // Cleared first, so a value of an unlisted type leaves no parameter from an earlier call.
    myParameter.clear();
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        myParameter = QString::number(value.toLongLong());
        break;
    // Unsigned 64-bit values go through toULongLong, so those above qint64's range keep all their
    // digits.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        myParameter = QString::number(value.toULongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double: {
        // Halves go away from zero, values beyond 64 bits stop at its limits, NaN gives nothing.
        const double number = std::round(value.toDouble());
        // 2^63 is one past qint64's largest value, so >= catches every double the cast would
        // overflow. -2^63 is exactly the smallest value and still converts. NaN fails both
        // comparisons and reaches the isnan test.
        constexpr double twoTo63 = 9223372036854775808.0;
        if (number >= twoTo63)
            myParameter = QString::number(std::numeric_limits<qint64>::max());
        else if (number < -twoTo63)
            myParameter = QString::number(std::numeric_limits<qint64>::min());
        else if (!std::isnan(number))
            myParameter = QString::number(qint64(number));
        break;
    }
    case QMetaType::QString:
        myParameter = value.toString();
        break;
    default:
        break;
    }
}

void FTPCommand::Parse(const QString& line)
{
    // For "REST 100" the verb is "REST" and the parameter "100". For "NOOP" the parameter is
    // empty. For "CWD  a" the parameter is " a", since only the first blank splits.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    myCommand = blank < 0 ? line : line.left(blank);
    myParameter = blank < 0 ? QString() : line.mid(blank + 1);
}

qint64 FTPCommand::Numeric() const
{
    return FTPModule::LeadingNumber(myParameter);
}

QString FTPCommand::Text() const
{
    // Without a parameter no trailing blank is added, so "PWD" is just the verb.
    return HasParameter() ? myCommand + QLatin1Char(' ') + myParameter : myCommand;
}

bool FTPCommand::HasLineBreak() const
{
    const auto breaks = [](const QString& text) {
        return text.contains(QChar(13)) || text.contains(QChar(10)) || text.contains(QChar(0));
    };
    return breaks(myCommand) || breaks(myParameter);
}
