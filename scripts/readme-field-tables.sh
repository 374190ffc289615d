#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the README's field tables from the programs' own --list-fields,
# between the markers <!-- fields:PROGRAM --> and <!-- /fields -->.
#   scripts/readme-field-tables.sh [--check] BIN_DIR [PROGRAM...]
# BIN_DIR holds the built programs. PROGRAM... defaults to every program with a
# marker; a program named here without a marker is an error. With --check the
# README is left alone and the exit status says whether it agrees (1: it does
# not, with the difference on standard error).
set -euo pipefail

check=false
if [[ ${1:-} == --check ]]; then
  check=true
  shift
fi
if [[ $# -lt 1 ]]; then
  echo "usage: $0 [--check] BIN_DIR [PROGRAM...]" >&2
  exit 2
fi
bin=$1
shift
readme=${README:-$(dirname "$0")/../README.md}

programs=("$@")
if [[ ${#programs[@]} -eq 0 ]]; then
  mapfile -t programs < <(sed -n 's/^<!-- fields:\([a-z]*\) -->$/\1/p' "$readme")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$readme" "$work/readme"
for program in "${programs[@]}"; do
  if ! grep -qx "<!-- fields:$program -->" "$work/readme"; then
    echo "$readme: no <!-- fields:$program --> marker" >&2
    exit 1
  fi
  # The table in the dot locale, framed by blank lines so Markdown sees a table.
  { echo; LC_ALL=C "$bin/$program" --list-fields; echo; } >"$work/table"
  awk -v start="<!-- fields:$program -->" -v table="$work/table" '
    $0 == start { print; while ((getline line < table) > 0) print line; inside = 1; next }
    inside && $0 == "<!-- /fields -->" { inside = 0 }
    !inside { print }
  ' "$work/readme" >"$work/next"
  mv "$work/next" "$work/readme"
done

if $check; then
  if ! diff -u "$readme" "$work/readme" >&2; then
    echo "$readme: field tables differ from --list-fields; run $0 $bin" >&2
    exit 1
  fi
elif ! cmp -s "$readme" "$work/readme"; then
  cp "$work/readme" "$readme"
fi
