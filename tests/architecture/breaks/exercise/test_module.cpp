// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the exercise's logic reaches Qt Test (the compiler lets this one through).
#include <QtTest/QSignalSpy>
