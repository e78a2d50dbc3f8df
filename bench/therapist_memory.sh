#!/bin/sh
# Peak memory of therapist over 1000 levels against 100 levels, each from a fresh data directory:
# nothing may grow per patient (handlers, objects, log, recorder buffers), so the longer session must
# stay within 10% of the shorter one. Usage: bench/therapist_memory.sh [path to therapist]
set -eu
program=${1:-build/release/app/therapist}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak_kib() {
    mkdir -p "$work/$1"
    /usr/bin/time -f %M -o "$work/$1.rss" "$program" --levels "$1" --data-dir "$work/$1" -q >/dev/null
    cat "$work/$1.rss"
}

short=$(peak_kib 100)
long=$(peak_kib 1000)
echo "therapist peak memory: --levels 100: ${short} KiB, --levels 1000: ${long} KiB"
if [ $((long * 10)) -gt $((short * 11)) ]; then
    echo "therapist: the peak memory of 1000 levels is more than 10% above that of 100 levels" >&2
    exit 1
fi
