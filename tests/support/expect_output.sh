#!/bin/sh
# Runs a program; passes when it ends with status 0 and the first line it prints matches the
# pattern.   usage: expect_output.sh <pattern> <program> [arguments...]
set -eu
pattern=$1
shift
out=$("$@")
printf '%s\n' "$out" | head -n 1 | grep -q -- "$pattern"
