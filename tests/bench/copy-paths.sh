#!/usr/bin/env bash
# bench/copy-paths against a stand-in voltern-bench on a processor without
# AVX-512: that path must be listed as not run, with the program's reason,
# and never measured under its name; the benchmarks run on a processor the
# script may use when it is given one processor only; a run that yields no
# figures is an error.
#
#   copy-paths.sh SCRIPT
set -u

script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    cat "$scratch"/out "$scratch"/err 2>/dev/null
    exit 1
}

# Draws each benchmark in a time of its path's own, labelled as the real
# program labels it; a path it cannot run gives the default's figures.
cat >"$scratch/voltern-bench" <<'STUB'
#!/usr/bin/env bash
path=${VOLTERN_COPY_PATH:-avx2-blend}
if [ "$path" = avx512 ]; then
    echo "VOLTERN_COPY_PATH=avx512: this processor cannot run it; using avx2-blend" >&2
    path=avx2-blend
fi
[ "$*" = --benchmark_list_tests ] && { echo HeavyFrame; exit 0; }
[ -n "${STUB_NO_FIGURES:-}" ] && exit 0
case "$path" in sse2) time=300 ;; avx2-blend) time=200 ;; *) time=250 ;; esac
echo "HeavyFrame $time us $time us 100 $path"
echo "KeyedCellsSdlBlitSurface 4000 us 4000 us 10"
STUB
chmod +x "$scratch/voltern-bench"

# One processor only, the first this case may use: the default core must be it.
allowed=$(taskset -cp $$ | sed 's/.*: *//')
first=${allowed%%[-,]*}
taskset -c "$first" "$script" "$scratch" 1 >"$scratch/out" 2>"$scratch/err" ||
    fail "ended with status $? on processor $first alone"
grep -q "(1 rounds, core $first)\$" "$scratch/out" || fail "did not run on processor $first, the only one it may use"
for path in sse2 avx2-blend avx2; do
    grep -Eq "^HeavyFrame +$path +[0-9]" "$scratch/out" || fail "no figure for path $path"
done
! grep -Eq "^[A-Za-z0-9]+ +avx512 +[0-9]" "$scratch/out" || fail "figures listed under avx512, which the processor cannot run"
grep -qx "avx512: not run: VOLTERN_COPY_PATH=avx512: this processor cannot run it; using avx2-blend" "$scratch/out" ||
    fail "avx512 not listed as not run, with its reason"

STUB_NO_FIGURES=1 "$script" "$scratch" 1 >"$scratch/out" 2>"$scratch/err" && fail "a run without figures ended with status 0"
grep -q "gave no figures" "$scratch/err" || fail "a run without figures did not say so"
echo "PASS"
