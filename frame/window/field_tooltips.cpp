// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_tooltips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include "frame/form/form.h"
#include "frame/session/field_tooltip.h"
#include "frame/window/field_edit.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// A line edit keeps a margin of two pixels either side of its text.
constexpr int kLineEditTextMargin = 2;

FieldShown Shown(const FieldEdit& field) {
    if (field.IsElided()) {
        // A hidden tail settles the question without measuring; the field's own tooltip already
        // holds the length hint.
        return {.wholeText = false, .lengthHint = field.toolTip().toStdString()};
    }
    // A contents width of 104 leaves 100 pixels: a text 100 wide counts as shown whole, one of 101
    // does not.
    const int room = field.contentsRect().width() - 2 * kLineEditTextMargin;
    return {.wholeText = QFontMetrics(field.font()).horizontalAdvance(field.text()) <= room};
}

class FieldTooltipFilter : public QObject {
public:
    FieldTooltipFilter(QObject* parent, const TForm& form, const ResultFreshness& freshness)
        : QObject(parent), form_(form), freshness_(freshness) {}

protected:
    // Returning false passes the event on to the watched widget; true ends it here, so the field's
    // own tooltip does not appear as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* field = qobject_cast<FieldEdit*>(watched);
        // The form is searched by the widget's object name; a field it does not know keeps Qt's
        // handling.
        const TEdit* edit = field != nullptr ? form_.FindEdit(field->objectName().toStdString()) : nullptr;
        if (edit == nullptr) {
            return false;
        }
        const std::string tip = FieldTooltip(form_, *edit, freshness_, Shown(*field));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Q(tip), field);
        return true;
    }

private:
    // Both are references, read at each request, so they must live as long as the filter.
    const TForm& form_;
    const ResultFreshness& freshness_;
};

}  // namespace

// One filter serves all fields and belongs to the window, which deletes it.
void InstallFieldTooltips(CalculatorWindow& window, const TForm& form, const ResultFreshness& freshness) {
    auto* filter = new FieldTooltipFilter(&window, form, freshness);
    for (const QString& name : window.FieldsInTabOrder()) {
        window.Field(name)->installEventFilter(filter);
    }
}

}  // namespace calc
