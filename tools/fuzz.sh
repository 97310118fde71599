#!/usr/bin/env bash
# Builds and runs the libFuzzer harnesses of fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz.
#   tools/fuzz.sh --build           build every harness
#   tools/fuzz.sh --smoke [SECONDS] build, then run each harness for SECONDS (default 5)
#   tools/fuzz.sh --list            print the harnesses' names
#   tools/fuzz.sh NAME SECONDS      build and run one harness for SECONDS
# Each run starts from seeds taken from data/ and fuzz/corpus/NAME, copied into
# build/fuzz/corpus/NAME, which keeps what the fuzzer finds for the next run. A crashing input
# is written to build/fuzz/crashes/NAME/ and the script exits non-zero.
# RAMPART_FUZZ_JOBS sets the build's parallel jobs (default 4); RAMPART_FUZZ_MAX_LEN the longest
# input tried (default 8192 bytes).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=build/fuzz
jobs=${RAMPART_FUZZ_JOBS:-4}
max_len=${RAMPART_FUZZ_MAX_LEN:-8192}

usage() {
  sed -n '2,12s/^# \{0,1\}//p' "$0"
}

harnesses() {
  for source in fuzz/*.cpp; do
    basename "${source}" .cpp
  done
}

configure() {
  if ! command -v clang++ > /dev/null; then
    echo "fuzz.sh: clang++ is not installed (libFuzzer comes with clang)" >&2
    exit 2
  fi
  if [[ -f "${build}/Makefile" ]]; then
    # Configured already: look again for harnesses added since.
    cmake -S . -B "${build}" > "${build}/configure.log" 2>&1 || {
      cat "${build}/configure.log" >&2
      exit 1
    }
    return
  fi
  mkdir -p "${build}"
  local launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # Optimised with debug information and with assertions left on.
  CC=clang CXX=clang++ cmake -S . -B "${build}" -DRAMPART_FUZZ=ON -DRAMPART_BUILD_TESTS=OFF \
    -DRAMPART_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    "${launcher[@]}" > "${build}/configure.log" 2>&1 || {
    cat "${build}/configure.log" >&2
    exit 1
  }
}

build_targets() {
  configure
  echo "fuzz.sh: building $* in ${build}"
  cmake --build "${build}" -j "${jobs}" --target "$@" > "${build}/build.log" 2>&1 || {
    tail -n 40 "${build}/build.log" >&2
    exit 1
  }
}

# The seeds of one harness: its committed corpus plus the data files it reads.
seed() {
  local name=$1 dir=$2
  mkdir -p "${dir}"
  if [[ -d "fuzz/corpus/${name}" ]]; then
    cp fuzz/corpus/"${name}"/* "${dir}/"
  fi
  case "${name}" in
    json_util) find data -name '*.json' -exec sh -c 'cp "$1" "$2/data_$(echo "$1" | tr / _)"' \
      _ {} "${dir}" \; ;;
    localization) cp data/Localization/Localization.json "${dir}/data_Localization.json" ;;
    level_table) cp data/levels/levels.json "${dir}/data_levels.json" ;;
    ad_param) cp data/ads/desktop.json "${dir}/data_ads_desktop.json" ;;
    unit_record)
      # Each body record alone, and each roster entry behind a NUL after its body record.
      for body in data/units/*.json; do
        local kind
        kind=$(basename "${body}" .json)
        [[ "${kind}" == roster* ]] && continue
        cp "${body}" "${dir}/body_${kind}"
        if [[ -f "data/units/roster_${kind}.json" ]]; then
          { cat "${body}"; printf '\0'; cat "data/units/roster_${kind}.json"; } > "${dir}/merged_${kind}"
        fi
      done
      ;;
  esac
}

check_seconds() {
  if ! [[ "$1" =~ ^[0-9]+$ ]] || (($1 < 1)); then
    echo "fuzz.sh: give the seconds to run as a whole number above 0 (not '$1')" >&2
    exit 2
  fi
}

# Runs harness NAME for SECONDS; the last lines of libFuzzer's report end with its totals.
run() {
  local name=$1 seconds=$2
  local corpus="${build}/corpus/${name}" crashes="${build}/crashes/${name}"
  local log="${build}/logs/${name}.log"
  seed "${name}" "${corpus}"
  mkdir -p "${crashes}" "${build}/logs"
  local status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "${build}/fuzz/fuzz_${name}" -max_total_time="${seconds}" -max_len="${max_len}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="${crashes}/" \
    "${corpus}" > "${log}" 2>&1 || status=$?
  local totals
  totals=$(grep -E '^#[0-9]+.*(DONE|cov:)' "${log}" | tail -n 1 || true)
  local execs
  execs=$(grep -E '^stat::number_of_executed_units' "${log}" | awk '{print $2}' || true)
  if ((status != 0)); then
    echo "fuzz_${name}: FAILED (exit ${status}); report in ${log}, input in ${crashes}/"
    grep -E 'ERROR|SUMMARY|runtime error|deadly signal|Test unit written' "${log}" | head -n 8
    return 1
  fi
  echo "fuzz_${name}: ${seconds} s, ${execs:-?} runs; ${totals}"
}

case "${1:-}" in
  --build)
    mapfile -t names < <(harnesses)
    build_targets "${names[@]/#/fuzz_}"
    ;;
  --smoke)
    seconds=${2:-5}
    check_seconds "${seconds}"
    mapfile -t names < <(harnesses)
    build_targets "${names[@]/#/fuzz_}"
    failed=0
    for name in "${names[@]}"; do
      run "${name}" "${seconds}" || failed=1
    done
    exit "${failed}"
    ;;
  --list) harnesses ;;
  -h | --help | "") usage ;;
  *)
    name=$1
    seconds=${2:-}
    if [[ ! -f "fuzz/${name}.cpp" ]]; then
      echo "fuzz.sh: no harness '${name}' (tools/fuzz.sh --list names them)" >&2
      exit 2
    fi
    check_seconds "${seconds}"
    build_targets "fuzz_${name}"
    run "${name}" "${seconds}"
    ;;
esac
