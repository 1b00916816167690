#pragma once
// EmailManagerPane: what the pool window asks of the pool manager and e-mail pane on page 2,
// besides what every pane does (PoolPane).

#include "mainwindow/PoolPane.h"

class SmartSplitter;

class EmailManagerPane : public PoolPane
{
public:
    // Stores the pane's display filter and refills its entry list.
    virtual void DisplayChanged() = 0;
    // The splitter between the entry list and the message fields.
    virtual SmartSplitter* SplitterEmail() const = 0;
};
