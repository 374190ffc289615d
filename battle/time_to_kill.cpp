// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/time_to_kill.h"

#include <memory>
#include <stdexcept>

#include "battle/unit1.h"

namespace calc::battle {
namespace {

// Answers when one unit would be destroyed if it never fired back, by running the ordinary
// calculation on a second form. WouldBeDestroyedAt copies the settings, both units' hit points and
// the attacker's weapons into that scratch form, keeps the target's weapons at "0", and reads the
// target's destroyed field. The sentence and note functions build on that text and treat "---" as
// never. The scratch form is held by the battle form and reused between calls.
void CopyHitPoints(const UnitFields& from, UnitFields& to) {
    to.hull.SetText(from.hull.Text());
    to.shields.SetText(from.shields.Text());
}

void CopyWeapons(const UnitFields& from, UnitFields& to) {
    for (std::size_t k = 0; k < from.weapons.size(); ++k) {
        to.weapons[k].damage.SetText(from.weapons[k].damage.Text());
        to.weapons[k].reload.SetText(from.weapons[k].reload.Text());
        to.weapons[k].hitChance.SetText(from.weapons[k].hitChance.Text());
    }
}

void Silence(UnitFields& unit) {
    for (const WeaponFields& weapon : unit.weapons) {
        weapon.damage.SetText("0");
        weapon.reload.SetText("0");
        weapon.hitChance.SetText("0");
    }
}

const TForm1& BattleForm(const TForm& form) {
    const auto* battle = dynamic_cast<const TForm1*>(&form);
    if (battle == nullptr) {
        throw std::logic_error("time to kill needs the battle window's form");
    }
    return *battle;
}

}  // namespace

std::string WouldBeDestroyedAt(const TForm& form, int unit) {
    // Checked first, because the selections below treat whatever is not 1 as unit 2.
    if (unit != 1 && unit != 2) {
        throw std::invalid_argument("a battle has units 1 and 2");
    }
    const TForm1& battle = BattleForm(form);
    // Kept with the form, not with the thread: a thread-local form's destructor at
    // thread exit corrupted the heap of the Windows build. Its silenced guns stay
    // "0" while the same unit is asked about again.
    TForm1::TimeToKillScratch& scratch = battle.Scratch();
    if (!scratch.form) {
        scratch.form = std::make_unique<TForm1>();
        scratch.silencedUnit = 0;
    }
    TForm1& silenced = *scratch.form;
    int& silencedUnit = scratch.silencedUnit;
    UnitFields& target = unit == 1 ? silenced.unit1 : silenced.unit2;
    UnitFields& attacker = unit == 1 ? silenced.unit2 : silenced.unit1;
    silenced.Settings() = battle.Settings();
    CopyHitPoints(battle.unit1, silenced.unit1);
    CopyHitPoints(battle.unit2, silenced.unit2);
    CopyWeapons(unit == 1 ? battle.unit2 : battle.unit1, attacker);
    // The role of target can pass from one unit to the other. After a question about unit 2, unit
    // 1's weapons still hold copied texts, so a question about unit 1 must zero them before the
    // calculation runs.
    if (silencedUnit != unit) {
        Silence(target);
        silencedUnit = unit;
    }
    silenced.Button1Click();
    return target.destroyed.Text();
}

namespace {

std::string SurvivalNote(const TForm& form, int unit) {
    const TForm1& battle = BattleForm(form);
    const UnitFields& shown = unit == 1 ? battle.unit1 : battle.unit2;
    return shown.destroyed.Text() == "---" ? WouldBeDestroyedSentence(form, unit) : std::string();
}

}  // namespace

std::string UnitOneSurvivalNote(const TForm& form) { return SurvivalNote(form, 1); }
std::string UnitTwoSurvivalNote(const TForm& form) { return SurvivalNote(form, 2); }

std::string WouldBeDestroyedSentence(const TForm& form, int unit) {
    const std::string time = WouldBeDestroyedAt(form, unit);
    const std::string name = "Unit " + std::to_string(unit);
    return time == "---" ? name + " would never be destroyed" : name + " would be destroyed at " + time + " s";
}

std::string TimeToKillSentence(const TForm& form, int unit, bool condition) {
    // 3 - unit gives the opponent: 3 - 1 is 2 and 3 - 2 is 1.
    const std::string time = WouldBeDestroyedAt(form, 3 - unit);
    const std::string attacker = "Unit " + std::to_string(unit);
    const std::string target = "Unit " + std::to_string(3 - unit);
    if (time == "---") {
        return attacker + " never destroys " + target;
    }
    return attacker + " destroys " + target + " at " + time + " s" + (condition ? " if never stopped" : "");
}

std::string TimeToKillStatus(const TForm& form) {
    // When Unit 2 is never destroyed, the first sentence ignores its condition, so the second has
    // to carry it: "Unit 1 never destroys Unit 2; Unit 2 destroys Unit 1 at 20 s if never
    // stopped".
    const bool firstNever = WouldBeDestroyedAt(form, 2) == "---";
    return TimeToKillSentence(form, 1, true) + "; " + TimeToKillSentence(form, 2, firstNever);
}

}  // namespace calc::battle
