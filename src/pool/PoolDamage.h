#pragma once
// PoolDamage: pool data that cannot be loaded as it stands, with the reason the user is told.

#include <QString>

#include <stdexcept>

class PoolDamage : public std::runtime_error
{
public:
    explicit PoolDamage(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}

    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
