// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/seek_choices.h"

#include "frame/form/derived_results.h"

namespace calc {
namespace {

// "unit2.hull (Unit 2, Hull HPs)"; a field without a key shows its EditN only.
std::string Label(std::string_view key, const std::string& name) {
    // The name is dropped when it would only repeat the key, as in "hull (hull)".
    return name.empty() || name == key ? std::string(key) : std::string(key) + " (" + name + ")";
}

}  // namespace

// Fills the lists in three passes: the form's edits, the derived results, then the buttons. One
// edit can land in both the results and the inputs.
SeekChoices SeekChoicesOf(const TForm& form) {
    SeekChoices choices;
    for (const TEdit* edit : form.Edits()) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), edit->Name());
        const SeekChoice choice{std::string(form.KeyOf(*edit)), Label(form.KeyOf(*edit), form.AccessibleName(*edit))};
        // Without a field table every field may be either.
        if (entry == nullptr || entry->role == FieldRole::Result || !entry->writtenBy.empty()) {
            // An input that a button also writes has a non-empty writtenBy, so it is offered here
            // as a result and again below as an input.
            choices.results.push_back(choice);
        }
        if (entry == nullptr || entry->role == FieldRole::Input) {
            choices.inputs.push_back(choice);
        }
    }
    // These results have no edit, so the loop above cannot find them; they follow the fields and
    // are never offered as inputs.
    for (const DerivedResult& derived : DerivedResults(form)) {
        choices.results.push_back({std::string(derived.key), Label(derived.key, std::string(derived.name))});
    }
    for (const auto& control : form.Controls()) {
        // Buttons are keyed by their control name, unlike fields, which go by KeyOf.
        if (control->Layout().kind == ControlKind::Button && form.HasHandler(control->Name())) {
            const std::string name(control->Name());
            choices.buttons.push_back({name, Label(name, form.AccessibleName(*control))});
        }
    }
    return choices;
}

// The labels keep the order and number of the choices, so a position picked in the shown list is
// also the index into `choices`.
std::vector<std::string> ChoiceLabels(const std::vector<SeekChoice>& choices) {
    std::vector<std::string> labels;
    labels.reserve(choices.size());
    for (const SeekChoice& choice : choices) {
        labels.push_back(choice.label);
    }
    return labels;
}

// Compares keys exactly and returns the first match. Position 0 is a real choice, which is why a
// missing key gives nullopt and not a number.
std::optional<std::size_t> ChoiceIndex(const std::vector<SeekChoice>& choices, const std::string& key) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].key == key) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace calc
