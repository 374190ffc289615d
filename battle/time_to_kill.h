// SPDX-License-Identifier: GPL-3.0-or-later
// Time to kill: when a unit would destroy the other if the other's fire never
// stopped it. The window shows "---" for a unit destroyed second; these say how
// close it came. Each is the "destroyed" time of the same battle with the other
// unit's weapons silenced, pressed on a copy of the form, so its digits are the
// window's own.
#pragma once

#include <string>

#include "frame/form/derived_results.h"
#include "frame/form/result_notes.h"

namespace calc::battle {

// The time at which `unit` (1 or 2) would be destroyed if it never fired back,
// as its destroyed field would show it ("---": never). Throws as Calculate does.
std::string WouldBeDestroyedAt(const TForm& form, int unit);

// The sentence a view shows beside that unit's "---" (tooltip, status bar):
// "Unit 2 would be destroyed at 82.5 s", or "Unit 2 would never be destroyed".
std::string WouldBeDestroyedSentence(const TForm& form, int unit);

// What `unit`'s time to kill means, in words: "Unit 1 destroys Unit 2 at 30 s",
// with " if never stopped" when `condition`; "Unit 1 never destroys Unit 2".
std::string TimeToKillSentence(const TForm& form, int unit, bool condition);

// Both, for the status bar after Calculate; the condition is said once, after
// the first time that comes: "Unit 1 destroys Unit 2 at 30 s if never stopped;
// Unit 2 destroys Unit 1 at 20 s".
std::string TimeToKillStatus(const TForm& form);

// Unit 1's time to kill is when Unit 2 would be destroyed, and the other way round.
inline std::string UnitOneTimeToKill(const TForm& form) { return WouldBeDestroyedAt(form, 2); }
inline std::string UnitTwoTimeToKill(const TForm& form) { return WouldBeDestroyedAt(form, 1); }

// The battle window's results that no field shows.
inline constexpr DerivedResult kTimeToKillResults[] = {
    {"unit1.time_to_kill", "Button1", "Unit 1, time to kill (Unit 2 destroyed if it never fired)", UnitOneTimeToKill},
    {"unit2.time_to_kill", "Button1", "Unit 2, time to kill (Unit 1 destroyed if it never fired)", UnitTwoTimeToKill},
};

// A destroyed field showing "---" says in its tooltip when that unit would have
// been destroyed had its own fire never stopped the other; empty otherwise.
std::string UnitOneSurvivalNote(const TForm& form);
std::string UnitTwoSurvivalNote(const TForm& form);

inline constexpr ResultNote kSurvivalNotes[] = {
    {"unit1.destroyed", UnitOneSurvivalNote},
    {"unit2.destroyed", UnitTwoSurvivalNote},
};

}  // namespace calc::battle
