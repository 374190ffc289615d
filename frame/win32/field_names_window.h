// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Field names: every field's key, EditN, kind and readable name, the
// table scripts, input sets and batch headers name fields by.
#pragma once

namespace calc {

class DocumentWindow;

void RunFieldNamesDialog(DocumentWindow& window);

}  // namespace calc
