// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberately wrong: the exercise's logic reaches the window object, in angle brackets.
#include <form/form1.h>
