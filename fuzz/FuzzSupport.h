#pragma once
// What every fuzz harness shares: a Qt application for the readers that need one, and messages
// that go nowhere, so that a refused input is as quiet as an accepted one.

#include "model/MessageSeam.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

inline void PrepareFuzzing()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<QCoreApplication>(argc, argv);
    MessageSeam::install([](const MessageDialog&) { return MessageAnswer{MessageDialog::Button::Cancel}; });
}

inline QString FuzzText(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}
