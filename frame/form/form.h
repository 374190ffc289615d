// SPDX-License-Identifier: GPL-3.0-or-later
// The form layer: a window as plain data. Each program's TForm1 is built from a
// declarative table of controls; handlers read and write fields only through
// ReadNumberField / WriteNumberField / WriteIntegerField, so the same handler
// runs behind a Qt window, in headless mode and in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/derived_results.h"
#include "frame/form/fields.h"
#include "frame/form/result_notes.h"
#include "frame/numbers/fpu.h"

namespace calc {

enum class ControlKind { Edit, Label, Button, GroupBox };

// One row of a window's layout table, in creation order (later rows lie above
// earlier ones). Geometry is in pixels at 96 DPI, relative to the parent's client
// area. parent is empty for the window itself, or the name of a group box.
struct ControlLayout {
    ControlKind kind;
    std::string_view name;
    int left, top, width, height;
    int tabOrder;  // -1 for controls that never take the focus (labels)
    std::string_view text;  // caption of labels, buttons, group boxes; initial text of edits
    std::string_view parent = {};
};

// What a button does, in words, where its caption says too little ("===>"):
// menus name the action by it.
struct ButtonAction {
    std::string_view button;  // "Button1"
    std::string_view name;    // "Convert 0–255 to 0–1"
};

struct WindowLayout {
    std::string_view applicationTitle;  // task bar and error box caption
    std::string_view caption;           // title bar
    int left, top, width, height;       // outer frame, screen pixels
    std::span<const ControlLayout> controls;
    std::span<const FieldEntry> fields = {};  // one row per edit field, in EditN order
    std::span<const ButtonAction> actions = {};
    std::span<const DerivedResult> derivedResults = {};  // results no field shows
    std::span<const ResultNote> resultNotes = {};        // tooltip sentences about results
    // What a view's status bar says after a press that succeeded (battlecalc:
    // both times to kill); throws what the handlers throw. None for most programs.
    std::string (*pressStatus)(const TForm& form) = nullptr;
};

class TForm;

class TControl {
public:
    TControl(const ControlLayout& layout, TForm& owner) : layout_(layout), owner_(owner) {}
    virtual ~TControl() = default;
    const ControlLayout& Layout() const { return layout_; }
    std::string_view Name() const { return layout_.name; }
    TForm& Owner() const { return owner_; }

private:
    ControlLayout layout_;
    TForm& owner_;
};

// A number field; the only control whose state changes at run time.
class TEdit : public TControl {
public:
    TEdit(const ControlLayout& layout, TForm& owner) : TControl(layout, owner), text_(layout.text) {}
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

class TLabel : public TControl { using TControl::TControl; };
class TGroupBox : public TControl { using TControl::TControl; };
class TButton : public TControl { using TControl::TControl; };

using ClickHandler = std::function<void()>;

// The number settings that field reads and writes follow: one decimal separator.
struct NumberSettings {
    std::string decimalSeparator = ".";
};

class TForm {
public:
    explicit TForm(const WindowLayout& layout);
    virtual ~TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const WindowLayout& Layout() const { return layout_; }

    // Controls in creation order.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    TControl* Find(std::string_view name) const;
    TEdit& Edit(std::string_view name) const;      // throws std::out_of_range if absent
    TEdit* FindEdit(std::string_view name) const;  // nullptr if absent or not an edit
    std::vector<TEdit*> Edits() const;             // declaration (creation) order

    // The field table; fields are found by key or by EditN.
    std::span<const FieldEntry> Fields() const { return layout_.fields; }
    TEdit* FindField(std::string_view keyOrName) const;  // nullptr if neither names a field
    TEdit& Field(std::string_view keyOrName) const;      // throws std::out_of_range, naming the closest key
    std::string_view KeyOf(const TEdit& edit) const;     // the field's key, its EditN if the table lacks it

    // What the button does, in words: its row in the actions table, else its caption.
    std::string_view ActionName(std::string_view buttonName) const;

    // Buttons that have an OnClick handler.
    void OnClick(std::string_view buttonName, ClickHandler handler);
    bool HasHandler(std::string_view buttonName) const;

    // Runs a button's handler. Returns the text the error box shows (period rule
    // applied) when the handler ends with an exception, nothing otherwise. Fields
    // written before the failure keep their new texts.
    std::optional<std::string> Click(std::string_view buttonName);

    // The name a screen reader gives a control: what Describe set, else for a
    // field what stands beside it in the layout, else a button's caption.
    std::string AccessibleName(const TControl& control) const;

    NumberSettings& Settings() { return settings_; }
    const NumberSettings& Settings() const { return settings_; }

    // The field ReadNumberField read last in the current click (nullptr before
    // the first read): after a fault the window points the user at it.
    const TEdit* LastReadField() const { return lastRead_; }
    // What ended the last click that failed: a field text that is no number, a
    // value beyond a number format's range, or anything else.
    enum class Fault { None, NotANumber, Overflow, Other };
    Fault LastFault() const { return lastFault_; }
    void NoteFieldRead(const TEdit& edit) { lastRead_ = &edit; }

protected:
    // For windows whose layout alone says too little ("===>", a label below a field).
    void Describe(std::string_view controlName, std::string accessibleName);

private:
    std::vector<std::pair<std::string, std::string>> accessibleNames_;
    const WindowLayout& layout_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<std::pair<std::string, ClickHandler>> handlers_;
    NumberSettings settings_;
    const TEdit* lastRead_ = nullptr;
    Fault lastFault_ = Fault::None;
};

// The field's whole text through ParseNumber; EConvertError for invalid text.
Extended ReadNumberField(const TEdit& edit);
void WriteNumberField(TEdit& edit, double value);
void WriteIntegerField(TEdit& edit, std::int32_t value);

// The error display's text: a period is appended unless the message is empty or
// ends in a character not above '.' in code (".", "!", ",", "-", ")", space, ...).
std::string ErrorDisplayText(std::string_view message);

// Turns an exception escaping a handler or the form's creation into that text.
std::string ErrorTextOfCurrentException();

}  // namespace calc
