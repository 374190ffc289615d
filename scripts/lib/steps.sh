# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the cross-build scripts: the `--test` flag, and steps that note a
# failure and go on, so one run shows every failing step.

# test_flag_from ARGS...: sets run_tests to 1 for `--test`, 0 for nothing.
test_flag_from() {
  run_tests=0
  case "${1:-}" in
    "") ;;
    --test) run_tests=1 ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
  esac
}

steps_failed=()
# step NAME COMMAND...: runs a step, says how it went and how long it took.
step() {
  local name=$1 begin=$SECONDS
  shift
  if "$@"; then
    echo "=== $name: passed ($((SECONDS - begin)) s)"
  else
    echo "=== $name: FAILED ($((SECONDS - begin)) s)"
    steps_failed+=("$name")
  fi
}

# steps_passed: true when no step failed; names the ones that did.
steps_passed() {
  ((${#steps_failed[@]} == 0)) && return 0
  echo "${#steps_failed[@]} step(s) failed: ${steps_failed[*]}" >&2
  return 1
}
