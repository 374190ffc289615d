// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_settings.h"

#include <QLocale>
#include <QString>

#include <cstdlib>

namespace calc {

std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string DecimalSeparatorOf(std::string_view localeName) {
    // "de_DE.UTF-8@euro" -> "de_DE": Qt's locale data is keyed by language and territory.
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") {
        return ".";
    }
    const QLocale locale(QString::fromStdString(name));
    if (locale.language() == QLocale::C) {
        return ".";  // an unknown name falls back to C
    }
    const QString symbol = locale.decimalPoint();
    if (symbol.isEmpty()) {
        return ".";
    }
    const qsizetype length = symbol.at(0).isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
    return symbol.left(length).toStdString();
}

}  // namespace calc
