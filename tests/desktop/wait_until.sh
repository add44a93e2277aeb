# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after lib.sh by the tests that wait for conditions of their own.

# Waits up to 5 s for a condition (a command and its arguments) to hold; fails naming what is awaited.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$what"
}
