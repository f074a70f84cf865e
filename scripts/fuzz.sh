#!/usr/bin/env bash
# Builds the form-file fuzz target with clang in build-fuzz/ and runs its test: a short run
# from every form file of the tree, each read, shown and painted on the offscreen Qt
# platform, written and read back. Pass libFuzzer options to run it longer yourself:
#   build-fuzz/tests/fuzz/form_file_fuzzer -max_total_time=600 CORPUS build-fuzz/tests/fuzz/seeds
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSONVARA_FUZZ=ON "$@"
cmake --build build-fuzz --target form_file_fuzzer
ctest --test-dir build-fuzz -R form_file_fuzz --output-on-failure
