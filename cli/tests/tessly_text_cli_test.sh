#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessly-text as a user runs it: one row per case of arguments and input, with the exit status, the
# exact bytes on standard output and what standard error says.
set -uo pipefail
bin=$1
version=$2
build=${3:-plain}  # "sanitized" under AddressSanitizer
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1

t() { "$bin" "$@"; }
# Root reads any file whatever its mode, so a file is made unreadable by mode 000 and the command
# run without the capabilities that override file permissions.
unreadable() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --inh-caps=-dac_override,-dac_read_search \
            --bounding-set=-dac_override,-dac_read_search -- "$bin" "$@"
    else
        "$bin" "$@"
    fi
}
to_full() { "$bin" "$@" >/dev/full; }
# Endless input: the first failed write must end the run (the bound is only against a hang).
endless_to_full() { yes 个性签名 | timeout 60 "$bin" martian >/dev/full; }
endless_to_closed_pipe() {
    (
        trap '' PIPE
        yes 个性签名 | timeout 60 "$bin" martian | head -n 1 >/dev/null
        exit "${PIPESTATUS[1]}"
    )
}

# In a pipe, each line's result comes out before the next line goes in: every wait is bounded.
prompt_in_a_pipe() {
    coproc filter { "$bin" "$@"; }
    local answer line input=${filter[1]}
    for line in 头发 干杯 签名; do
        printf '%s\n' "$line" >&"${filter[1]}"
        IFS= read -r -t 30 answer <&"${filter[0]}" || { echo "no answer to $line" >&2; return 1; }
        printf '%s\n' "$answer"
    done
    exec {input}>&-
    wait "$filter_PID"
}
# A second line too long for the memory the process may take: 150 MB of Chinese under 200 MB, where
# gathering the line's bytes alone takes one and a half times their size, however they come in.
short_of_memory() {
    (
        ulimit -v 200000
        { printf '的\n'; yes 的 | tr -d '\n' | head -c 150000000; printf '\n一\n'; } | "$bin" "$@"
    )
}

printf '的一国\n' >one.txt
printf '个性签名' >two.txt  # no line ending at the end
printf '签名\r\n' >three.txt
printf 'ok\n\xe5\x9b\n一\n' >bad.txt
mkdir folder
printf '的\n' >locked.txt
chmod 000 locked.txt
unreadable cat locked.txt >/dev/null 2>&1 && fail "locked.txt is readable after all"

# row STATUS OUTPUT ERROR -- COMMAND...: OUTPUT is the exact standard output (printf %b escapes)
# or, after ~, a pattern it must hold; ERROR is a pattern standard error must hold, or empty for
# silence. Standard input comes from the caller.
row() {
    local status=$1 output=$2 error=$3
    shift 4
    "$@" >out 2>err
    local code=$?
    [ "$code" -eq "$status" ] || fail "$*: status $code, not $status; said: $(cat err)"
    if [[ $output == "~"* ]]; then
        grep -Eq -- "${output#"~"}" out || fail "$*: output lacks '${output#"~"}'"
    else
        printf '%b' "$output" >expected
        cmp -s out expected || fail "$*: printed $(od -c out | head -n 4)"
    fi
    if [ -z "$error" ]; then
        [ ! -s err ] || fail "$*: said $(cat err)"
    else
        grep -Eq -- "$error" err || fail "$*: did not say '$error' but: $(cat err)"
    fi
}

# Options and operations.
row 0 '~^  nickname +the six' '' -- t --help
row 0 '~^usage: tessly-text OPERATION \[FILE\.\.\.\]' '' -- t -h
row 0 "tessly-text (Tessly) $version\n" '' -- t --version
row 2 '' '^usage: tessly-text' -- t </dev/null
row 2 '' "^tessly-text: unknown operation 'shout'" -- t shout </dev/null
row 2 '' "^tessly-text: unknown operation '--verbose'" -- t --verbose </dev/null
# Standard input, files and -, in order; each file's lines are its own.
row 0 '哋①國\n' '' -- t martian <one.txt
row 0 '哋①國\n' '' -- t martian - <one.txt
row 0 '' '' -- t martian </dev/null
row 0 '哋①國\n個悻签洺签洺\r\n' '' -- t martian one.txt two.txt three.txt
row 0 '哋①國\n哋①國\n签洺\r\n' '' -- t martian one.txt - three.txt <one.txt
# The second of three files fails: the first file's result, nothing after it, status 1.
row 1 '哋①國\n' '^tessly-text: missing.txt: cannot open: No such file or directory$' -- \
    t martian one.txt missing.txt three.txt
row 1 '哋①國\n' '^tessly-text: locked.txt: cannot open: Permission denied$' -- \
    unreadable martian one.txt locked.txt three.txt
row 1 '哋①國\n' '^tessly-text: folder: cannot read: Is a directory$' -- \
    t martian one.txt folder three.txt
row 1 'ok\n' '^tessly-text: bad.txt: line 2, byte 1: not valid UTF-8; stopped before this line$' -- \
    t martian bad.txt one.txt
# Read and write failures.
row 1 '' '^tessly-text: standard input: cannot read: Is a directory$' -- t martian </
row 1 '' '^tessly-text: cannot write the output: No space left on device$' -- to_full martian one.txt
row 1 '' '^tessly-text: cannot write the output: No space left on device$' -- endless_to_full
row 1 '' '^tessly-text: cannot write the output: Broken pipe$' -- endless_to_closed_pipe
row 1 '' '^tessly-text: cannot write the output: No space left on device$' -- to_full --help
# Characters outside code page 936 pass through the conversions in place; a leading byte-order
# mark is written as it came.
row 0 '頭髮😀한글\n' '' -- t traditional < <(printf '头发😀한글\n')
row 0 '头发😀한글\n' '' -- t simplified < <(printf '頭髮😀한글\n')
row 0 '\xef\xbb\xbf頭髮\n' '' -- t traditional < <(printf '\xef\xbb\xbf头发\n')
row 0 '頭髮\n乾杯\n簽名\n' '' -- prompt_in_a_pipe traditional
# Out of memory is a failure: the lines before it, the line named, status 1. AddressSanitizer
# reserves far more address space for its shadow memory than any such limit leaves, so only the
# plain build can be run short of memory.
if [ "$build" != sanitized ]; then
    too_long='^tessly-text: standard input: line 2: too long for the memory left; stopped before this line$'
    row 1 '哋\n' "$too_long" -- short_of_memory martian
    row 1 '的\n' "$too_long" -- short_of_memory traditional
    row 1 '的\n' "$too_long" -- short_of_memory spaces
fi
# Line ends: LF, CR LF and a lone CR, each line keeping its own.
printf 'ab\rcd\r\nef\ngh\r' >endings.txt
row 0 'a b\rc d\r\ne f\ng h\r' '' -- t spaces endings.txt
lf_styles=$(printf 'a\n' | t nickname | tr '\n' '\r')
row 0 "$lf_styles" '' -- t nickname < <(printf 'a\r')

# A large stream passes through in bounded memory, line by line.
last=$(yes '个性签名' | head -n 200000 | t martian | tail -n 1)
[ "$last" = '個悻签洺' ] || fail "large stream ends with '$last'"
echo "tessly-text: passed"
