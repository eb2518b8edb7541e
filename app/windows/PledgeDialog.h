#pragma once
// The pledge amount dialog: the extra money paid every month, in whole units. Used by the
// main window's pledge button and by the debt reduction window.

#include <cstdint>

class QWidget;

namespace ketro {

class Prompts;

// Asks for a new pledge, starting from `amount`. Cancel gives `amount` back. An amount above
// 250 must be confirmed (No asks again, starting from `amount`). Returns the whole part of
// the amount entered. Text that is not an amount of 0 or more is refused with a message and
// asked again. The number rule is ReadPledgeEntry (PledgeStuff.h).
std::int32_t AskPledgeAmount(QWidget* parent, Prompts& prompts, std::int32_t amount);

}  // namespace ketro
