// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/field_tooltips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <utility>

#include "frame/window/field_edit.h"
#include "frame/form/form.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// A line edit keeps a margin of two pixels either side of its text.
constexpr int kLineEditTextMargin = 2;

bool ShowsWholeText(const FieldEdit& field) {
    const int room = field.contentsRect().width() - 2 * kLineEditTextMargin;
    return QFontMetrics(field.font()).horizontalAdvance(field.text()) <= room;
}

class FieldTooltipFilter : public QObject {
public:
    FieldTooltipFilter(QObject* parent, const TForm& form, FieldNote note)
        : QObject(parent), form_(form), note_(std::move(note)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* field = qobject_cast<FieldEdit*>(watched);
        const TEdit* edit = field != nullptr ? form_.FindEdit(field->objectName().toStdString()) : nullptr;
        if (edit == nullptr) {
            return false;
        }
        QString tip = FieldTooltip(*field, form_.KeyOf(*edit));
        if (const QString note = note_ ? note_(field->objectName()) : QString(); !note.isEmpty()) {
            tip += QLatin1Char('\n') + note;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, field);
        return true;
    }

private:
    const TForm& form_;
    FieldNote note_;
};

}  // namespace

QString FieldTooltip(const FieldEdit& field, std::string_view key) {
    QString tip = Q(key);
    if (field.IsElided()) {
        return tip + QLatin1Char('\n') + field.toolTip();
    }
    if (!ShowsWholeText(field)) {
        tip += QLatin1Char('\n') + field.text();
    }
    return tip;
}

void InstallFieldTooltips(CalculatorWindow& window, const TForm& form, FieldNote note) {
    auto* filter = new FieldTooltipFilter(&window, form, std::move(note));
    for (const QString& name : window.FieldsInTabOrder()) {
        window.Field(name)->installEventFilter(filter);
    }
}

}  // namespace calc
