#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a batch run's time goes, from a callgrind profile (instructions):
# reading CSV, writing CSV, the calculations and the number texts.
#   bench/batch_profile.sh BIN_DIR PROGRAM IN.csv [batch options...]
set -euo pipefail
bin=$1
program=$2
input=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C valgrind --tool=callgrind --callgrind-out-file="$work/profile" \
  "$bin/$program" --batch "$input" --output "$work/out.csv" "$@" > /dev/null 2>&1 || true
callgrind_annotate --inclusive=yes --threshold=100 "$work/profile" 2>/dev/null | awk '
  function take(pattern, line) { return index(line, pattern) > 0 }
  /^ *[0-9,]+ / {
    value = $1; gsub(",", "", value); value += 0
    if (take("calc::RunBatch(", $0) && value > run) run = value
    if (take(":csv_parse ", $0) && value > parse) parse = value
    if (take("calc::CsvReader::OnRecordEnd(", $0) && value > rows) rows = value
    if (take("calc::AppendCsvRecord(", $0) && value > write) write = value
    if (take("calc::AtomicFile::Write(", $0) && value > flush) flush = value
    if (take("calc::TForm::Click", $0) && value > click) click = value
    if (take("calc::FormatNumber", $0) && value > format) format = value
    if (take("calc::ParseNumber(", $0) && value > parseNumber) parseNumber = value
  }
  END {
    if (run == 0) { print "no profile"; exit 1 }
    read = parse - rows
    texts = format + parseNumber
    calc = click - texts
    rest = run - read - write - flush - click
    printf "batch run: %.0f instructions\n", run
    printf "  reading CSV        %5.1f %%\n", 100 * read / run
    printf "  writing CSV        %5.1f %%  (and %.1f %% handing it to the file)\n", 100 * write / run, 100 * flush / run
    printf "  calculations       %5.1f %%\n", 100 * calc / run
    printf "  number texts       %5.1f %%  (ParseNumber, FormatNumber)\n", 100 * texts / run
    printf "  rows and the rest  %5.1f %%  (base texts, cells into fields, progress)\n", 100 * rest / run
  }'
