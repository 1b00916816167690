#pragma once
// The parts of a pool window as the application composes it: its panes, its report build and the
// windows its menus open. The program hands them to the window opener; the tests that open real
// pool windows take the same parts.

#include "mainwindow/PoolWindowParts.h"

PoolWindowParts ApplicationPoolWindowParts();
