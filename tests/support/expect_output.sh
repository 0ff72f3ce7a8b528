#!/bin/sh
# Runs a program; passes when it ends with the status expected (0, or the one --status gives)
# and the first line it prints, on the standard output or the standard error, matches the
# pattern.   usage: expect_output.sh [--status <n>] <pattern> <program> [arguments...]
set -eu
expected=0
if [ "$1" = "--status" ]; then
  expected=$2
  shift 2
fi
pattern=$1
shift
status=0
out=$("$@" 2>&1) || status=$?
if [ "$status" -ne "$expected" ]; then
  echo "status $status, expected $expected: $out" >&2
  exit 1
fi
printf '%s\n' "$out" | head -n 1 | grep -q -- "$pattern"
