// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/form.h"

#include <stdexcept>

#include "frame/form/accessible_names.h"
#include "frame/numbers/exceptions.h"
#include "frame/numbers/numbers.h"

namespace calc {
namespace {

std::unique_ptr<TControl> MakeControl(const ControlLayout& layout, TForm& owner) {
    switch (layout.kind) {
        case ControlKind::Edit: return std::make_unique<TEdit>(layout, owner);
        case ControlKind::Label: return std::make_unique<TLabel>(layout, owner);
        case ControlKind::Button: return std::make_unique<TButton>(layout, owner);
        case ControlKind::GroupBox: return std::make_unique<TGroupBox>(layout, owner);
    }
    // Each enumerator returns above, so only a value outside ControlKind gets here.
    throw std::logic_error("unknown control kind");
}

}  // namespace

// The form keeps a reference to the layout, and its controls keep views into the layout's texts,
// so the table and its strings must outlive the form.
TForm::TForm(const WindowLayout& layout) : layout_(layout) {
    controls_.reserve(layout.controls.size());
    for (const ControlLayout& control : layout.controls) {
        // Find sees only the controls built so far, so the second row with a name throws. Names
        // must be unique because Find stops at the first match and could never reach a later one.
        if (Find(control.name) != nullptr) {
            throw std::logic_error("duplicate control " + std::string(control.name));
        }
        // The form is still under construction here; the controls' constructors only store the
        // reference.
        controls_.push_back(MakeControl(control, *this));
    }
}

TControl* TForm::Find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

TEdit* TForm::FindEdit(std::string_view name) const {
    // The cast turns both a missing name and a control of another kind into nullptr.
    return dynamic_cast<TEdit*>(Find(name));
}

TEdit& TForm::Edit(std::string_view name) const {
    TEdit* edit = FindEdit(name);
    if (edit == nullptr) {
        throw std::out_of_range("no edit field " + std::string(name));
    }
    return *edit;
}

std::vector<TEdit*> TForm::Edits() const {
    std::vector<TEdit*> edits;
    for (const auto& control : controls_) {
        if (auto* edit = dynamic_cast<TEdit*>(control.get())) {
            edits.push_back(edit);
        }
    }
    return edits;
}

TEdit* TForm::FindField(std::string_view keyOrName) const {
    // A matching table row decides alone: if its EditN is not in the layout the result is nullptr,
    // with no second try under the given name.
    if (const FieldEntry* entry = FindFieldEntry(Fields(), keyOrName)) {
        return FindEdit(entry->edit);
    }
    return FindEdit(keyOrName);
}

TEdit& TForm::Field(std::string_view keyOrName) const {
    TEdit* edit = FindField(keyOrName);
    if (edit == nullptr) {
        throw std::out_of_range(UnknownFieldMessage(Fields(), keyOrName));
    }
    return *edit;
}

std::string_view TForm::KeyOf(const TEdit& edit) const {
    const FieldEntry* entry = FindFieldEntry(Fields(), edit.Name());
    return entry != nullptr ? entry->key : edit.Name();
}

void TForm::OnClick(std::string_view buttonName, ClickHandler handler) {
    if (dynamic_cast<TButton*>(Find(buttonName)) == nullptr) {
        throw std::logic_error("no button " + std::string(buttonName));
    }
    // Click runs the first entry for a name, so a second handler for the same button would never
    // run.
    handlers_.emplace_back(std::string(buttonName), std::move(handler));
}

bool TForm::HasHandler(std::string_view buttonName) const {
    for (const auto& [name, handler] : handlers_) {
        if (name == buttonName) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> TForm::Click(std::string_view buttonName) {
    for (const auto& [name, handler] : handlers_) {
        if (name == buttonName) {
            // Cleared before the handler runs, so that LastReadField and LastFault tell of this
            // click and not of an earlier one.
            lastRead_ = nullptr;
            lastFault_ = Fault::None;
            try {
                handler();
            } catch (const EConvertError&) {
                // ReadNumberField notes the field before it throws, so LastReadField is then the
                // one with the bad text.
                lastFault_ = Fault::NotANumber;
                return ErrorTextOfCurrentException();
            } catch (const EOverflow&) {
                lastFault_ = Fault::Overflow;
                return ErrorTextOfCurrentException();
            } catch (...) {
                lastFault_ = Fault::Other;
                return ErrorTextOfCurrentException();
            }
            return std::nullopt;
        }
    }
    // Thrown outside the try block, so it reaches the caller instead of becoming error box text.
    throw std::out_of_range("no handler for " + std::string(buttonName));
}

void TForm::Describe(std::string_view controlName, std::string accessibleName) {
    if (Find(controlName) == nullptr) {
        throw std::logic_error("no control " + std::string(controlName));
    }
    accessibleNames_.emplace_back(std::string(controlName), std::move(accessibleName));
}

std::string_view TForm::ActionName(std::string_view buttonName) const {
    for (const ButtonAction& action : layout_.actions) {
        if (action.button == buttonName) {
            return action.name;
        }
    }
    const TControl* button = Find(buttonName);
    // For an unknown button the caller's own view comes back, valid only as long as the caller's
    // string.
    return button != nullptr ? button->Layout().text : buttonName;
}

// For an edit, a name in the field table wins over one set by Describe. Of several Describe calls
// for one control, the first counts.
std::string TForm::AccessibleName(const TControl& control) const {
    if (const FieldEntry* entry = FindFieldEntry(Fields(), control.Name());
        entry != nullptr && control.Layout().kind == ControlKind::Edit && !entry->accessibleName.empty()) {
        return std::string(entry->accessibleName);
    }
    for (const auto& [name, described] : accessibleNames_) {
        if (name == control.Name()) {
            return described;
        }
    }
    if (control.Layout().kind == ControlKind::Edit) {
        const std::string described = DescribeFromLayout(*this, control);
        // An edit with nothing to describe it falls back to its EditN.
        return described.empty() ? std::string(control.Name()) : described;
    }
    return std::string(control.Layout().text);
}

Extended ReadNumberField(const TEdit& edit) {
    // Must come before parsing: when the text is invalid, the throw below would otherwise leave an
    // earlier field as the last one read.
    edit.Owner().NoteFieldRead(edit);
    const ParsedNumber parsed = ParseNumber(edit.Text(), edit.Owner().Settings().decimalSeparator);
    if (!parsed.valid) {
        throw EConvertError(edit.Text());
    }
    return parsed.value;
}

void WriteNumberField(TEdit& edit, double value) {
    edit.SetText(FormatNumber(value, edit.Owner().Settings().decimalSeparator));
}

void WriteIntegerField(TEdit& edit, std::int32_t value) {
    edit.SetText(std::to_string(value));
}

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    // 'e' (101) is above '.' (46), so "Bad value" becomes "Bad value."; ')' (41) is not, so
    // "(none)" stays. Without the unsigned casts, bytes from 0x80 up would be negative where char
    // is signed and get no period.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

std::string ErrorTextOfCurrentException() {
    try {
        // Rethrows the exception being handled, so this may only be called from inside a catch
        // block; with none active, a bare throw ends the program.
        throw;
    } catch (const Exception& error) {
        return ErrorDisplayText(error.Message());
    } catch (const std::exception& error) {
        // Not one of ours (out of memory, a bug): still shown rather than ending the program.
        return ErrorDisplayText(error.what());
    }
}

}  // namespace calc
