#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt stays at the edge: only a window/ folder, a calculator's chart/ folder, the
# test support and tests, and the benchmarks may include a Qt header or a window
# header. Everything else must build without any toolkit (and does, in the
# CALC_GUI=OFF build); this check names the file that breaks the rule.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

view='(^|/)(window|win32|chart|tests|testing)/|^bench/'
status=0
while IFS= read -r file; do
  [[ $file =~ $view ]] && continue
  if grep -nE '^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|frame/window/|[a-z]+/chart/)' "$file"; then
    echo "$file: a toolkit header outside the view layer" >&2
    status=1
  fi
  # The session under both views knows neither of them, nor the system's windows.
  if [[ $file == frame/session/* ]] &&
     grep -nE '^\s*#\s*include\s*[<"](windows\.h|commctrl\.h|frame/win32/)' "$file"; then
    echo "$file: the session includes a view's header" >&2
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
         find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n')
exit "$status"
