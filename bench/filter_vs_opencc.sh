#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessly-text traditional / simplified against the opencc command with the same configurations
# (s2tw.json, tw2s.json), whole commands side by side, in turn, on inputs made here from
# what Debian installs: Chinese prose (fortunes-zh and the zh_* message catalogues, each direction
# filled up with OpenCC's conversion of the other's) and word lists (OpenCC's phrase and character
# dictionaries dumped by opencc_dict, then the prose cut into runs of Han characters, one a line).
#
#   bash bench/filter_vs_opencc.sh BUILD_DIR [RUNS]
#
# BUILD_DIR holds a Release build's tessly-text; the inputs are made once, in BUILD_DIR/filter-bench.
# Prints each command's median wall, user and system times, the median of the ratios of the two
# commands' wall times run after run, and how many output lines differ between the two.
set -euo pipefail
build=$(cd "${1:?usage: filter_vs_opencc.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-5}
bin=$build/tessly-text
[ -x "$bin" ] || { echo "no tessly-text in $build" >&2; exit 1; }
for tool in opencc opencc_dict msgunfmt python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done
dict=$(pkg-config --variable=prefix opencc 2>/dev/null || echo /usr)/share/opencc
work=$build/filter-bench
mkdir -p "$work"
cd "$work"

# The catalogues' translations, one message a line (a message's own line breaks are kept escaped).
catalogue() {
    local mo
    for mo in /usr/share/locale/"$1"/LC_MESSAGES/*.mo; do
        [ -e "$mo" ] && msgunfmt "$mo" 2>/dev/null
    done | sed -n -E 's/^msgstr(\[[0-9]+\])? "(.+)"$/\2/p'
}

if [ ! -s words-t.txt ]; then
    cat /usr/share/games/fortunes/chinese >fortunes.txt
    catalogue zh_CN >catalogue-s.txt
    catalogue zh_TW >catalogue-t.txt
    opencc -c tw2s.json -i catalogue-t.txt -o catalogue-t-as-s.txt
    cat fortunes.txt catalogue-s.txt catalogue-t-as-s.txt >prose-s.txt
    cat fortunes.txt catalogue-s.txt | opencc -c s2tw.json >prose-t-from-s.txt
    cat prose-t-from-s.txt catalogue-t.txt >prose-t.txt
    for d in STPhrases STCharacters TSCharacters; do
        opencc_dict -i "$dict/$d.ocd2" -o "$d.txt" -f ocd2 -t text
    done
    python3 - <<'EOF'
import re

def runs(path):
    return re.findall(r'[\u3400-\u9fff]+', open(path, encoding='utf-8').read())

def column(path, i):
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n').split('\t')[i].split(' ')[0] for line in f if '\t' in line]

for name, words in (
    ('words-s.txt', column('STPhrases.txt', 0) + column('STCharacters.txt', 0) + runs('prose-s.txt')),
    ('words-t.txt', column('STPhrases.txt', 1) + column('TSCharacters.txt', 0) + runs('prose-t.txt')),
):
    with open(name, 'w', encoding='utf-8') as f:
        f.write('\n'.join(words) + '\n')
EOF
fi

for row in "prose-s.txt traditional s2tw.json" "prose-t.txt simplified tw2s.json" \
    "words-s.txt traditional s2tw.json" "words-t.txt simplified tw2s.json"; do
    read -r input operation config <<<"$row"
    "$bin" "$operation" "$input" >"$input.tessly"
    opencc -c "$config" -i "$input" -o "$input.opencc"
done

# The two commands of a row run in turn, ours first, one warm-up each: the ratio is the median of
# each pair's, so a drift in the machine's speed during the row touches both sides alike.
python3 - "$bin" "$runs" <<'EOF'
import os, statistics, sys, time

binary, runs = sys.argv[1], int(sys.argv[2])
rows = [('prose-s.txt', 'traditional', 's2tw.json'), ('prose-t.txt', 'simplified', 'tw2s.json'),
        ('words-s.txt', 'traditional', 's2tw.json'), ('words-t.txt', 'simplified', 'tw2s.json')]

def once(command):
    """Wall, user and system seconds of one run, its output thrown away."""
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ, file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit('%s failed' % ' '.join(command))
    return wall, usage.ru_utime, usage.ru_stime

def figure(times):
    return '%.1f (%.1f %.1f)' % tuple(statistics.median(t[k] for t in times) * 1000
                                      for k in range(3))

print('%-12s %-12s %9s %9s  %-26s %-26s %7s %s' % (
    'input', 'operation', 'MB', 'lines', 'tessly-text ms (user sys)', 'opencc ms (user sys)',
    'ratio', 'lines differ'))
for name, operation, config in rows:
    ours, theirs = [binary, operation, name], ['opencc', '-c', config, '-i', name]
    once(ours)
    once(theirs)
    pairs = [(once(ours), once(theirs)) for _ in range(runs)]
    ratio = statistics.median(b[0] / a[0] for a, b in pairs)
    with open(name, encoding='utf-8') as f:
        lines = sum(1 for _ in f)
    with open(name + '.tessly', encoding='utf-8') as a, \
            open(name + '.opencc', encoding='utf-8') as b:
        differ = sum(x != y for x, y in zip(a, b))
    print('%-12s %-12s %9.2f %9d  %-26s %-26s %6.1fx %d' % (
        name, operation, os.path.getsize(name) / 1e6, lines, figure([a for a, _ in pairs]),
        figure([b for _, b in pairs]), ratio, differ))
EOF
