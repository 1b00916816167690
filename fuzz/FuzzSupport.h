#pragma once
// What every fuzz harness shares: a Qt application (a GUI one without a screen, for opening a
// pool adds it to the Open Recent menu), and messages that go nowhere, so that a refused input
// is as quiet as an accepted one.

#include "model/MessageSeam.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

inline void PrepareFuzzing()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto application = std::make_unique<QGuiApplication>(argc, argv);
    MessageSeam::install([](const MessageDialog&) { return MessageAnswer{MessageDialog::Button::Cancel}; });
}

inline QString FuzzText(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}
