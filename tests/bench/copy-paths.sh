#!/usr/bin/env bash
# bench/copy-paths against a stand-in voltern-bench on a processor without
# AVX-512: that path must be listed as not run, with the program's reason,
# and never measured under its name; the benchmarks run on the last
# processor the script may use; a run that yields no figures, a benchmark
# program that fails and figures drawn with another path are errors.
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
# STUB_NO_FIGURES, STUB_FAIL and STUB_LABEL make it misbehave.
cat >"$scratch/voltern-bench" <<'STUB'
#!/usr/bin/env bash
path=${VOLTERN_COPY_PATH:-avx2-blend}
if [ "$path" = avx512 ]; then
    echo "VOLTERN_COPY_PATH=avx512: this processor cannot run it; using avx2-blend" >&2
    path=avx2-blend
fi
[ "$*" = --benchmark_list_tests ] && { echo HeavyFrame; exit 0; }
[ -n "${STUB_NO_FIGURES:-}" ] && exit 0
[ -n "${STUB_FAIL:-}" ] && { echo "cannot draw" >&2; exit 3; }
case "$path" in sse2) time=300 ;; avx2-blend) time=200 ;; *) time=250 ;; esac
echo "HeavyFrame $time us $time us 100 ${STUB_LABEL:-$path}"
echo "KeyedCellsSdlBlitSurface 4000 us 4000 us 10"
STUB
chmod +x "$scratch/voltern-bench"

# The first two processors this case may use (one, where it has only one):
# the script, given those, must run on the second.
cpus=()
for range in $(taskset -cp $$ | sed 's/.*: *//' | tr ',' ' '); do
    cpus+=($(seq "${range%-*}" "${range#*-}"))
done
last=${cpus[1]:-${cpus[0]}}
taskset -c "${cpus[0]},$last" "$script" "$scratch" 1 >"$scratch/out" 2>"$scratch/err" ||
    fail "ended with status $? on processors ${cpus[0]} and $last"
grep -q "(1 rounds, core $last)\$" "$scratch/out" || fail "did not run on processor $last, the last it may use"
for path in sse2 avx2-blend avx2; do
    grep -Eq "^HeavyFrame +$path +[0-9]" "$scratch/out" || fail "no figure for path $path"
done
! grep -Eq "^[A-Za-z0-9]+ +avx512 +[0-9]" "$scratch/out" || fail "figures listed under avx512, which the processor cannot run"
grep -qx "avx512: not run: VOLTERN_COPY_PATH=avx512: this processor cannot run it; using avx2-blend" "$scratch/out" ||
    fail "avx512 not listed as not run, with its reason"

# Each row: a name, how the stand-in misbehaves, and what the script must say
# on standard error as it ends with a status other than 0.
cases=(
    "no-figures     STUB_NO_FIGURES=1  gave no figures"
    "program-fails  STUB_FAIL=1        voltern-bench failed on path"
    "another-path   STUB_LABEL=sse2    voltern-bench drew with sse2"
)
for row in "${cases[@]}"; do
    read -r name setting message <<<"$row"
    env "$setting" "$script" "$scratch" 1 >"$scratch/out" 2>"$scratch/err" && fail "$name: ended with status 0"
    grep -q "$message" "$scratch/err" || fail "$name: did not say '$message'"
done
echo "PASS"
