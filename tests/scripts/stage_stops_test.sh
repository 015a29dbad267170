#!/usr/bin/env bash
# The build scripts' `stage` helper must stop at the first failed step of what it runs, in
# every context a script calls it from, and hand its command the terminal's input and Ctrl-C.
# Each case runs a small script against scripts/build-env and checks its exit and its output.
#   tests/scripts/stage_stops_test.sh BUILD-ENV
set -uo pipefail
env_file=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECT-EXIT(0 or fail) MUST-PRINT MUST-NOT-PRINT BODY
case_() {
  local name=$1 expect=$2 want=$3 unwanted=$4 body=$5 out rc=0
  cat >"$work/case.sh" <<END
set -euo pipefail
cd "$work"
source "$env_file"
two_steps() { false; echo "second step ran"; }
$body
echo "script went on"
END
  out=$(echo "line from stdin" | bash "$work/case.sh" 2>&1) || rc=$?
  local ok=1
  if [ "$expect" = 0 ]; then [ "$rc" -eq 0 ] || ok=0; else [ "$rc" -ne 0 ] || ok=0; fi
  [ -z "$want" ] || grep -qF -- "$want" <<<"$out" || ok=0
  [ -z "$unwanted" ] || ! grep -qF -- "$unwanted" <<<"$out" || ok=0
  if [ "$ok" -eq 1 ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name (exit $rc, expected ${expect}; wanted '$want', not '$unwanted')"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  fi
}

case_ "a failed first step fails the stage and ends the script" fail \
  "== two: failed after" "second step ran" 'stage two two_steps'
case_ "a failed step of a multi-step build fails it" fail "== build: failed after" "ninja ran" \
  'build() { cmake_stand_in() { return 3; }; cmake_stand_in >/dev/null; echo "ninja ran"; }
stage build build'
case_ "called inside ||, a function is refused, not run half" fail "not run" "second step ran" \
  'stage two two_steps || exit 1'
case_ "called inside if, a function is refused" fail "not run" "second step ran" \
  'if stage two two_steps; then :; else exit 1; fi'
case_ "inside ||, a program still runs and its failure is passed on" fail "== sh: failed after" \
  "script went on" 'stage sh sh -c "exit 4" || exit $?'
case_ "a stage that passes lets the script go on" 0 "script went on" "failed" \
  'ok() { true; echo "first"; }
stage ok ok'
case_ "the command reads the script's standard input" 0 "read: line from stdin" "" \
  'reader() { read -r line; echo "read: $line"; }
stage reader reader'
case_ "Ctrl-C reaches the command" fail "== int: failed after" "survived" \
  'stage int sh -c "kill -INT \$\$; echo survived"'
case_ "stage_here keeps what its command sets" 0 "kept: yes" "" \
  'set_it() { kept=yes; }
stage_here set_it set_it
echo "kept: $kept"'
case_ "stage_here stops at a failed first step" fail "" "second step ran" \
  'stage_here two two_steps'
case_ "stage_here names a command that returns a failure" fail "== ret: failed after" \
  "script went on" 'ret() { return 5; }
stage_here ret ret'
case_ "stage_here refuses to run inside ||" fail "not run" "second step ran" \
  'stage_here two two_steps || exit 1'

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
