#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessly-text as a user runs it: exit statuses, messages on standard error, output on standard out.
set -uo pipefail
bin=$1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect() {  # expect STATUS OUTPUT ERROR-PATTERN -- ARGS... (input on stdin)
    local status=$1 output=$2 pattern=$3
    shift 4
    local out err code
    out=$("$bin" "$@" 2>/tmp/tessly-text-err.$$)
    code=$?
    err=$(cat /tmp/tessly-text-err.$$)
    rm -f /tmp/tessly-text-err.$$
    [ "$code" -eq "$status" ] || fail "$* exited $code, not $status"
    [ "$out" = "$output" ] || fail "$* printed '$out'"
    grep -q -- "$pattern" <<<"$err$out" || fail "$* did not say '$pattern': $err"
}

"$bin" --help | grep -q '^  nickname' || fail "--help lists the operations"
expect 2 "" "usage:" -- </dev/null
expect 2 "" "unknown operation 'shout'" -- shout </dev/null
expect 2 "" "usage:" -- martian extra </dev/null
printf '' | expect 0 "" "" -- martian
printf '的一国\n' | expect 0 "哋①國" "" -- martian
printf 'ok\n\xe5\x9b\n' | expect 1 "ok" "line 2, byte 1: not valid UTF-8" -- martian
# A large stream passes through in bounded memory, line by line.
last=$(yes '个性签名' | head -n 200000 | "$bin" martian | tail -n 1)
[ "$last" = '個悻签洺' ] || fail "large stream ends with '$last'"
echo "tessly-text: passed"
